#include "starter/lab_scripts.h"

#include "starter/field_text.h"

namespace tavirn {

LabScripts ReadLabScripts(const ImageFile& image, const StarterPlaces& places) {
  LabScripts lab;
  if (!places.found()) return lab;
  lab.found = true;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    std::array<std::uint8_t, kScriptLength> script{};
    image.ReadAt(places.scripts[i], script);
    lab.slots[i] = {script[kPictureSpecies], script[kCrySpecies], script[kNameSpecies],
                    script[kGiveSpecies]};
  }
  return lab;
}

std::vector<std::string> LabDisagreements(const LabScripts& lab) {
  std::vector<std::string> notes;
  if (!lab.found) return notes;  // The bytes would be something else entirely.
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

std::array<std::uint64_t, 3> LabSpeciesOffsets(const StarterPlaces& places, std::size_t slot) {
  std::uint64_t script = places.scripts[slot];
  return {script + kPictureSpecies, script + kCrySpecies, script + kNameSpecies};
}

}  // namespace tavirn
