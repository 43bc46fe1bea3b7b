// The lab's pick-up scripts, one per starter. Each names its species four
// times: the picture shown before the choice, the cry, the name in
// "received ...!" and the creature handed over. The starter bytes are only
// the last of these (plus the level), so an image patched in those six bytes
// alone shows one creature and gives another.

#ifndef TAVIRN_STARTER_LAB_SCRIPTS_H_
#define TAVIRN_STARTER_LAB_SCRIPTS_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "starter/image_file.h"
#include "starter/slot_table.h"

namespace tavirn {

// Where each slot's script starts; the same in English Gold and Silver.
inline constexpr std::array<std::uint32_t, kSlotCount> kLabScriptOffsets{0x1800C6, 0x180108,
                                                                         0x180144};

// Positions inside a script.
inline constexpr std::uint32_t kPictureCommand = 11;  // 0x55, then the species.
inline constexpr std::uint32_t kCryCommand = 13;      // 0x83, then species as 16 bits LE.
inline constexpr std::uint32_t kNameCommand = 36;     // 0x40, the species, a buffer number.
inline constexpr std::uint32_t kGiveCommand = 47;     // 0x2D, the species, the level.

struct LabSlot {
  std::uint8_t picture = 0;
  std::uint8_t cry = 0;
  std::uint8_t name = 0;
  std::uint8_t handed_over = 0;  // The slot's species byte.
};

struct LabScripts {
  bool layout_holds = false;  // All command bytes are where they should be.
  std::array<LabSlot, kSlotCount> slots{};
};

// True when the command bytes of all three scripts hold what English Gold
// and Silver have there, so the species bytes beside them may be written.
bool LabLayoutHolds(const ImageFile& image);

// Reads the layout check and the four species bytes of each slot.
LabScripts ReadLabScripts(const ImageFile& image);

// One line per slot whose four species bytes disagree, for example
// "Slot 2: the lab shows 9E but hands over 19".
std::vector<std::string> LabDisagreements(const LabScripts& lab);

// Writes `species` into the picture, cry and name commands of `slot`: three
// bytes. The hand-over byte is the starter byte and is written by the save.
void WriteLabSpecies(ImageFile& image, std::size_t slot, std::uint8_t species);

}  // namespace tavirn

#endif  // TAVIRN_STARTER_LAB_SCRIPTS_H_
