// The evolutions: a species' stage in its line, the moves the game gives
// at a level, that whatever the parser accepts of a damaged bank names
// only species, that a search's check of an entry answers as the parser
// does, and that reading a table from a file gives what parsing its whole
// bank gives.

#include "game/evolutions/evolutions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "game/facts/species.h"
#include "image/image_file.h"
#include "support/bytes_read.h"
#include "support/rival_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

TEST(StageInLine, CountsBackByFirstListedEvolutions) {
  // 1 evolves into 2, 2 into 3 (then 4); 4 also from 9, listed later; 5
  // and 6 into each other, as no game has them.
  EvolutionTable table;
  table.entries.resize(kSpeciesCount);
  table.entries[0].evolves_into = {2};
  table.entries[1].evolves_into = {3, 4};
  table.entries[2].evolves_into = {4};
  table.entries[8].evolves_into = {4};
  table.entries[4].evolves_into = {6};
  table.entries[5].evolves_into = {5};
  EXPECT_EQ(StageInLine(table, 1), 1);
  EXPECT_EQ(StageInLine(table, 2), 2);
  EXPECT_EQ(StageInLine(table, 3), 3);
  EXPECT_EQ(StageInLine(table, 4), 4);  // From 3, the lower numbered.
  EXPECT_LE(StageInLine(table, 5), 2);  // The loop ends.
  EXPECT_EQ(StageInLine(table, 0xFD), 1);
}

