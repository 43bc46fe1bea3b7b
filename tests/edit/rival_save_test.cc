// Saving with the rival's option: each of his 21 parties gets the creature
// from the ball he takes, at its party's stage and with the moves the game
// would give it, and nothing else changes. Refused when his team was not
// found or has moved since the load; a patch makes the same change.

#include <gtest/gtest.h>

#include "edit/image_summary.h"
#include "edit/save_plan.h"
#include "edit/save_report.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "game/facts/rival.h"
#include "game/facts/species.h"
#include "support/bytes_read.h"
#include "support/error_of.h"
#include "support/item_image.h"
#include "support/name_image.h"
#include "support/picture_image.h"
#include "support/rival_hacks.h"
#include "support/rival_image.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::ErrorOf;

constexpr SaveOptions kWithRival{.update_rival = true};

// The shipped starters with `slot` (0 to 2) holding `species`.
StarterTexts WithBall(std::size_t slot, const std::string& species) {
  StarterTexts texts{{{{"9B", "5"}, {"9E", "5"}, {"98", "5"}}}};
  texts.slots[slot].species = species;
  return texts;
}

// The slot whose ball each of the rival's parties holds, and its stage.
constexpr std::size_t kBalls[kRivalParties] = {2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0,
                                               1, 2, 0, 1, 2, 0, 1, 2, 0, 1};
constexpr int kStages[kRivalParties] = {1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 2,
                                        3, 3, 3, 3, 3, 3, 3, 3, 3, 3};

// The file offset of the evolution entry of `species` in the table at `table`.
std::uint64_t EvolutionEntry(const Bytes& bytes, std::uint64_t table, std::uint8_t species) {
  return table / 0x4000 * 0x4000 + test::WordOf(bytes, table + 2 * (species - 1u)) - 0x4000;
}

class RivalSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = test::GoldImageBytes(test::kShippedStarters);
    placed_ = test::SetRivalTables(original_, test::kGoldSilverRival);
    test::WriteFile(path_, original_);
  }

  // The file as a save of `texts` without the rival's option leaves it.
  Bytes SavedWithoutRival(const StarterTexts& texts) {
    const std::string other = dir_.File("without.gbc");
    test::WriteFile(other, original_);
    test::SaveStarters(other, texts, InspectImage(other).places);
    return test::ReadFile(other);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("gold.gbc");
  Bytes original_;
  test::PlacedRival placed_;
};

TEST_F(RivalSaveTest, TheOriginalStartersWriteNothingMore) {
  const StarterTexts shipped = WithBall(0, "9B");
  const std::size_t written =
      test::SaveStarters(path_, shipped, InspectImage(path_).places, kWithRival);
  // Every byte, the rival's too, already holds its value.
  EXPECT_EQ(written, 0u);
  EXPECT_EQ(test::ReadFile(path_), original_);
  EXPECT_EQ(test::ReadFile(path_), SavedWithoutRival(shipped));
}

TEST_F(RivalSaveTest, EachBallChangesItsSevenPartiesAndTheirMoves) {
  // Lapras does not evolve; its moves at each party's level, as the game
  // fills them in (it learns 37 and 2D twice).
  auto lapras_moves = [](std::uint8_t level) -> Bytes {
    if (level >= 42) return {0x36, 0x3A, 0x39, 0x3B};
    if (level >= 36) return {0x2F, 0x36, 0x3A, 0x39};
    return {0x2D, 0x2F, 0x36, 0x3A};  // From 20 on; the parties that set moves are 32 or more.
  };
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    test::WriteFile(path_, original_);
    const StarterTexts texts = WithBall(slot, "83");
    const std::size_t written =
        test::SaveStarters(path_, texts, InspectImage(path_).places, kWithRival);

    Bytes expected = SavedWithoutRival(texts);
    std::size_t rival_bytes = 0;
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      if (kBalls[i] != slot) continue;
      const test::PlacedParty& party = placed_.parties[i];
      expected[party.creature + 1] = test::kLapras;
      ++rival_bytes;
      if (party.type == 1 || party.type == 3) {
        const Bytes moves = lapras_moves(party.level);
        std::copy(moves.begin(), moves.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(party.creature) +
                      (party.type == 1 ? 2 : 3));
        rival_bytes += 4;
      }
    }
    EXPECT_EQ(test::ReadFile(path_), test::WithChecksumMoved(SavedWithoutRival(texts), expected));
    // Only bytes that change: the species, the rival's and some of the checksum.
    EXPECT_EQ(written, test::ChangedOffsets(original_, test::ReadFile(path_)).size());
    EXPECT_GE(written, 1u + rival_bytes);
  }
}

