#include "starter/lab_scripts.h"

#include "starter/field_text.h"

namespace tavirn {

namespace {

// Each hand-over species byte is the slot's starter byte.
static_assert(kLabScriptOffsets[0] + kGiveCommand + 1 == SlotTable[0].species_offset);
static_assert(kLabScriptOffsets[1] + kGiveCommand + 1 == SlotTable[1].species_offset);
static_assert(kLabScriptOffsets[2] + kGiveCommand + 1 == SlotTable[2].species_offset);

struct Expected {
  std::uint32_t position;
  std::uint8_t value;
};

constexpr Expected kLayout[] = {
    {kPictureCommand, 0x55}, {kCryCommand, 0x83},
    {kCryCommand + 2, 0x00},  // High byte of the 16-bit cry number.
    {kNameCommand, 0x40},    {kGiveCommand, 0x2D},
};

}  // namespace

bool LabLayoutHolds(const ImageFile& image) {
  for (std::uint32_t script : kLabScriptOffsets) {
    for (const Expected& e : kLayout) {
      if (image.ReadByte(script + e.position) != e.value) return false;
    }
  }
  return true;
}

LabScripts ReadLabScripts(const ImageFile& image) {
  LabScripts lab;
  lab.layout_holds = LabLayoutHolds(image);
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    std::uint32_t script = kLabScriptOffsets[i];
    lab.slots[i].picture = image.ReadByte(script + kPictureCommand + 1);
    lab.slots[i].cry = image.ReadByte(script + kCryCommand + 1);
    lab.slots[i].name = image.ReadByte(script + kNameCommand + 1);
    lab.slots[i].handed_over = image.ReadByte(script + kGiveCommand + 1);
  }
  return lab;
}

std::vector<std::string> LabDisagreements(const LabScripts& lab) {
  std::vector<std::string> notes;
  if (!lab.layout_holds) return notes;  // The bytes are something else entirely.
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const LabSlot& s = lab.slots[i];
    // The first of picture, cry and name that differs is what the player
    // notices; reporting one per slot keeps the line short.
    for (std::uint8_t shown : {s.picture, s.cry, s.name}) {
      if (shown != s.handed_over) {
        notes.push_back("Slot " + std::to_string(i + 1) + ": the lab shows " +
                        FormatSpecies(shown) + " but hands over " + FormatSpecies(s.handed_over));
        break;
      }
    }
  }
  return notes;
}

void WriteLabSpecies(ImageFile& image, std::size_t slot, std::uint8_t species) {
  std::uint32_t script = kLabScriptOffsets[slot];
  image.WriteByte(script + kPictureCommand + 1, species);
  image.WriteByte(script + kCryCommand + 1, species);
  image.WriteByte(script + kNameCommand + 1, species);
}

}  // namespace tavirn
