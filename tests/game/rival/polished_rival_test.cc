// Polished Crystal 3.2's rival: his parties behind three-byte pointers, read
// with their flags and form bytes where each release keeps them or wherever
// a hack moved them; the evolutions with their form bytes and shared ends;
// and Lyra's lab parties, which follow the ball she takes.

#include <gtest/gtest.h>

#include <random>

#include "game/evolutions/evolutions.h"
#include "game/facts/english_places.h"
#include "game/facts/rival.h"
#include "game/facts/species.h"
#include "game/rival/rival_team.h"
#include "game/trainers/trainer_parties.h"
#include "support/finding_test.h"
#include "support/polished_rival_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::PolishedRelease;

class PolishedRivalTest : public test::FindingTest {};

TEST_F(PolishedRivalTest, TheTestTablesLieWhereEachReleaseKeepsThem) {
  // Where each release keeps his parties and their starters' species.
  struct Row {
    PolishedRelease release;
    std::size_t party;
    std::uint64_t at, starter;
  };
  const Row rows[] = {
      {PolishedRelease::kEnglish, 0, 0x1F83B0, 0x1F83BB},
      {PolishedRelease::kEnglish, 2, 0x1F83CC, 0x1F83D7},
      {PolishedRelease::kEnglish, 3, 0x1A272F, 0x1A2752},
      {PolishedRelease::kEnglish, 6, 0x1A27B3, 0x1A27E0},
      {PolishedRelease::kEnglish, 14, 0x1A2977, 0x1A29AE},
      {PolishedRelease::kEnglish, 20, 0x1B37A6, 0x1B37DD},
      {PolishedRelease::kSpanish, 0, 0x1FB578, 0x1FB584},
      {PolishedRelease::kSpanish, 13, 0x1A8248 - 0x40, 0x1A823F},
      {PolishedRelease::kGerman, 1, 0x209723, 0x20972B},
      {PolishedRelease::kGerman, 15, 0x1C2C80, 0x1C2CB7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.party);
    test::PolishedRival rival;
    test::PolishedImageWithRival(test::kShippedStarters, row.release, &rival);
    EXPECT_EQ(rival.rival[row.party].at, row.at);
    EXPECT_EQ(rival.rival[row.party].starter, row.starter);
  }
  test::PolishedRival rival;
  const Bytes image =
      test::PolishedImageWithRival(test::kShippedStarters, PolishedRelease::kEnglish, &rival);
  // His first party, byte for byte: "boy", items, Rattata, then Chikorita.
  EXPECT_EQ(
      Bytes(image.begin() + 0x1F83B0, image.begin() + 0x1F83BE),
      (Bytes{0x0D, 0xA1, 0xAE, 0xB8, 0x53, 0x01, 0x04, 0x13, 0x00, 0x00, 0x05, 0x98, 0x00, 0x44}));
  // Cyndaquil's entry: Quilava at 14, with its form byte, then its moves.
  const std::uint64_t entry =
      0x18000 + (test::WordOf(image, kPolishedPlaces.evolutions + 2 * 0x9A) - 0x4000);
  EXPECT_EQ(Bytes(image.begin() + static_cast<std::ptrdiff_t>(entry),
                  image.begin() + static_cast<std::ptrdiff_t>(entry) + 7),
            (Bytes{0x01, 0x0E, 0x9C, 0x01, 0xFF, 0x01, 0x21}));
}

