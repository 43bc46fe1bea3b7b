// The trainers' parties: how many creatures a party holds, and that
// whatever the parsers accept of a damaged bank lies inside it.

#include "game/trainers/trainer_parties.h"

#include <gtest/gtest.h>

#include <random>

#include "game/facts/species.h"
#include "support/rival_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

// Level and species; then 4 moves, an item, or an item and 4 moves.
TEST(TrainerParties, EachTypeLaysItsCreaturesOut) {
  struct Case {
    std::uint8_t type;
    std::size_t length, moves_at;
  } cases[] = {{0, 2, 0}, {1, 6, 2}, {2, 3, 0}, {3, 7, 3}, {4, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(CreatureLength(c.type), c.length) << int{c.type};
    EXPECT_EQ(MovesAt(c.type), c.moves_at) << int{c.type};
  }
}

TEST(TrainerParties, HoldOneToSixCreatures) {
  // A name, type 0, `count` creatures of level and species, the end.
  auto party = [](std::size_t count) {
    Bytes bytes{0xE6, 0x50, 0x00};
    for (std::size_t i = 0; i < count; ++i) bytes.insert(bytes.end(), {0x05, 0x13});
    bytes.push_back(0xFF);
    return bytes;
  };
  for (std::size_t count : {0u, 1u, 6u, 7u}) {
    SCOPED_TRACE(count);
    const Bytes bytes = party(count);
    const Bank bank{1, bytes};
    const std::optional<TrainerParty> parsed = ParseParty(bank, 0, bytes.size());
    EXPECT_EQ(parsed.has_value(), count >= 1 && count <= 6);
    if (parsed) {
      EXPECT_EQ(parsed->creatures, count);
      EXPECT_EQ(parsed->end, bank.FileOffset(bytes.size()));
    }
  }
}

TEST(TrainerParties, RandomDamageNeverReadsOutsideTheBank) {
  std::mt19937 rng(20261222);
  int accepted = 0;
  for (int round = 0; round < 4000; ++round) {
    const Bytes bank_bytes = test::DamagedRivalBank(rng);
    const Bank bank{0x0E, bank_bytes};
    const std::optional<TrainerClassTable> table =
        ParseTrainerClassTable(bank, test::kDamagedClasses, 43);
    if (!table) continue;
    for (std::size_t trainer_class : {9u, 42u}) {
      if (auto parties =
              ParseClassParties(bank, *table, trainer_class, trainer_class == 9 ? 15 : 6)) {
        ++accepted;
        for (const TrainerParty& party : *parties) {
          ASSERT_LE(party.last + CreatureLength(party.type), bank.FileOffset(bank_bytes.size()));
          ASSERT_LE(party.end, bank.FileOffset(bank_bytes.size()));
        }
      }
    }
  }
  // Damage that misses what the parsers read leaves tables they accept.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace tavirn
