// The lab room answers which scripts hand over the starters, and where in
// them each species and level lies.
//
// Reading a map script as the game reads it, command by command, to tell
// whether it is one of the lab's pick-up scripts and where its species and
// level are.
//
// The script runs from its first command to its end, straight on and on
// through the local jumps ahead of it; branches whose targets lie inside
// that stretch are read too, so that a script that names its creature in
// both arms of a branch is read whole. Branches out of it, far jumps and
// calls, lead to other scripts and are not followed. Machine code
// (callasm) could pick any creature, so a script that runs any is none.
//
// In Polished Crystal the script goes on after the hand-over: Lyra takes
// another ball, which the script hides, and names its creature. Names read
// after the script has hidden two objects are hers.

#ifndef TAVIRN_GAME_LAB_SCRIPT_READER_H_
#define TAVIRN_GAME_LAB_SCRIPT_READER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/facts/engine.h"
#include "game/search/banked_pointers.h"

namespace tavirn {

// A reading covers no more than this from the script's start: far more
// than a pick-up script with what it leads to, 243 bytes in the games; a
// script that runs on longer is none, and no reading costs more.
inline constexpr std::size_t kMostScriptBytes = 512;

// What a pick-up script holds, as file offsets.
struct PickupOperands {
  std::uint64_t give_species = 0;  // The creature handed over, its level and held item.
  std::uint64_t give_level = 0;
  std::uint64_t give_item = 0;
  // Every other operand that names the species: the pictures shown, the
  // cries (their low bytes) and the names, each kind in the order read.
  std::vector<std::uint64_t> pictures;
  std::vector<std::uint64_t> cries;
  std::vector<std::uint64_t> names;
  // Where each species operand's form byte is, in an engine that has them:
  // one past the species.
  bool form_bytes = false;
  // The objects the script hides (its own ball first, then the one Lyra
  // takes), and the names of her creature, in Polished Crystal.
  std::vector<std::uint64_t> hidden;
  std::vector<std::uint64_t> others_names;
  // The address operand of the text the script shows with writetext
  // before its yesorno, the ball's question; 0 where it shows none.
  std::uint64_t question = 0;
  // The address operand of every text the script shows, in the order read.
  std::vector<std::uint64_t> texts;
  // The commands read, from and to: what a save relies on.
  std::vector<std::pair<std::uint64_t, std::uint64_t>> read;

  bool operator==(const PickupOperands&) const = default;
};

// The script at `bytes[at]` of `bank` read as `engine`'s: its operands when
// it shows a creature, plays its cry and gives exactly one creature, every
// picture, cry and name of its own creature naming the same species (the creature handed over
// may be another, in an image whose starter bytes alone were changed);
// nothing otherwise, and for a script that runs machine code, runs past its
// bank or is longer than a script can be.
std::optional<PickupOperands> ReadPickupScript(const Bank& bank, std::size_t at, Engine engine);

}  // namespace tavirn

#endif  // TAVIRN_GAME_LAB_SCRIPT_READER_H_
