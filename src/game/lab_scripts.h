// The lab as the player meets it. Each pick-up script names its species four
// times: the picture shown before the choice, the cry, the name in
// "received ...!" and the creature handed over. The starter bytes are only
// the last of these (plus the level), so an image patched in those bytes
// alone shows one creature and gives another.

#ifndef TAVIRN_GAME_LAB_SCRIPTS_H_
#define TAVIRN_GAME_LAB_SCRIPTS_H_

#include <array>
#include <cstdint>

#include "game/slot_table.h"
#include "game/starter_places.h"
#include "image/image_file.h"

namespace tavirn {

struct LabSlot {
  std::uint8_t picture = 0;
  std::uint8_t cry = 0;
  std::uint8_t name = 0;
  std::uint8_t handed_over = 0;  // The slot's species byte.
};

struct LabScripts {
  bool found = false;  // The scripts were found, so these bytes mean something.
  std::array<LabSlot, kSlotCount> slots{};
};

// The four species bytes of each slot's script; nothing when the scripts
// were not found.
LabScripts ReadLabScripts(const ImageFile& image, const StarterPlaces& places);

// Where the picture, cry and name of `slot` name the species; only for
// places that were found.
std::array<std::uint64_t, 3> LabSpeciesOffsets(const StarterPlaces& places, std::size_t slot);

}  // namespace tavirn

#endif  // TAVIRN_GAME_LAB_SCRIPTS_H_
