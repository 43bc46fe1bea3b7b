// Saving a Polished Crystal 3.2 image: species of nine bits written with the
// extension bit of every form byte that goes with them, the lab kept in step
// with Lyra's pick, numbers past the hack's refused, and only the bytes that
// change written, as for the other engines.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "edit/image_summary.h"
#include "edit/save_report.h"
#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "game/facts/rival.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "support/error_of.h"
#include "support/lab_listing.h"
#include "support/polished_image.h"
#include "support/polished_rival_image.h"
#include "support/polished_texts.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::PolishedRelease;

StarterTexts Texts(const char* s1, const char* l1, const char* s2, const char* l2, const char* s3,
                   const char* l3) {
  return StarterTexts{{{{s1, l1}, {s2, l2}, {s3, l3}}}};
}

const StarterTexts kShippedTexts = Texts("9B", "5", "9E", "5", "98", "5");

class PolishedSaveTest : public ::testing::Test {
 protected:
  // Writes `image`, loads it and saves `texts` with `options`; gives the
  // offsets that changed, the checksum's left out.
  std::set<std::uint64_t> SaveChanges(const Bytes& image, const StarterTexts& texts,
                                      const SaveOptions& options) {
    test::WriteFile(path_, image);
    const ImageSummary summary = InspectImage(path_);
    test::SaveStarters(path_, texts, summary.places, options);
    const Bytes after = test::ReadFile(path_);
    EXPECT_EQ(test::StoredChecksum(after), test::GlobalChecksum(after));
    return test::ChangedBesidesChecksum(image, after);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("polished.gbc");
};

TEST_F(PolishedSaveTest, PikachuInTheFirstBallWithTheLabChangesItsScriptAndLyrasName) {
  for (PolishedRelease release : {PolishedRelease::kEnglish, PolishedRelease::kSpanish}) {
    SCOPED_TRACE(static_cast<int>(release));
    const Bytes image = test::PolishedImageBytes(test::kShippedStarters, release);
    const std::uint64_t first = test::PlacesOf(release).lab;
    const std::uint64_t second = first + test::kPolishedBallsFromFirst[1];
    // The picture, the cry and the hand-over of the first ball's script,
    // and the creature Lyra names in the second's, where she takes it.
    EXPECT_EQ(
        SaveChanges(image, Texts("19", "5", "9E", "5", "98", "5"), {true, false, false}),
        (std::set<std::uint64_t>{first + test::kPolishedPicture, first + test::kPolishedCry,
                                 first + test::kPolishedGive, second + test::kPolishedLyrasName}));
    const Bytes saved = test::ReadFile(path_);
    for (std::uint64_t at : {first + test::kPolishedPicture, first + test::kPolishedCry,
                             first + test::kPolishedGive, second + test::kPolishedLyrasName}) {
      EXPECT_EQ(saved[at], 0x19);
    }
    // Without the lab, only the hand-over.
    EXPECT_EQ(SaveChanges(image, Texts("19", "5", "9E", "5", "98", "5"), {}),
              std::set<std::uint64_t>{first + test::kPolishedGive});
  }
}

TEST_F(PolishedSaveTest, TheExtensionBitGoesWithEverySpeciesPastAByteAndBack) {
  const Bytes image = test::PolishedImageBytes(test::kShippedStarters, PolishedRelease::kGerman);
  test::WriteFile(path_, image);
  const ImageSummary summary = InspectImage(path_);
  test::SaveStarters(path_, Texts("9B", "5", "123", "50", "98", "5"), summary.places, {true});
  // As the lab is laid with those starters: every species operand of the
  // second ball and Lyra's name of it, with their form bytes.
  const Bytes expected =
      test::PolishedImageBytes({{{0x9B, 5}, {0x123, 50}, {0x98, 5}}}, PolishedRelease::kGerman);
  EXPECT_EQ(test::ReadFile(path_), expected);
  const ImageSummary changed = InspectImage(path_);
  EXPECT_EQ(changed.starters, test::Holding(Texts("9B", "5", "123", "50", "98", "5"), "44"));
  EXPECT_TRUE(LabDisagreements(changed.lab).empty());
  // Back below 0x100: the bit cleared, the rest of each form byte kept.
  test::SaveStarters(path_, kShippedTexts, changed.places, {true});
  EXPECT_EQ(test::ReadFile(path_), image);
}

// The eggs of the starters the player did not take, as each release lays
// them: Lyra's at the Day-Care, the rival's in the Dragon's Den.
void PutEggs(Bytes& image, std::uint64_t at, std::array<std::uint8_t, 3> species) {
  test::PutBytes(image, at,
                 test::HexBytes("33 1d 00 d3 0a 33 1e 00 d3 0a 30 00 41 d0 08 30 00 41 d0 03 30 00 "
                                "41"));
  image[at + 11] = species[0];
  image[at + 16] = species[1];
  image[at + 21] = species[2];
}

TEST_F(PolishedSaveTest, TheEggsFollowTheBallsWithTheLabAndBack) {
  struct Case {
    PolishedRelease release;
    std::uint64_t day_care, dragons_den;
  } cases[] = {{PolishedRelease::kEnglish, 0x043C95, 0x08A5F9},
               {PolishedRelease::kSpanish, 0x06F17E, 0x085EE1},
               {PolishedRelease::kGerman, 0x07B8A8, 0x042930}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.release));
    Bytes image = test::PolishedImageBytes(test::kShippedStarters, c.release);
    PutEggs(image, c.day_care, {0x98, 0x9B, 0x9E});
    PutEggs(image, c.dragons_den, {0x9E, 0x98, 0x9B});
    test::SetChecksum(image);
    // Without the lab's option the eggs stay.
    EXPECT_EQ(
        SaveChanges(image, Texts("19", "5", "9E", "5", "98", "5"), {false}).count(c.day_care + 16),
        0u);
    // With it, each names the new creature of its ball, the ninth bit of a
    // species past a byte in its form byte, the egg bit kept.
    const std::set<std::uint64_t> changed =
        SaveChanges(image, Texts("19", "5", "123", "5", "98", "5"), {true});
    const Bytes after = test::ReadFile(path_);
    EXPECT_EQ(after[c.day_care + 16], 0x19);
    EXPECT_EQ(after[c.dragons_den + 21], 0x19);
    EXPECT_EQ(after[c.day_care + 21], 0x23);
    EXPECT_EQ(after[c.day_care + 22], 0x61);
    EXPECT_EQ(after[c.dragons_den + 11], 0x23);
    EXPECT_EQ(after[c.dragons_den + 12], 0x61);
    EXPECT_EQ(after[c.day_care + 11], 0x98);
    EXPECT_TRUE(changed.count(c.dragons_den + 12));
    // And back: every byte as it was.
    test::SaveStarters(path_, kShippedTexts, InspectImage(path_).places, {true});
    EXPECT_EQ(test::ChangedOffsets(image, test::ReadFile(path_)), std::vector<std::size_t>{});
  }
}