TEST_F(RivalSaveTest, MovesAreThoseOfTheEvolvedCreature) {
  // Oddish learns 47 and, at 7, 4D; Gloom and Vileplume learn 47 only. A
  // party that sets moves and holds Oddish's line at its second or third
  // stage gets the evolved creature's moves, not Oddish's.
  for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    test::WriteFile(path_, original_);
    test::SaveStarters(path_, WithBall(slot, "2B"), InspectImage(path_).places, kWithRival);
    const Bytes saved = test::ReadFile(path_);
    int checked = 0;
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      const test::PlacedParty& party = placed_.parties[i];
      if (kBalls[i] != slot) continue;
      const std::uint8_t line[] = {test::kOddish, test::kGloom, test::kVileplume};
      EXPECT_EQ(saved[party.creature + 1], line[kStages[i] - 1]) << i;
      if (party.type != 1 && party.type != 3) continue;
      ASSERT_GE(kStages[i], 2);  // Every party that sets moves is 32 or more.
      const std::size_t first_move = party.creature + (party.type == 1 ? 2 : 3);
      EXPECT_EQ(Bytes(saved.begin() + static_cast<std::ptrdiff_t>(first_move),
                      saved.begin() + static_cast<std::ptrdiff_t>(first_move + 4)),
                (Bytes{0x47, 0x00, 0x00, 0x00}))
          << i;
      ++checked;
    }
    EXPECT_GT(checked, 0);
  }
}

