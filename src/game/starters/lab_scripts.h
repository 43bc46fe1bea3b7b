// The lab as the player meets it. Each pick-up script names its species
// several times: the picture shown before the choice, the cry, the name in
// "received ...!" (some translations name it twice), and the creature
// handed over. The starter bytes are only the last of these (plus the
// level), so an image patched in those bytes alone shows one creature and
// gives another.

#ifndef TAVIRN_GAME_STARTERS_LAB_SCRIPTS_H_
#define TAVIRN_GAME_STARTERS_LAB_SCRIPTS_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/facts/slots.h"
#include "game/starters/starter_places.h"
#include "image/cartridge_header.h"
#include "image/image_file.h"

namespace tavirn {

struct LabSlot {
  Species picture = 0;  // The first of each kind the script holds.
  Species cry = 0;
  Species name = 0;         // The creature handed over, where it names none.
  Species handed_over = 0;  // The slot's species.
  // Every species the script shows, plays or names, pictures, cries and
  // names in that order, then where another script names it.
  std::vector<Species> shown;
};

struct LabScripts {
  bool found = false;  // The scripts were found, so these bytes mean something.
  std::array<LabSlot, kSlotCount> slots{};
  // Each ball's question as the player reads it before choosing (its lines
  // joined); empty where the script shows none Tavirn can read, such as a
  // compressed text or one that prints a name from memory.
  std::array<std::string, kSlotCount> questions{};
};

// The species bytes of each slot's script, as the load read them; nothing
// when the scripts were not found.
LabScripts ReadLabScripts(const StarterPlaces& places);

// The questions of the balls at `places`, read from `image` in the letters
// its header `header` says: the text each script shows before its yes or
// no, within the script's bank; found in the names the image spells as
// `names` (species 1 first), with its type names and, in `places`, its
// base stats.
LabQuestions FindLabQuestions(const ImageFile& image, const StarterPlaces& places,
                              const CartridgeHeader& header,
                              const std::vector<std::vector<std::uint8_t>>& names);

// What each ball's question says as the player reads it; empty where none
// is read.
std::array<std::string, kSlotCount> ShownQuestions(const LabQuestions& questions);

// Where the pictures, cries and names of `slot` name the species, every one
// of them, and where another ball's script names it (Lyra's pick in
// Polished Crystal); only for places that were found.
std::vector<std::uint64_t> LabSpeciesOffsets(const StarterPlaces& places, std::size_t slot);

}  // namespace tavirn

#endif  // TAVIRN_GAME_STARTERS_LAB_SCRIPTS_H_
