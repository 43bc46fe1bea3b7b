// Finding the rival's team: the trainer class table with the rival's 21
// parties and the evolution table, where the English releases keep them and
// elsewhere by their shape, and never when a table lies or two fit.

#include "game/rival/rival_team.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "game/evolutions/evolutions.h"
#include "game/facts/engine.h"
#include "game/facts/rival.h"
#include "game/facts/species.h"
#include "game/starters/starter_places.h"
#include "game/trainers/trainer_parties.h"
#include "image/file_error.h"
#include "image/message_words.h"
#include "support/finding_test.h"
#include "support/rival_hacks.h"
#include "support/rival_image.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::kGoldSilverRival;
using test::PutWord;
using test::RivalTables;
using test::WordOf;

// Moved tables: in their English banks, and in banks of their own.
constexpr RivalTables kMovedInBank{0x38123, 66, 0x40301};
constexpr RivalTables kOtherBanks{0x140011, 70, 0x1C5555};

// The file offset an evolution pointer of `species` points at.
std::uint64_t EntryOf(const Bytes& bytes, const RivalTables& at, std::uint8_t species) {
  return at.evolutions / 0x4000 * 0x4000 + WordOf(bytes, at.evolutions + 2 * (species - 1u)) -
         0x4000;
}

// Copies the bytes from `from` to the end of its bank to the same place in
// bank `bank`, so that the copy's pointers fit there too.
void CopyToBank(Bytes& bytes, std::uint64_t from, std::uint64_t bank) {
  const std::uint64_t end = (from / 0x4000 + 1) * 0x4000;
  std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(from),
            bytes.begin() + static_cast<std::ptrdiff_t>(end),
            bytes.begin() + static_cast<std::ptrdiff_t>(bank * 0x4000 + from % 0x4000));
}

class RivalTeamTest : public test::FindingTest {
 protected:
  Bytes GoldWith(const RivalTables& at) {
    Bytes bytes = test::GoldImageBytes(test::kShippedStarters);
    placed_ = test::SetRivalTables(bytes, at);
    return bytes;
  }

  test::PlacedRival placed_;
};

TEST_F(RivalTeamTest, EnglishPlacesAreFoundWithEveryPartysBallAndStage) {
  Bytes crystal = test::CrystalImageBytes(test::kShippedStarters);
  test::PlacedRival crystal_placed = test::SetRivalTables(crystal, test::kCrystalRival);
  Bytes gold = GoldWith(kGoldSilverRival);
  struct Case {
    const char* name;
    const Bytes& image;
    const RivalTables& at;
    const test::PlacedRival& placed;
  } cases[] = {{"Gold", gold, kGoldSilverRival, placed_},
               {"Crystal", crystal, test::kCrystalRival, crystal_placed}};
  // Party n of class 9 holds slot 3's ball for n mod 3 = 1, slot 1's for 2,
  // slot 2's for 0; class 42's parties likewise.
  const std::size_t balls[kRivalParties] = {2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0,
                                            1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
  const int stages[kRivalParties] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RivalPlaces rival = Find(c.image).rival;
    ASSERT_TRUE(rival.found);
    EXPECT_FALSE(rival.searched);
    EXPECT_EQ(rival.trainer_classes, c.at.trainer_classes);
    EXPECT_EQ(rival.evolutions, c.at.evolutions);
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(rival.parties[i].creature, c.placed.parties[i].creature);
      EXPECT_EQ(rival.parties[i].type, c.placed.parties[i].type);
      EXPECT_EQ(rival.parties[i].level, c.placed.parties[i].level);
      EXPECT_EQ(rival.parties[i].ball, balls[i]);
      EXPECT_EQ(rival.parties[i].stage, stages[i]);
    }
    EXPECT_FALSE(rival.searched);
  }
}