// The lab's questions as the English release keeps them: the decoding
// tree in bank 0, the type names with their letter groups, the base stats
// with the types at +6, and the three questions in bank 0x29.
void PutPolishedQuestions(Bytes& image) {
  test::PutBytes(image, 0x3D6B, test::PolishedTreeBytes());
  const std::vector<Bytes> names = {
      test::HexBytes("8d 17 ac a0 ab"),  // "N" "or" "mal"
      test::PolishedLetters("Fighting", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Flying", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Poison", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Ground", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Rock", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Bug", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Ghost", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Steel", tavirn::PolishedRelease::kEnglish),
      test::HexBytes("85 a8 26"),  // "F" "i" "re"
      test::PolishedLetters("Water", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Grass", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Electric", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Psychic", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Ice", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Dragon", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Dark", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("Fairy", tavirn::PolishedRelease::kEnglish),
      test::PolishedLetters("???", tavirn::PolishedRelease::kEnglish)};
  std::uint64_t name_at = 0x05097A + names.size();
  for (std::size_t i = 0; i < names.size(); ++i) {
    image[0x05097A + i] = static_cast<std::uint8_t>(name_at - (0x05097A + i));
    test::PutBytes(image, name_at, names[i]);
    image[name_at + names[i].size()] = 0x53;
    name_at += names[i].size() + 1;
  }
  // Cyndaquil, Totodile, Chikorita and Pikachu: Fire, Water, Grass, Electric.
  for (const auto& [species, type] :
       std::map<Species, std::uint8_t>{{0x9B, 9}, {0x9E, 10}, {0x98, 11}, {0x19, 12}}) {
    image[0x020856 + (species - 1u) * 34 + 6] = type;
    image[0x020856 + (species - 1u) * 34 + 7] = type;
  }
  std::uint64_t at = 0x0A4FF8;
  for (const std::string& text : test::PolishedQuestionTexts(tavirn::PolishedRelease::kEnglish)) {
    const Bytes question = test::PolishedText(text, tavirn::PolishedRelease::kEnglish);
    test::PutBytes(image, at, question);
    at += question.size();
  }
}

TEST_F(PolishedSaveTest, TheQuestionOfTheBallNamesItsNewCreatureInTheHacksCodes) {
  Bytes image = test::PolishedImageBytes(test::kShippedStarters);
  PutPolishedQuestions(image);
  test::SetChecksum(image);
  test::WriteFile(path_, image);
  const ImageSummary summary = InspectImage(path_);
  EXPECT_EQ(summary.lab.questions[0], "Elm: You'll take Cyndaquil, the fire POKémon?");
  test::SaveStarters(path_, Texts("19", "5", "9E", "5", "98", "5"), summary.places, {true});
  // The release's own bytes of that question, where Cyndaquil's stood.
  const Bytes after = test::ReadFile(path_);
  EXPECT_EQ(Bytes(after.begin() + 0x0A4FF8, after.begin() + 0x0A4FF8 + 29),
            test::HexBytes("84 5D 8E 65 D6 69 93 C3 51 74 99 42 CB 9D CA 96 E0 EA 5D 60 5C 11 16 "
                           "D7 3B 6B 50 D5 B0"));
  EXPECT_EQ(InspectImage(path_).lab.questions[0],
            "Elm: You'll take Pikachu, the electric POKémon?");
  test::SaveStarters(path_, kShippedTexts, InspectImage(path_).places, {true});
  EXPECT_EQ(test::ReadFile(path_), image);
}

TEST_F(PolishedSaveTest, NumbersTheHackDoesNotTakeAreRefusedAndNothingIsWritten) {
  const Bytes image = test::PolishedImageBytes(test::kShippedStarters);
  test::WriteFile(path_, image);
  const ImageSummary summary = InspectImage(path_);
  for (const char* species : {"0", "100", "124", "1FF", "0FF", "9b"}) {
    SCOPED_TRACE(species);
    const std::string message = test::ErrorOf([&] {
      test::SaveStarters(path_, Texts(species, "5", "9E", "5", "98", "5"), summary.places, {});
    });
    EXPECT_NE(message.find("from 1 to 123 but 100"), std::string::npos) << message;
    EXPECT_EQ(test::ReadFile(path_), image);
  }
  // Gold, Silver and Crystal take no third digit.
  const std::string gold = test::ErrorOf([&] {
    ParseStarterTexts(Texts("101", "5", "9E", "5", "98", "5"), kByteSpecies, ItemNames());
  });
  EXPECT_NE(gold.find("from 1 to FF"), std::string::npos) << gold;
}

TEST_F(PolishedSaveTest, AFormByteChangedSinceTheLoadIsRefused) {
  const Bytes image = test::PolishedImageBytes(test::kShippedStarters);
  test::WriteFile(path_, image);
  const ImageSummary summary = InspectImage(path_);
  Bytes changed = image;
  changed[summary.places.scripts[2] + test::kPolishedGive + 1] = 0x21;
  test::WriteFile(path_, changed);
  EXPECT_THROW(
      test::SaveStarters(path_, Texts("19", "5", "9E", "5", "98", "5"), summary.places, {true}),
      StarterError);
  EXPECT_EQ(test::ReadFile(path_), changed);
}

TEST_F(PolishedSaveTest, WithoutHisTeamTheRivalIsRefused) {
  const Bytes image = test::PolishedImageBytes(test::kShippedStarters);
  test::WriteFile(path_, image);
  const ImageSummary summary = InspectImage(path_);
  const StarterTexts texts = Texts("101", "9", "9E", "5", "19", "5");
  const std::string message = test::ErrorOf([&] {
    test::SaveStarters(path_, texts, summary.places, {false, true});
  });
  EXPECT_NE(message.find("rival's team"), std::string::npos) << message;
  EXPECT_EQ(test::ReadFile(path_), image);
}

TEST_F(PolishedSaveTest, TheRivalAndLyraFollowTheNewStartersAndBackAgain) {
  for (PolishedRelease release : {PolishedRelease::kEnglish, PolishedRelease::kGerman}) {
    SCOPED_TRACE(static_cast<int>(release));
    const Bytes image = test::PolishedImageWithRival(test::kShippedStarters, release);
    test::WriteFile(path_, image);
    const SaveOptions both{true, true, false};
    // Unchanged: nothing written.
    EXPECT_EQ(test::SaveStarters(path_, kShippedTexts, InspectImage(path_).places, both), 0u);
    // Pikachu, Bulbasaur and Eevee: each of his parties and Lyra's takes
    // the new creature at its stage, with its form byte and, where the
    // party sets moves, the moves of its level.
    const StarterTexts changed = Texts("19", "5", "1", "5", "85", "5");
    test::SaveStarters(path_, changed, InspectImage(path_).places, both);
    const Bytes expected =
        test::PolishedImageWithRival({{{0x19, 5}, {0x01, 5}, {0x85, 5}}}, release);
    EXPECT_EQ(test::ChangedOffsets(expected, test::ReadFile(path_)), std::vector<std::size_t>{});
    // Raichu stands where Typhlosion stood, and gives him back.
    test::SaveStarters(path_, kShippedTexts, InspectImage(path_).places, both);
    EXPECT_EQ(test::ChangedOffsets(image, test::ReadFile(path_)), std::vector<std::size_t>{});
  }
}

TEST_F(PolishedSaveTest, ASpeciesPastAByteTakesItsBitInTheRivalsFormBytes) {
  test::PolishedRival laid;
  const Bytes image =
      test::PolishedImageWithRival(test::kShippedStarters, PolishedRelease::kEnglish, &laid);
  test::WriteFile(path_, image);
  const ImageSummary summary = InspectImage(path_);
  // Misdreavus in the second ball: Mismagius, 0x101, where he evolves it.
  test::SaveStarters(path_, Texts("9B", "5", "C8", "5", "98", "5"), summary.places, {false, true});
  const Bytes saved = test::ReadFile(path_);
  for (std::size_t i = 2; i < kRivalParties; i += 3) {
    SCOPED_TRACE(i);
    const std::uint64_t at = laid.rival[i].starter;
    const bool evolved = i >= 3;
    EXPECT_EQ(saved[at], evolved ? 0x01 : 0xC8);
    EXPECT_EQ(saved[at + 1], evolved ? 0x20 : 0x00);
  }
  // The ball's new creature in Lyra's party where she takes the second ball.
  EXPECT_EQ(saved[laid.lyra[2].starter], 0xC8);
  const std::string report = SaveReport("polished.gbc", 1, {false, true},
                                        ParseStarterTexts(Texts("9B", "5", "C8", "5", "98", "5"),
                                                          kPolishedSpecies, ItemNames()),
                                        summary.places)
                                 .For(Audience::kWindow);
  EXPECT_NE(report.find("her later battles were left as they were"), std::string::npos) << report;
}

}  // namespace
}  // namespace tavirn
