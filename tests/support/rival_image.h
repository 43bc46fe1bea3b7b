// The rival's team placed in synthetic images: a trainer class table with
// its parties, the rival's 21 among them as the English Gold release has
// them for its own starters, and an evolution table with hand-made entries
// for the species the tests use.

#ifndef TAVIRN_TESTS_SUPPORT_RIVAL_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_RIVAL_IMAGE_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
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

// One of the rival's parties as laid: his starter's species and level,
// the party's type, the item of types 2 and 3, and whether other
// creatures come before his starter, as in English Gold.
struct RivalPartyFact {
  std::uint8_t species;
  std::uint8_t level;
  std::uint8_t type = 0;
  std::uint8_t item = 0x12;
  bool others = true;
};

// English Gold's rival for its own starters: class 9's 15, then class 42's 6.
const std::vector<RivalPartyFact>& EnglishGoldRival();

// What a hack lays otherwise than English Gold.
struct RivalHack {
  std::vector<RivalPartyFact> parties;    // 21, or none for English Gold's.
  std::map<std::uint8_t, Bytes> entries;  // Evolution entries added or put instead.
  std::size_t species = 251;              // The evolution table's pointers.
  // A word right after the pointers to the last species' entry, as where
  // a hack keeps another table there: the table then fits a pointer on too.
  bool pointer_after = false;
};

// Writes both tables at `at`. The parties of types 1 and 3 hold the moves
// 01 02 03 04.
PlacedRival SetRivalTables(Bytes& bytes, const RivalTables& at, const RivalHack& hack = {});

// Gives every class of the table at `at` a pointer of bank and address in
// a new table at `table`, as some hacks do, and moves classes 42 and 43's
// parties to the same place in bank `late_bank`; the old table's first
// pointer and those parties' old bytes are cleared. `placed` as it is then.
PlacedRival BankClassTable(Bytes& bytes, const RivalTables& at, const PlacedRival& placed,
                           std::uint64_t table, std::uint64_t late_bank);

// English Gold's rival tables in one bank, the class table at
// kDamagedClasses and the evolutions at kDamagedEvolutions, then damaged
// as `rng` draws: a few bytes, mostly where the tables are, and now and
// then the bank cut short, as at the end of a file.
inline constexpr std::size_t kDamagedClasses = 0x10;
inline constexpr std::size_t kDamagedEvolutions = 0x2800;
Bytes DamagedRivalBank(std::mt19937& rng);

// Species of the evolution table's hand-made entries.
inline constexpr std::uint8_t kOddish = 0x2B;
inline constexpr std::uint8_t kGloom = 0x2C;  // Lists Vileplume first, then Bellossom.
inline constexpr std::uint8_t kVileplume = 0x2D;
inline constexpr std::uint8_t kLapras = 0x83;  // Does not evolve; learns a move twice.
inline constexpr std::uint8_t kQuilava = 0x9C;
inline constexpr std::uint8_t kTyphlosion = 0x9D;

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_RIVAL_IMAGE_H_
