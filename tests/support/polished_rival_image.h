// Polished Crystal 3.2's rival in a test image, as its releases hold him:
// the table of three-byte pointers to each trainer class's group, the groups
// of his three classes and of Lyra's at the places each release keeps them,
// his parties with their flags, and the evolution table of 337 pointers
// whose entries give every species its form byte and share their ends.

#ifndef TAVIRN_TESTS_SUPPORT_POLISHED_RIVAL_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_POLISHED_RIVAL_IMAGE_H_

#include <array>
#include <cstdint>
#include <vector>

#include "game/facts/species.h"
#include "support/polished_image.h"

namespace tavirn::test {

// One of the rival's or Lyra's parties as the test image holds it.
struct PolishedRivalParty {
  std::uint64_t at;         // Its size byte.
  std::uint64_t starter;    // The starter's species byte; its form byte follows.
  std::uint8_t flags;       // The party's.
  std::uint8_t level;       // The starter's.
  std::uint64_t moves = 0;  // The starter's moves, where the flags set them.
};

struct PolishedRival {
  std::vector<PolishedRivalParty> rival;  // His 21, in class order.
  std::vector<PolishedRivalParty> lyra;   // Her three in the lab.
};

// Lays the tables into `image` of `release` (made by PolishedImageBytes,
// which this does not re-checksum), with the starters `balls` (by slot) and
// each party's starter at its stage: 1 for his first battle, 2 for the
// next six, 3 after. Where the flags set moves, the starter's are those
// LevelMoves gives.
PolishedRival SetPolishedRival(Bytes& image, PolishedRelease release,
                               const std::array<Species, 3>& balls = {0x9B, 0x9E, 0x98});

// The test table's first-listed evolution of `species`, or 0 for none.
Species PolishedEvolution(Species species);
// `species` after `steps` such evolutions.
Species PolishedEvolved(Species species, int steps);

// The moves the game gives a creature of the test table's `species` at
// `level`, worked out here on their own: each level-up move up to that
// level, skipped when known, else into the first empty place, else pushing
// out the oldest.
std::array<std::uint8_t, 4> LevelMoves(Species species, std::uint8_t level);

// Polished Crystal 3.2's test image with the rival's tables, checksummed.
Bytes PolishedImageWithRival(const std::array<StarterSlot, kSlotCount>& slots,
                             PolishedRelease release = PolishedRelease::kEnglish,
                             PolishedRival* rival = nullptr);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_POLISHED_RIVAL_IMAGE_H_