TEST(MovesAtLevel, FollowTheGamesOwnRule) {
  // Chikorita's moves, as English Crystal lists them.
  const EvolutionEntry chikorita{{0x99},
                                 {{1, 0x21},
                                  {1, 0x2D},
                                  {8, 0x4B},
                                  {12, 0x73},
                                  {15, 0x4D},
                                  {22, 0xEB},
                                  {29, 0x22},
                                  {36, 0x71},
                                  {43, 0xDB},
                                  {50, 0x4C}}};
  const EvolutionEntry repeats{{}, {{1, 0x37}, {1, 0x2D}, {1, 0x37}, {5, 0x2D}, {9, 0x2F}}};
  struct Case {
    const char* name;
    const EvolutionEntry& entry;
    std::uint8_t level;
    std::array<std::uint8_t, 4> moves;
  } cases[] = {
      {"below the first move", chikorita, 0, {0, 0, 0, 0}},
      {"fewer than four", chikorita, 8, {0x21, 0x2D, 0x4B, 0}},
      {"exactly four", chikorita, 12, {0x21, 0x2D, 0x4B, 0x73}},
      {"the oldest pushed out twice", chikorita, 22, {0x4B, 0x73, 0x4D, 0xEB}},
      {"every move", chikorita, 100, {0x22, 0x71, 0xDB, 0x4C}},
      {"moves already known are skipped", repeats, 9, {0x37, 0x2D, 0x2F, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MovesAtLevel(c.entry, c.level), c.moves);
  }
}

TEST(Evolutions, RandomDamageNamesOnlySpecies) {
  std::mt19937 rng(20261222);
  int accepted = 0;
  for (int round = 0; round < 4000; ++round) {
    const Bytes bank_bytes = test::DamagedRivalBank(rng);
    const Bank bank{0x0E, bank_bytes};
    const std::optional<EvolutionTable> evolutions =
        ParseEvolutionTable(bank, test::kDamagedEvolutions);
    if (!evolutions) continue;
    ++accepted;
    for (std::uint8_t species = 1; species <= kSpeciesCount && species != 0; ++species) {
      for (Species next : evolutions->Of(species).evolves_into) {
        ASSERT_TRUE(next >= 1 && next <= kSpeciesCount);
      }
    }
    EXPECT_LE(EvolveBy(*evolutions, 0x98, 2), kSpeciesCount);
  }
  EXPECT_GT(accepted, 0);
}

TEST(Evolutions, TheSearchsEntryCheckAgreesWithTheParser) {
  // Entries that run through each other, long chains of evolutions and
  // moves, and banks cut short: the check a search makes of every address
  // answers as parsing the entry does, each bank asked in any order.
  std::mt19937 rng(20261226);
  EvolutionEntryCheck check;
  for (std::uint64_t number = 1; number <= 40; ++number) {
    Bytes bytes(64 + rng() % 400);
    for (auto& byte : bytes) {
      const std::uint32_t r = rng() % 8;
      byte = static_cast<std::uint8_t>(r < 3 ? r : r < 6 ? 1 + rng() % 251 : rng());
    }
    const Bank bank{number, bytes};
    for (int k = 0; k < 200; ++k) {
      const std::size_t at = rng() % (bytes.size() + 2);
      const std::optional<EvolutionEntry> entry = ParseEvolutionEntry(bank, at);
      const EvolutionEntryCheck::Result result = check.Check(bank, at);
      EXPECT_EQ(result != EvolutionEntryCheck::Result::kFails, entry.has_value()) << at;
      if (entry) {
        EXPECT_EQ(result == EvolutionEntryCheck::Result::kReadable, entry->readable) << at;
      }
    }
  }
}

// The same table, entry by entry, or none in both.
void ExpectSameTable(const std::optional<EvolutionTable>& read,
                     const std::optional<EvolutionTable>& whole) {
  ASSERT_EQ(read.has_value(), whole.has_value());
  if (!whole) return;
  EXPECT_EQ(read->offset, whole->offset);
  EXPECT_EQ(read->entries_from, whole->entries_from);
  EXPECT_EQ(read->entries_to, whole->entries_to);
  ASSERT_EQ(read->entries.size(), whole->entries.size());
  for (std::size_t i = 0; i < whole->entries.size(); ++i) {
    const EvolutionEntry& a = read->entries[i];
    const EvolutionEntry& b = whole->entries[i];
    EXPECT_EQ(a.evolves_into, b.evolves_into) << i;
    EXPECT_EQ(a.length, b.length) << i;
    EXPECT_EQ(a.first_level, b.first_level) << i;
    EXPECT_EQ(a.readable, b.readable) << i;
    ASSERT_EQ(a.moves.size(), b.moves.size()) << i;
    for (std::size_t m = 0; m < b.moves.size(); ++m) {
      EXPECT_EQ(a.moves[m].level, b.moves[m].level);
      EXPECT_EQ(a.moves[m].move, b.moves[m].move);
    }
  }
}

TEST(EvolutionBankReader, ReadsOnlyWhatTheTableNeedsAndParsesAsTheWholeBank) {
  // The bank is the file's second, so that a bank cut short ends the file.
  test::TempDir dir;
  const std::string path = dir.File("image.gbc");
  constexpr std::uint64_t kTable = 0x4000 + test::kDamagedEvolutions;
  auto check = [&](const Bytes& bank_bytes) {
    Bytes file(0x4000 + bank_bytes.size(), 0);
    std::copy(bank_bytes.begin(), bank_bytes.end(), file.begin() + 0x4000);
    test::WriteFile(path, file);
    ImageFile image(path, ImageFile::Mode::kRead);
    const std::uint64_t before = test::BytesReadByProcess();
    EvolutionBankReader reader(image, kTable);
    const std::optional<EvolutionTable> read = reader.Table(kTable);
    const std::uint64_t bytes_read = test::BytesReadByProcess() - before;
    ExpectSameTable(read, ParseEvolutionTable(Bank{1, bank_bytes}, test::kDamagedEvolutions));
    return bytes_read;
  };

  // The table as the games lay it, entries after the pointers: the
  // pointers and the entries are read, not the bank.
  std::mt19937 rng(20270103);
  std::uint64_t clean = ~std::uint64_t{0};
  for (int round = 0; round < 300; ++round) {
    const Bytes bank = test::DamagedRivalBank(rng);
    const std::uint64_t bytes_read = check(bank);
    if (bank.size() == 0x4000) clean = std::min(clean, bytes_read);
  }
  EXPECT_LT(clean, 0x4000u / 2);

  // The last entry far longer than the first reach past it: read on until
  // it ends; then one whose moves run on to the bank's end.
  Bytes image = test::GoldImageBytes(test::kShippedStarters);
  Bytes last{0x00};
  for (int k = 0; k < 400; ++k) last.insert(last.end(), {0x01, 0x21});
  last.push_back(0x00);
  test::RivalHack hack;
  hack.entries[kSpeciesCount] = last;
  test::SetRivalTables(
      image, {0x38000 + test::kDamagedClasses, 66, 0x38000 + test::kDamagedEvolutions}, hack);
  Bytes bank(image.begin() + 0x38000, image.begin() + 0x3C000);
  EXPECT_LT(check(bank), 0x4000u / 2);
  const std::size_t last_at =
      WordAt(bank, test::kDamagedEvolutions + 2 * (kSpeciesCount - 1)) - kFirstBankAddress;
  std::fill(bank.begin() + static_cast<std::ptrdiff_t>(last_at) + 1, bank.end(), 0x01);
  check(bank);
}

}  // namespace
}  // namespace tavirn