TEST_F(RivalTeamTest, TablesElsewhereAreFoundBySearching) {
  struct Case {
    const char* name;
    RivalTables at;
    bool moved_scripts;
  } cases[] = {
      {"moved inside their banks", kMovedInBank, false},
      {"in other banks, scripts moved too", kOtherBanks, true},
      {"only the evolutions moved", {kGoldSilverRival.trainer_classes, 66, 0x1C5555}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = GoldWith(c.at);
    if (c.moved_scripts) {
      image = test::PatternBytes(test::kImageSize);
      test::PutLab(image, Engine::kCrystal, 0x1A0000, test::kShippedStarters);
      placed_ = test::SetRivalTables(image, c.at);
    }
    const RivalPlaces rival = Find(image).rival;
    ASSERT_TRUE(rival.found);
    EXPECT_TRUE(rival.searched);
    EXPECT_EQ(rival.trainer_classes, c.at.trainer_classes);
    EXPECT_EQ(rival.evolutions, c.at.evolutions);
    EXPECT_EQ(rival.parties.back().creature, placed_.parties.back().creature);
  }
}

TEST_F(RivalTeamTest, TablesThatLieOrFitTwiceAreNotFound) {
  using Damage = std::function<void(Bytes&, const test::PlacedRival&, const RivalTables&)>;
  struct Case {
    const char* name;
    RivalTables at;
    Damage damage;
  } cases[] = {
      {"a class pointer outside the bank", kGoldSilverRival,
       [](Bytes& b, const auto& p, const auto&) { PutWord(b, p.class_pointers[29], 0x8000); }},
      {"a class pointer into the table", kGoldSilverRival,
       [](Bytes& b, const auto& p, const auto&) { PutWord(b, p.class_pointers[29], 0x593E); }},
      {"a party without its FF", kGoldSilverRival,
       [](Bytes& b, const auto& p, const auto&) { b[p.parties[20].end_byte] = 0x05; }},
      {"a party of type 4", kGoldSilverRival,
       [](Bytes& b, const auto& p, const auto&) { b[p.parties[1].type_byte] = 4; }},
      {"class 9 ends before class 10 begins", kGoldSilverRival,
       [](Bytes& b, const auto& p, const auto&) {
         PutWord(b, p.class_pointers[9], WordOf(b, p.class_pointers[9]) + 1);
       }},
      {"class 9 runs past where class 10 begins", kGoldSilverRival,
       [](Bytes& b, const auto& p, const auto&) {
         PutWord(b, p.class_pointers[9], WordOf(b, p.class_pointers[9]) - 1);
       }},
      {"class 42 has a seventh party", kGoldSilverRival,
       [](Bytes& b, const auto& p, const auto&) {
         // Class 43's only party then counts as class 42's.
         PutWord(b, p.class_pointers[42], WordOf(b, p.class_pointers[43]));
       }},
      {"two class tables fit", kMovedInBank,
       [](Bytes& b, const auto&, const auto& at) { CopyToBank(b, at.trainer_classes, 0x50); }},
      {"an evolution pointer outside its bank", kGoldSilverRival,
       [](Bytes& b, const auto&, const auto& at) {
         PutWord(b, at.evolutions + 2 * (0x98 - 1), 0x3FFF);
       }},
      {"an evolution of an unknown kind on a ball's line", kGoldSilverRival,
       [](Bytes& b, const auto&, const auto& at) { b[EntryOf(b, at, 0x98)] = 0x06; }},
      {"an evolution into species 252", kGoldSilverRival,
       [](Bytes& b, const auto&, const auto& at) { b[EntryOf(b, at, 0x98) + 2] = 0xFC; }},
      {"an entry that runs past its bank", kGoldSilverRival,
       [](Bytes& b, const auto&, const auto& at) {
         PutWord(b, at.evolutions, 0x7FFE);
         b[at.evolutions / 0x4000 * 0x4000 + 0x3FFE] = 0x01;
       }},
      {"two evolution tables fit", kMovedInBank,
       [](Bytes& b, const auto&, const auto& at) { CopyToBank(b, at.evolutions, 0x51); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = GoldWith(c.at);
    ASSERT_TRUE(Find(image).rival.found);
    c.damage(image, placed_, c.at);
    const RivalPlaces rival = Find(image).rival;
    EXPECT_FALSE(rival.found);
  }
}

TEST_F(RivalTeamTest, HacksTablesAreFoundAsTheHacksHoldThem) {
  // Each beside another place that fits as well: a table of 252 one
  // pointer on, and one of moves to relearn; the rival's parties tell.
  struct Case {
    const char* name;
    test::RivalHackImage (*make)();
    Species creatures;
  } cases[] = {{"252 species, a kind of evolution of its own", test::ExtendedSpeciesHack, 252},
               {"moves to relearn in a table of the same shape", test::MovesToRelearnHack, 251}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const test::RivalHackImage hack = c.make();
    const StarterPlaces places = Find(hack.bytes);
    const RivalPlaces& rival = places.rival;
    ASSERT_TRUE(rival.found);
    EXPECT_TRUE(rival.searched);
    EXPECT_EQ(rival.evolutions, hack.evolutions);
    EXPECT_EQ(rival.creatures, c.creatures);
    EXPECT_EQ(places.numbers().IsCreature(0xFC), c.creatures == 252);
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      EXPECT_EQ(rival.parties[i].creature, hack.placed.parties[i].creature) << i;
    }
  }
}

TEST_F(RivalTeamTest, WhereTwoTablesBearHimOutTheLevelsDecide) {
  // A copy of the evolution table in another bank, but for Cyndaquil's
  // evolving at 40: his Quilava of 16 would have evolved below that level.
  // (English Gold's own table has his Croconaw of 16 below Totodile's 18.)
  Bytes image = GoldWith(kMovedInBank);
  CopyToBank(image, kMovedInBank.evolutions, 0x51);
  const RivalTables copy{0, 0, 0x51 * 0x4000 + kMovedInBank.evolutions % 0x4000};
  ASSERT_EQ(image[EntryOf(image, copy, 0x9B) + 1], 0x0E);
  image[EntryOf(image, copy, 0x9B) + 1] = 40;
  const RivalPlaces rival = Find(image).rival;
  ASSERT_TRUE(rival.found);
  EXPECT_EQ(rival.evolutions, kMovedInBank.evolutions);
}

TEST_F(RivalTeamTest, AKindOfEvolutionNotKnownMakesOnlyItsEntryUnreadable) {
  // English Gold's tables, one entry given a kind of evolution of no
  // release or hack Tavirn knows.
  struct Case {
    const char* name;
    std::uint8_t species;
    Species unreadable;  // 0: the team is found.
  } cases[] = {{"Rhydon, on none of his lines", 0x70, 0},
               {"Bayleef, on Chikorita's line", 0x99, 0x99},
               {"Meganium, his creature", 0x9A, 0x9A}};
  for (const RivalTables& at : {kGoldSilverRival, kMovedInBank}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      Bytes image = GoldWith(at);
      image[EntryOf(image, at, c.species)] = 0x06;
      const StarterPlaces places = Find(image);
      EXPECT_EQ(places.rival.found, c.unreadable == 0);
      EXPECT_EQ(places.rival.unreadable, c.unreadable);
    }
  }
}

TEST_F(RivalTeamTest, AClassTableOfThreeBytePointersIsFoundWithPartiesInTwoBanks) {
  // The English tables, then each class behind a pointer of bank and
  // address in a new table; the classes from the rival's last on moved to a
  // bank of their own, as such hacks keep them. The old table is no more.
  Bytes image = test::GoldImageBytes(test::kShippedStarters);
  const test::PlacedRival english = test::SetRivalTables(image, kGoldSilverRival);
  constexpr std::uint64_t kTable = 0x1E0105;
  constexpr std::uint64_t kLateBank = 0x70;
  placed_ = test::BankClassTable(image, kGoldSilverRival, english, kTable, kLateBank);

  const RivalPlaces rival = Find(image).rival;
  ASSERT_TRUE(rival.found);
  EXPECT_TRUE(rival.searched);
  EXPECT_EQ(rival.trainer_classes, kTable);
  const std::uint64_t moved_by = (kLateBank - kGoldSilverRival.trainer_classes / 0x4000) * 0x4000;
  for (std::size_t i = 0; i < kRivalParties; ++i) {
    EXPECT_EQ(rival.parties[i].creature, placed_.parties[i].creature) << i;
    EXPECT_EQ(placed_.parties[i].creature, english.parties[i].creature + (i >= 15 ? moved_by : 0));
  }
  // His change gives him the new starter in both banks.
  test::WriteFile(path_, image);
  const ImageFile file(path_, ImageFile::Mode::kRead);
  const RivalChange change = RivalTeamWrites(file, rival, {0x9B, 0x83, 0x98});
  EXPECT_EQ(change.unreadable, 0);
  for (std::size_t party : {2u, 17u}) {
    const ByteWrite species{placed_.parties[party].creature + 1, 0x83};
    EXPECT_NE(std::find(change.writes.begin(), change.writes.end(), species), change.writes.end())
        << party;
  }

  // Before it, other tables of three-byte pointers, as the games have
  // (pictures, cries, music, tilesets): many places of the shape, none of
  // whose pointers lead to what opens as a party.
  Bytes with_others = image;
  for (std::uint64_t table = 0x100000; table < 0x100000 + 6 * 0x4000; table += 0x4000) {
    for (std::uint64_t k = 0; k < 1000; ++k) {
      const std::uint64_t at = table + 3 * k;
      with_others[at] = static_cast<std::uint8_t>(0x20 + k % 0x30);
      PutWord(with_others, at + 1, static_cast<std::uint16_t>(0x4000 + (k * 0x1D3) % 0x4000));
    }
  }
  const RivalPlaces among_others = Find(with_others).rival;
  ASSERT_TRUE(among_others.found);
  EXPECT_EQ(among_others.trainer_classes, kTable);

  // A pointer into bank 0, or past the image, is none.
  Bytes bank_zero = image;
  bank_zero[kTable + 3 * 20] = 0x00;
  EXPECT_FALSE(Find(bank_zero).rival.found);
  Bytes past = image;
  past[kTable + 3 * 41] = 0xF0;
  EXPECT_FALSE(Find(past).rival.found);
}

TEST_F(RivalTeamTest, ATeamWhoseBytesLieInAPickUpScriptIsNotTaken) {
  // The rival's last creature ends where a pick-up script starts: its last
  // move is the script's first command, the party's closing FF the event
  // number's low byte. A save with both options would write one into the
  // other.
  Bytes image = test::PatternBytes(test::kImageSize);
  placed_ = test::SetRivalTables(image, kGoldSilverRival);
  const test::PlacedParty& last = placed_.parties.back();
  const std::uint64_t overlapping = last.creature + CreatureLength(last.type) - 1;
  // The balls' scripts check event 0x00FF.
  test::Lab lab = test::EnglishLab(Engine::kGoldSilver);
  for (const std::string& ball : test::kBallScripts)
    lab.Script(ball).commands[0].operands[0] = 0xFF;
  auto with_scripts = [&](std::uint64_t first) {
    Bytes bytes = image;
    test::PutLab(bytes, lab, first);
    return bytes;
  };
  const StarterPlaces clear = Find(with_scripts(0x100000));
  ASSERT_TRUE(clear.found());
  EXPECT_TRUE(clear.rival.found);
  const StarterPlaces overlaps = Find(with_scripts(overlapping));
  ASSERT_TRUE(overlaps.found());
  EXPECT_EQ(overlaps.scripts[0], overlapping);
  EXPECT_FALSE(overlaps.rival.found);
}

TEST_F(RivalTeamTest, IsNotLookedForWithoutTheStarters) {
  Bytes image = test::PatternBytes(test::kImageSize);
  test::SetRivalTables(image, kGoldSilverRival);
  EXPECT_FALSE(Find(image).rival.found);
}

}  // namespace
}  // namespace tavirn
