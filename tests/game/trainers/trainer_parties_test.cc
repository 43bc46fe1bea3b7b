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

TEST(TrainerParties, RefuseAPartyCutShortOrOfAnotherKind) {
  struct Case {
    const char* name;
    Bytes bytes;
  } cases[] = {
      {"no name's end", Bytes(20, 0xE6)},
      {"cut after its name", {0xE6, 0x50}},
      {"cut after its type", {0xE6, 0x50, 0x00}},
      {"a type past 3", {0xE6, 0x50, 0x04, 0x05, 0x13, 0xFF}},
      {"a creature cut short", {0xE6, 0x50, 0x01, 0x05, 0x13, 0x01}},
      {"no end", {0xE6, 0x50, 0x00, 0x05, 0x13}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ParseParty(Bank{1, c.bytes}, 0, c.bytes.size()));
  }
}

// Polished Crystal's parties: a size byte, a name ending in 0x53, the flags,
// then one to six creatures of level, species and form byte, each with the
// fields the flags add; all of it exactly as long as the size byte says.
TEST(TrainerParties, PolishedPartiesHoldOneToSixCreaturesOfTheirOwnLength) {
  // A party of `count` creatures of `fields` bytes each after the three.
  auto party = [](std::uint8_t flags, std::size_t count, std::size_t fields) {
    Bytes bytes{0x00, 0x80, 0x53, flags};
    for (std::size_t i = 0; i < count; ++i) {
      bytes.insert(bytes.end(), {0x05, 0x9B, 0x00});
      bytes.insert(bytes.end(), fields, 0x00);
    }
    bytes[0] = static_cast<std::uint8_t>(bytes.size() - 1);
    return bytes;
  };
  struct Case {
    const char* name;
    Bytes bytes;
    std::optional<std::size_t> creatures;
  } cases[] = {
      {"one", party(0, 1, 0), 1},
      {"six", party(0, 6, 0), 6},
      {"none", party(0, 0, 0), std::nullopt},
      {"seven", party(0, 7, 0), std::nullopt},
      {"an item and moves", party(kPartyItem | kPartyMoves, 2, 5), 2},
      {"flags of no field", party(0x40, 1, 0), std::nullopt},
      {"the egg", {0x05, 0x80, 0x53, 0x00, 0x05, 0xFF, 0x00}, std::nullopt},
      {"a size past the bank", {0x09, 0x80, 0x53, 0x00, 0x05, 0x9B, 0x00}, std::nullopt},
      {"a size between two creatures",
       {0x07, 0x80, 0x53, 0x00, 0x05, 0x9B, 0x00, 0x05},
       std::nullopt},
      {"a nickname without its end", party(kPartyNickname, 1, 3), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bank bank{1, c.bytes};
    const std::optional<PolishedParty> parsed = ParsePolishedParty(bank, 0);
    ASSERT_EQ(parsed.has_value(), c.creatures.has_value());
    if (parsed) {
      EXPECT_EQ(parsed->creatures, *c.creatures);
      EXPECT_EQ(parsed->end, bank.FileOffset(c.bytes.size()));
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