TEST_F(PolishedRivalTest, EachReleasesTeamIsFoundWithItsStages) {
  for (PolishedRelease release :
       {PolishedRelease::kEnglish, PolishedRelease::kSpanish, PolishedRelease::kGerman}) {
    SCOPED_TRACE(static_cast<int>(release));
    test::PolishedRival laid;
    const StarterPlaces places =
        Find(test::PolishedImageWithRival(test::kShippedStarters, release, &laid));
    const RivalPlaces& rival = places.rival;
    ASSERT_TRUE(rival.found);
    EXPECT_FALSE(rival.searched);
    EXPECT_FALSE(rival.searched);
    const std::array<RivalCreature, kRivalParties> creatures = ReadRivalCreatures(rival);
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      EXPECT_EQ(rival.parties[i].creature + 1, laid.rival[i].starter) << i;
      EXPECT_EQ(creatures[i].level, laid.rival[i].level) << i;
      EXPECT_EQ(rival.parties[i].moves, laid.rival[i].moves) << i;
      EXPECT_EQ(rival.parties[i].stage, i < 3 ? 1 : i < 9 ? 2 : 3) << i;
    }
    // Chikorita's line where the player took Totodile, and so on.
    EXPECT_EQ(creatures[0].species, 0x98);
    EXPECT_EQ(creatures[1].species, 0x9B);
    EXPECT_EQ(creatures[2].species, 0x9E);
    EXPECT_EQ(creatures[20].species, 0xA0);
    ASSERT_EQ(rival.lyra.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(rival.lyra[i].creature + 1, laid.lyra[i].starter);
      constexpr std::array<std::size_t, 3> kLyrasBalls{2, 0, 1};
      EXPECT_EQ(rival.lyra[i].ball, kLyrasBalls[i]);
      EXPECT_EQ(rival.lyra[i].moves, 0u);
    }
  }
}

TEST_F(PolishedRivalTest, MovedTablesAreFoundBySearchingAndDamagedOnesNot) {
  Bytes image = test::PolishedImageWithRival(test::kShippedStarters);
  // The pointer table and the evolution table elsewhere, as a hack might.
  Bytes moved = image;
  const auto copy = [&](std::uint64_t from, std::size_t length, std::uint64_t to) {
    std::copy(image.begin() + static_cast<std::ptrdiff_t>(from),
              image.begin() + static_cast<std::ptrdiff_t>(from + length),
              moved.begin() + static_cast<std::ptrdiff_t>(to));
    std::fill(moved.begin() + static_cast<std::ptrdiff_t>(from),
              moved.begin() + static_cast<std::ptrdiff_t>(from + length), 0x00);
  };
  copy(kPolishedPlaces.trainer_classes, 3 * 0x43, 0x1C3000);
  const StarterPlaces places = Find(moved);
  ASSERT_TRUE(places.rival.found);
  EXPECT_TRUE(places.rival.searched);
  EXPECT_EQ(places.rival.trainer_classes, 0x1C3000u);

  // A party whose size byte no longer fits its creatures: none.
  Bytes damaged = image;
  damaged[0x1A272F] = 0x2A;
  EXPECT_FALSE(Find(damaged).rival.found);
  // A starter of no species of the hack.
  damaged = image;
  damaged[0x1A2752] = 0x00;
  damaged[0x1A2753] = 0x20;  // 0x100.
  EXPECT_FALSE(Find(damaged).rival.found);
  // An evolution of a kind the hack lacks, in an entry the table points at.
  damaged = image;
  const std::uint64_t entry =
      0x18000 + (test::WordOf(image, kPolishedPlaces.evolutions + 2 * 0x9A) - 0x4000);
  damaged[entry] = 0x0B;
  EXPECT_FALSE(Find(damaged).rival.found);
}

TEST(PolishedParties, EveryFlagAddsItsFields) {
  struct Case {
    std::uint8_t flags;
    Bytes creature;        // After the level, species and form byte.
    std::size_t moves_at;  // From the creature's level byte; 0 for none.
  } cases[] = {
      {0x00, {}, 0},
      {0x01, {0x44}, 0},
      {0x02, {0x5D}, 0},
      {0x04, {0x03}, 0},
      {0x08, {0x20}, 0},
      {0x10, {0x82, 0xA8, 0x53}, 0},
      {0x10, {0x53}, 0},  // No nickname.
      {0x20, {0x21, 0x2B, 0x00, 0x00}, 3},
      {0x2B, {0x44, 0x20, 0x5D, 0x4B, 0x4D, 0xEA, 0x73}, 6},
      {0x3F, {0x44, 0x03, 0x20, 0x82, 0x53, 0x5D, 0x21, 0x2B, 0x34, 0x6C}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.flags));
    Bytes body{0x50, 0x53, c.flags};
    for (int k = 0; k < 2; ++k) {
      body.insert(body.end(), {0x10, static_cast<std::uint8_t>(k == 0 ? 0x13 : 0x01), 0x21});
      body.insert(body.end(), c.creature.begin(), c.creature.end());
    }
    Bytes bytes{static_cast<std::uint8_t>(body.size())};
    bytes.insert(bytes.end(), body.begin(), body.end());
    bytes.push_back(0xEE);  // What follows the party.
    const Bank bank{0x68, bytes};
    const std::optional<PolishedParty> party = ParsePolishedParty(bank, 0);
    ASSERT_TRUE(party);
    EXPECT_EQ(party->creatures, 2u);
    const std::uint64_t last = bank.FileOffset(4 + 3 + c.creature.size());
    EXPECT_EQ(party->last, last);
    EXPECT_EQ(party->last_moves, c.moves_at == 0 ? 0 : last + c.moves_at);
    EXPECT_EQ(party->end, bank.FileOffset(bytes.size() - 1));
    // One byte short: it no longer fits.
    Bytes short_by_one = bytes;
    --short_by_one[0];
    EXPECT_FALSE(ParsePolishedParty(Bank{0x68, short_by_one}, 0));
  }
}

