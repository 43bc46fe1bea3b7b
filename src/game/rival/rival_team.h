// The rival room answers where the rival's team is and how it follows the
// starters: the trainer parties (trainer_parties.h), the evolutions they
// follow and the search for their table (evolutions.h,
// evolution_search.h), how many species the image holds
// (species_count.h), Polished Crystal's tables (polished_rival.h), and
// here, his team in every engine.
//
// The rival's team. He takes the ball that beats the player's choice, and
// each of his seven battles loads one of three parties by the ball the
// player took: 15 parties of trainer class 9 and 6 of class 42, in each of
// which his starter, at the stage of its line the battle calls for, is the
// last creature.
//
// Found on load, by the class table and the evolution table, first where
// the English releases keep them, then by their shape over the image, and
// only when exactly one of each fits strictly.

#ifndef TAVIRN_GAME_RIVAL_RIVAL_TEAM_H_
#define TAVIRN_GAME_RIVAL_RIVAL_TEAM_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/facts/engine.h"
#include "game/facts/rival.h"
#include "game/facts/slots.h"
#include "game/facts/species.h"
#include "image/byte_write.h"
#include "image/held_bytes.h"
#include "image/image_file.h"
#include "image/search_window.h"
#include "words/wording.h"

namespace tavirn {

struct RivalParty {
  std::uint64_t creature = 0;  // File offset of the starter: its level byte.
  std::uint8_t type = 0;       // Of the party: 1 and 3 set moves; Polished Crystal's flags.
  std::uint8_t level = 0;
  std::size_t ball = 0;  // The slot whose ball the starter comes from, 0 to 2.
  int stage = 1;  // Evolutions from the ball's species, plus 1: 1 for the ball's own species.
  // His creature is the last of its line, so its stage is this or more.
  bool at_least = false;
  std::uint64_t moves = 0;  // File offset of the starter's moves; 0 where the party sets none.

  bool operator==(const RivalParty&) const = default;
};

struct RivalPlaces {
  bool found = false;
  // Polished Crystal's parties give every creature a form byte after its
  // species, and Lyra's lab parties follow the ball she takes.
  bool polished = false;
  bool searched = false;              // Found elsewhere than where the English releases keep it.
  std::uint64_t trainer_classes = 0;  // File offsets of the two tables.
  std::uint64_t evolutions = 0;
  // The species the evolution table has entries for, 1 to this.
  Species creatures = kSpeciesCount;
  // Where his team is there but a line his change needs holds an
  // evolution of a kind Tavirn does not know: that species, and the team
  // is not found.
  Species unreadable = 0;
  std::array<RivalParty, kRivalParties> parties{};  // Class 9's, then class 42's.
  std::vector<RivalParty> lyra;  // Polished Crystal's Lyra in the lab; none elsewhere.
  // What a save relies on: the class table and every class's parties up
  // to the rival's last, and the evolution table with its entries, as the
  // load read them.
  std::vector<HeldBytes> held;

  bool operator==(const RivalPlaces&) const = default;
};

// Stretches of an image, each from a file offset up to one, such as the
// bytes a load read of the lab's scripts.
using Stretches = std::span<const std::pair<std::uint64_t, std::uint64_t>>;

// Looks where the English releases keep the tables (their two banks), then
// searches `window`. A team a save would write into `kept_clear` (the
// pick-up scripts as read) is not taken. `balls` are the species in the
// balls, from which each party's stage is counted. `engine` is the
// scripts': Polished Crystal's team is looked for as it keeps it.
// `species_count` is how many species the image holds (CountSpecies).
RivalPlaces FindRivalTeam(const ImageFile& image, SearchWindow& window, Stretches kept_clear,
                          const std::array<Species, kSlotCount>& balls,
                          Engine engine = Engine::kGoldSilver,
                          Species species_count = kSpeciesCount);

struct RivalCreature {
  Species species = 0;
  std::uint8_t level = 0;
};

// The species of `party`'s starter, as the load read it.
Species CreatureSpecies(const RivalPlaces& places, const RivalParty& party);

// The starter of each party, as the load read it.
std::array<RivalCreature, kRivalParties> ReadRivalCreatures(const RivalPlaces& places);

// The writes that give each party the species now in its ball (`balls`, by
// slot), taken to the party's stage, with the moves the game would give it
// where the party sets moves. Only bytes that change are written; a ball
// holding no creature leaves its parties as they are.
// Lyra's lab parties follow too, where the image has them. None where a
// line the change needs holds an evolution of a kind Tavirn does not know:
// then `unreadable` names the species of that entry.
struct RivalChange {
  std::vector<ByteWrite> writes;
  Species unreadable = 0;
};
RivalChange RivalTeamWrites(const ImageFile& image, const RivalPlaces& places,
                            const std::array<Species, kSlotCount>& balls);

// The refusal of a save whose image no longer holds the rival's team where,
// and as, the load found it.
Wording RivalChangedText(const std::string& path);
[[noreturn]] void ThrowRivalChanged(const ImageFile& image);

}  // namespace tavirn

#endif  // TAVIRN_GAME_RIVAL_RIVAL_TEAM_H_