TEST_F(RivalSaveTest, ASaveReadsNoMoreThanItsLoadAndChecksWhatItReads) {
  // Scripts and the rival's tables moved, so that the load searches.
  Bytes moved = test::PatternBytes(test::kImageSize);
  test::PutLab(moved, Engine::kGoldSilver, 0x1A0000, test::kShippedStarters);
  const test::LaidLab lab = test::LayLab(test::EnglishLab(Engine::kGoldSilver), 0x1A0000);
  const test::PlacedRival placed = test::SetRivalTables(moved, {0x140011, 70, 0x1C5555});
  test::WriteFile(path_, moved);
  std::uint64_t before = test::BytesReadByProcess();
  const StarterPlaces places = InspectImage(path_).places;
  const std::uint64_t load = test::BytesReadByProcess() - before;
  ASSERT_TRUE(places.rival.found);
  before = test::BytesReadByProcess();
  test::SaveStarters(path_, WithBall(0, "83"), places, kWithRival);
  const std::uint64_t save = test::BytesReadByProcess() - before;
  EXPECT_LE(save, load);
  EXPECT_LT(save, std::uint64_t{64} << 10);  // The scripts, the rival's tables and their bank.

  // Where the English releases keep everything, the load reads of the
  // rival's banks only his classes and the evolutions, and the save no more.
  Bytes english = test::PatternBytes(test::kImageSize);
  test::PutLab(english, Engine::kGoldSilver, test::kGoldSilverScripts[0], test::kShippedStarters);
  test::SetRivalTables(english, test::kGoldSilverRival);
  test::SetNameTable(english, 0x1B0B74);
  test::SetSamplePictures(english, Engine::kGoldSilver, test::EnglishPlaces(Engine::kGoldSilver));
  const std::uint64_t pointers = test::FactsOf(test::ItemTable::kGoldEnglish).name_pointers;
  test::SetItemNames(english, test::ItemTable::kGoldEnglish, 0x1B0000, pointers);
  test::WriteFile(path_, english);
  before = test::BytesReadByProcess();
  const StarterPlaces english_places = InspectImage(path_).places;
  const std::uint64_t english_load = test::BytesReadByProcess() - before;
  ASSERT_TRUE(english_places.rival.found);
  before = test::BytesReadByProcess();
  test::SaveStarters(path_, WithBall(0, "83"), english_places, kWithRival);
  EXPECT_LE(test::BytesReadByProcess() - before, english_load);
  EXPECT_LT(english_load, std::uint64_t{48} << 10);

  // Any of what it relied on changed since the load stops it: an operand
  // of a script, a level in a party the save leaves alone, an evolution.
  struct Change {
    const char* name;
    std::uint64_t at;
    const char* message;
  } changes[] = {
      {"a script's event number", 0x1A0042 + 1, "its starters may no longer be"},
      // What the scripts lead to: a branch, and the continuation they share.
      {"a branch's text", lab.at.at("DidntChooseStarterScript") + 1,
       "its starters may no longer be"},
      {"the shared continuation", lab.at.at("ElmDirectionsScript") + 1,
       "its starters may no longer be"},
      {"a level", placed.parties[0].creature, "the rival's team may no longer be"},
      {"an evolution", EvolutionEntry(moved, 0x1C5555, 0x9B), "the rival's team may no longer be"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    Bytes changed = moved;
    changed[c.at] ^= 0x01;
    test::WriteFile(path_, changed);
    const std::string message =
        ErrorOf([&] { test::SaveStarters(path_, WithBall(0, "83"), places, kWithRival); });
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_EQ(test::ReadFile(path_), changed);
  }
}

TEST_F(RivalSaveTest, ARivalEvolvingInOtherBattlesKeepsHisStages) {
  // A hack whose rival still has Chikorita in his fourth battle, where the
  // English releases give him Bayleef.
  Bytes hack = original_;
  const test::PlacedParty& fourth = placed_.parties[3];
  ASSERT_EQ(kBalls[3], 2u);
  ASSERT_EQ(hack[fourth.creature + 1], 0x99);
  hack[fourth.creature + 1] = 0x98;
  test::WriteFile(path_, hack);
  const StarterPlaces places = InspectImage(path_).places;
  ASSERT_TRUE(places.rival.found);
  EXPECT_EQ(places.rival.parties[3].stage, 1);
  EXPECT_EQ(places.rival.parties[6].stage, 2);
  // With the starters as they are, nothing to write, his Chikorita kept.
  EXPECT_EQ(test::SaveStarters(path_, WithBall(2, "98"), places, kWithRival), 0u);
  EXPECT_EQ(test::ReadFile(path_), hack);
  // With Oddish in the ball, Oddish there, and Gloom where he had Bayleef.
  test::SaveStarters(path_, WithBall(2, "2B"), places, kWithRival);
  const Bytes saved = test::ReadFile(path_);
  EXPECT_EQ(saved[fourth.creature + 1], test::kOddish);
  EXPECT_EQ(saved[placed_.parties[6].creature + 1], test::kGloom);
}

TEST_F(RivalSaveTest, EachPartyGetsItsStageByTheFirstListedEvolution) {
  struct Case {
    const char* name;
    std::string ball;
    std::uint8_t by_stage[3];
  } cases[] = {
      {"a line of three", "2B", {test::kOddish, test::kGloom, test::kVileplume}},
      {"branching: the first listed", "2C", {test::kGloom, test::kVileplume, test::kVileplume}},
      {"already at stage 2", "9C", {test::kQuilava, test::kTyphlosion, test::kTyphlosion}},
      {"does not evolve", "83", {test::kLapras, test::kLapras, test::kLapras}},
      {"five ways: the first", "85", {0x85, 0x86, 0x86}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(path_, original_);
    test::SaveStarters(path_, WithBall(1, c.ball), InspectImage(path_).places, kWithRival);
    const Bytes saved = test::ReadFile(path_);
    for (std::size_t i = 0; i < kRivalParties; ++i) {
      SCOPED_TRACE(i);
      const std::uint8_t expected =
          kBalls[i] == 1 ? c.by_stage[kStages[i] - 1] : placed_.parties[i].species;
      EXPECT_EQ(saved[placed_.parties[i].creature + 1], expected);
      EXPECT_EQ(saved[placed_.parties[i].creature], placed_.parties[i].level);
    }
  }
}

TEST_F(RivalSaveTest, ABallHoldingNoCreatureLeavesItsPartiesAsTheyWere) {
  // The egg is the one number of no creature a ball may be given.
  test::WriteFile(path_, original_);
  const StarterTexts texts = WithBall(1, "FD");
  test::SaveStarters(path_, texts, InspectImage(path_).places, kWithRival);
  EXPECT_EQ(test::ReadFile(path_), SavedWithoutRival(texts));
  EXPECT_EQ(
      RivalLeftAsItWas(ParseStarterTexts(texts, kByteSpecies, ItemNames()), StarterPlaces{}),
      "Pokémon #2 (FD) holds no creature the rival can take, so his battles with that ball were "
      "left as they were.");
  EXPECT_EQ(RivalLeftAsItWas(ParseStarterTexts(WithBall(0, "9B"), kByteSpecies, ItemNames()),
                             StarterPlaces{}),
            "");
  // Numbers of none that an image already holds, and keeps.
  std::array<StarterSlot, kSlotCount> two{};
  two[0].species = 0xFC;
  two[1].species = 0x9E;
  two[2].species = 0xFE;
  EXPECT_EQ(RivalLeftAsItWas(two, StarterPlaces{}),
            "Pokémon #1 (FC) and Pokémon #3 (FE) hold no creature the rival can take, so his "
            "battles with those balls were left as they were.");
}

TEST_F(RivalSaveTest, IsRefusedWhenTheTeamWasNotFoundOrHasMoved) {
  struct Case {
    const char* name;
    std::function<void(Bytes&)> change;  // Made after the load.
    const char* message;
  } cases[] = {
      {"not found", nullptr, "Tavirn did not find the rival's team in"},
      {"a class table moved", [this](Bytes& b) { b[placed_.class_pointers[9]] += 1; },
       "has changed since it was loaded, so the rival's team may no longer be where Tavirn "
       "found it"},
      {"a party's level changed", [this](Bytes& b) { b[placed_.parties[4].creature] += 1; },
       "has changed since it was loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = original_;
    if (!c.change) image[placed_.parties[0].type_byte] = 9;  // The table no longer fits.
    test::WriteFile(path_, image);
    const StarterPlaces places = InspectImage(path_).places;
    if (c.change) c.change(image);
    test::WriteFile(path_, image);
    const std::string message =
        ErrorOf([&] { test::SaveStarters(path_, WithBall(0, "83"), places, kWithRival); });
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
    EXPECT_NE(message.find("Nothing was saved"), std::string::npos) << message;
    EXPECT_EQ(test::ReadFile(path_), image);
    // A save that leaves the rival alone does not care.
    const std::size_t written = test::SaveStarters(path_, WithBall(0, "83"), places);
    EXPECT_EQ(written, test::ChangedOffsets(image, test::ReadFile(path_)).size());
    EXPECT_NE(test::ReadFile(path_), image);
  }
}

TEST_F(RivalSaveTest, HacksRivalsGoThereAndBackByteForByte) {
  // Pikachu, Bulbasaur and Eevee, whose lines are shorter or branch (the
  // first hack's Eevee lists its new species first), then the starters
  // again: his parties hold no moves of their own, so the image comes back.
  const SaveOptions both{.update_lab = true, .update_rival = true};
  for (test::RivalHackImage (*make)() : {test::ExtendedSpeciesHack, test::MovesToRelearnHack}) {
    const test::RivalHackImage hack = make();
    test::WriteFile(path_, hack.bytes);
    const StarterPlaces places = InspectImage(path_).places;
    ASSERT_TRUE(places.rival.found);
    test::SaveStarters(path_, {{{{"19", "5"}, {"1", "5"}, {"85", "5"}}}}, places, both);
    const Bytes changed = test::ReadFile(path_);
    EXPECT_NE(changed, hack.bytes);
    // Eevee's parties after the first battle take its first-listed line.
    const std::uint8_t evolved = make == test::ExtendedSpeciesHack ? 0xFC : 0x86;
    EXPECT_EQ(changed[hack.placed.parties[3].creature + 1], evolved);
    EXPECT_EQ(changed[hack.placed.parties[18].creature + 1], evolved);
    test::SaveStarters(path_, WithBall(0, "9B"), InspectImage(path_).places, both);
    EXPECT_EQ(test::ReadFile(path_), hack.bytes);
  }
}

// Where his tables were found by searching, his own parties confirm them,
// not the balls: starters changed without him leave him found, so he can
// be given them later, and all can be changed back with him.
TEST_F(RivalSaveTest, StartersChangedWithoutHimLeaveHisSearchedTeamFound) {
  Bytes moved = test::GoldImageBytes(test::kShippedStarters);
  const test::PlacedRival moved_placed = test::SetRivalTables(moved, {0x38123, 66, 0x40301});
  const test::RivalHackImage extended = test::ExtendedSpeciesHack();
  const test::RivalHackImage relearn = test::MovesToRelearnHack();
  struct Case {
    const char* name;
    const Bytes& image;
    const test::PlacedRival& placed;
    bool moves;  // His parties hold moves of their own, which his change rewrites.
  } cases[] = {{"moved", moved, moved_placed, true},
               {"a 252nd species", extended.bytes, extended.placed, false},
               {"moves to relearn", relearn.bytes, relearn.placed, false}};
  // Lines that a change to them and back gives back (see above), with the
  // levels and items changed too.
  const StarterTexts others{{{{"19", "12", "92"}, {"1", "100", "0"}, {"85", "5", "AE"}}}};
  const StarterTexts back{{{{"9B", "5", "AD"}, {"9E", "5", "AD"}, {"98", "5", "AD"}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteFile(path_, c.image);
    ASSERT_TRUE(InspectImage(path_).places.rival.searched);
    test::SaveStarters(path_, others, InspectImage(path_).places);
    const StarterPlaces changed = InspectImage(path_).places;
    ASSERT_TRUE(changed.rival.found);
    test::SaveStarters(path_, others, changed, kWithRival);
    // His first battle with the first ball, now with its new creature.
    EXPECT_EQ(test::ReadFile(path_)[c.placed.parties[1].creature + 1], 0x19);
    test::SaveStarters(path_, back, InspectImage(path_).places, kWithRival);
    if (!c.moves) {
      EXPECT_EQ(test::ReadFile(path_), c.image);
    }
  }
}

TEST_F(RivalSaveTest, AHacksAddedSpeciesIsNamedAndTheRivalTakesIt) {
  const test::RivalHackImage hack = test::ExtendedSpeciesHack();
  test::WriteFile(path_, hack.bytes);
  const ImageSummary summary = InspectImage(path_);
  EXPECT_EQ(summary.names.Note(0xFC), "Sylveon");
  EXPECT_EQ(summary.pictures.creatures, 0xFC);
  const StarterTexts texts = WithBall(1, "FC");
  EXPECT_EQ(RivalLeftAsItWas(ParseStarterTexts(texts, summary.places.numbers(), ItemNames()),
                             summary.places),
            "");
  test::SaveStarters(path_, texts, summary.places, kWithRival);
  const Bytes saved = test::ReadFile(path_);
  for (std::size_t i = 0; i < kRivalParties; ++i) {
    if (kBalls[i] == 1) {
      EXPECT_EQ(saved[hack.placed.parties[i].creature + 1], 0xFC) << i;
    }
  }
  EXPECT_EQ(InspectImage(path_).starters.slots[1].species, "FC");

  // Its base stats and names count the species, whether or not his team
  // is found.
  Bytes without_rival = hack.bytes;
  for (std::uint64_t pointer : hack.placed.class_pointers) without_rival[pointer] ^= 0xFF;
  test::WriteFile(path_, without_rival);
  const ImageSummary alone = InspectImage(path_);
  ASSERT_FALSE(alone.places.rival.found);
  EXPECT_EQ(alone.names.Note(0xFC), "Sylveon");
  EXPECT_EQ(alone.names.Name(0x01), "Bulbasaur");
  EXPECT_EQ(alone.pictures.creatures, 0xFC);
  EXPECT_EQ(alone.places.numbers().last_creature, 0xFC);
}

TEST_F(RivalSaveTest, AnEvolutionOfAKindOfItsOwnIsFollowedAndOneNotKnownRefused) {
  // The first hack's Rhydon evolves by a move, 07 D0 AD: his later
  // battles get 0xAD. Given a kind no hack here has, Rhydon's line cannot
  // be followed, and a save with the rival's option writes nothing.
  test::RivalHackImage hack = test::ExtendedSpeciesHack();
  test::WriteFile(path_, hack.bytes);
  test::SaveStarters(path_, WithBall(2, "70"), InspectImage(path_).places, kWithRival);
  const Bytes saved = test::ReadFile(path_);
  EXPECT_EQ(saved[hack.placed.parties[0].creature + 1], 0x70);
  EXPECT_EQ(saved[hack.placed.parties[3].creature + 1], 0xAD);

  const std::uint64_t rhydon = EvolutionEntry(hack.bytes, hack.evolutions, 0x70);
  ASSERT_EQ(hack.bytes[rhydon], 0x07);
  hack.bytes[rhydon] = 0x06;
  test::WriteFile(path_, hack.bytes);
  const StarterPlaces places = InspectImage(path_).places;
  ASSERT_TRUE(places.rival.found);  // Rhydon lies on none of his lines.
  const std::string message =
      ErrorOf([&] { test::SaveStarters(path_, WithBall(2, "70"), places, kWithRival); });
  EXPECT_EQ(message, "Tavirn cannot tell how Rhydon (70) evolves in \"" + path_ +
                         "\": its evolution table holds a kind of evolution Tavirn does not know "
                         "there, so the rival cannot be given that line. Nothing was saved; "
                         "choose another creature for that ball, or save without the rival's "
                         "option.");
  EXPECT_EQ(test::ReadFile(path_), hack.bytes);
  // Without the option the ball takes it.
  test::SaveStarters(path_, WithBall(2, "70"), places);
  EXPECT_EQ(test::ReadFile(path_)[hack.placed.parties[0].creature + 1], 0x98);
}

TEST_F(RivalSaveTest, ALineHeCannotBeGivenRefusesTheOptionAtOnce) {
  // Bayleef's entry of a kind not known: his team cannot be changed at all.
  Bytes image = original_;
  image[EvolutionEntry(image, test::kGoldSilverRival.evolutions, 0x99)] = 0x06;
  test::WriteFile(path_, image);
  const StarterPlaces places = InspectImage(path_).places;
  EXPECT_FALSE(places.rival.found);
  const std::string message =
      ErrorOf([&] { test::SaveStarters(path_, WithBall(0, "83"), places, kWithRival); });
  EXPECT_NE(message.find("Tavirn cannot tell how Bayleef (99) evolves in"), std::string::npos)
      << message;
  EXPECT_EQ(test::ReadFile(path_), image);
}

}  // namespace
}  // namespace tavirn