TEST(PolishedEvolutions, EntriesReadFormBytesAndSharedEnds) {
  // Misdreavus into Mismagius past a byte, then an entry with no
  // evolutions that opens on the other's closing 0xFF.
  const Bytes bytes{0x02, 0x2A, 0x01, 0x21, 0xFF, 0x01, 0x21, 0x0C, 0x34, 0xFF, 0x01, 0x21, 0xFF};
  const Bank bank{0x06, bytes};
  const std::optional<EvolutionEntry> misdreavus = ParsePolishedEvolutionEntry(bank, 0);
  ASSERT_TRUE(misdreavus);
  EXPECT_EQ(misdreavus->evolves_into, std::vector<Species>{0x101});
  EXPECT_EQ(misdreavus->moves.size(), 2u);
  EXPECT_EQ(misdreavus->length, 10u);
  const std::optional<EvolutionEntry> shared = ParsePolishedEvolutionEntry(bank, 9);
  ASSERT_TRUE(shared);
  EXPECT_TRUE(shared->evolves_into.empty());
  EXPECT_EQ(shared->moves.size(), 1u);
  // Each kind's length; an unknown kind, the egg, 0x100 or running past the
  // bank, none.
  for (const Bytes& entry : {Bytes{0x04, 0x44, 0x01, 0x9C, 0x01, 0xFF, 0xFF},
                             Bytes{0x06, 0x14, 0x02, 0x9C, 0x01, 0xFF, 0xFF},
                             Bytes{0x0A, 0x13, 0x00, 0x9C, 0x01, 0xFF, 0xFF}}) {
    EXPECT_TRUE(ParsePolishedEvolutionEntry(Bank{0x06, entry}, 0));
  }
  for (const Bytes& entry :
       {Bytes{0x0B, 0x01, 0x9C, 0x01, 0xFF, 0xFF}, Bytes{0x02, 0x2A, 0xFF, 0x01, 0xFF, 0xFF},
        Bytes{0x02, 0x2A, 0x00, 0x21, 0xFF, 0xFF}, Bytes{0x01, 0x0E, 0x9C, 0x01, 0xFF, 0x01}}) {
    EXPECT_FALSE(ParsePolishedEvolutionEntry(Bank{0x06, entry}, 0));
  }
}

TEST(PolishedParties, RandomBytesNeverReadPastTheirParty) {
  std::mt19937 rng(20261225);
  for (int round = 0; round < 5000; ++round) {
    Bytes bytes(1 + rng() % 80);
    for (auto& byte : bytes) {
      const std::uint32_t r = rng() % 6;
      byte = static_cast<std::uint8_t>(r == 0 ? 0x53 : r == 1 ? 0x00 : rng());
    }
    bytes[0] = static_cast<std::uint8_t>(rng() % bytes.size());
    const Bank bank{0x68, bytes};
    if (const std::optional<PolishedParty> party = ParsePolishedParty(bank, 0)) {
      EXPECT_LE(party->end, bank.FileOffset(bytes.size()));
      EXPECT_LT(party->last + 2, party->end);
      if (party->last_moves != 0) {
        EXPECT_LE(party->last_moves + 4, party->end);
      }
    }
    ParsePolishedEvolutionEntry(bank, rng() % bytes.size());
  }
}

}  // namespace
}  // namespace tavirn
