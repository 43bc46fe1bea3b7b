// The rival's team placed in synthetic images: a trainer class table with
// its parties, the rival's 21 among them as the English Gold release has
// them for its own starters, and an evolution table with hand-made entries
// for the species the tests use.

#ifndef TAVIRN_TESTS_SUPPORT_RIVAL_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_RIVAL_IMAGE_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/temp_image.h"

namespace tavirn::test {

struct RivalTables {
  std::uint64_t trainer_classes;  // File offset of the class table.
  std::size_t classes;
  std::uint64_t evolutions;  // File offset of the evolution pointer table.
};

inline constexpr RivalTables kGoldSilverRival{0x3993E, 66, 0x427BD};
inline constexpr RivalTables kCrystalRival{0x39999, 67, 0x425B1};

// One of the rival's parties as placed: class 9's 15, then class 42's 6.
struct PlacedParty {
  std::uint64_t creature;  // File offset of the starter's level byte.
  std::uint8_t type;
  std::uint8_t level;
  std::uint8_t species;
  std::uint64_t type_byte;  // File offset of the party's type.
  std::uint64_t end_byte;   // File offset of the party's closing 0xFF.
};

struct PlacedRival {
  std::vector<PlacedParty> parties;
  std::vector<std::uint64_t> class_pointers;  // File offset of each class's pointer, class 1 first.
};

// Writes both tables at `at`. The parties of types 1 and 3 hold the moves
// 01 02 03 04.
PlacedRival SetRivalTables(Bytes& bytes, const RivalTables& at);

// Species of the evolution table's hand-made entries.
inline constexpr std::uint8_t kOddish = 0x2B;
inline constexpr std::uint8_t kGloom = 0x2C;  // Lists Vileplume first, then Bellossom.
inline constexpr std::uint8_t kVileplume = 0x2D;
inline constexpr std::uint8_t kLapras = 0x83;  // Does not evolve; learns a move twice.
inline constexpr std::uint8_t kQuilava = 0x9C;
inline constexpr std::uint8_t kTyphlosion = 0x9D;

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_RIVAL_IMAGE_H_
