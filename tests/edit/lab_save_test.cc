// Keeping the lab's picture, cry and name in step with the starters: which
// bytes each kind of save writes, and images whose scripts differ.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "edit/image_summary.h"
#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "game/facts/engine.h"
#include "game/starters/lab_scripts.h"
#include "support/lab_listing.h"
#include "support/lab_questions.h"
#include "support/lab_texts.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

class LabScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = test::GoldImageBytes(test::kShippedStarters);
    test::WriteFile(path_, original_);
  }

  // A save of species 19, 1, FD at levels 6, 10, 100: every byte changes.
  std::size_t Save(bool update_lab) {
    StarterTexts texts{{{{"19", "6"}, {"1", "10"}, {"FD", "100"}}}};
    return test::SaveStarters(path_, texts, SaveOptions{update_lab});
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("gold.gbc");
  Bytes original_;
};

TEST_F(LabScriptsTest, OptionOffWritesExactlyTheSixStarterBytes) {
  EXPECT_EQ(Save(false), 8u);  // With the checksum's two.
  Bytes expected = original_;
  test::SetStarters(expected, {{{0x19, 6}, {0x01, 10}, {0xFD, 100}}});
  EXPECT_EQ(test::ReadFile(path_), test::WithChecksumMoved(original_, expected));
}

TEST_F(LabScriptsTest, OptionOnWritesExactlyFifteenBytes) {
  EXPECT_EQ(Save(true), 17u);
  Bytes expected = original_;
  test::PutLab(expected, Engine::kGoldSilver, test::kGoldSilverScripts[0],
               {{{0x19, 6}, {0x01, 10}, {0xFD, 100}}});
  EXPECT_EQ(test::ReadFile(path_), test::WithChecksumMoved(original_, expected));

  ImageSummary summary = InspectImage(path_);
  EXPECT_TRUE(summary.lab.found);
  EXPECT_TRUE(LabDisagreements(summary.lab).empty());
}

TEST_F(LabScriptsTest, WithoutTheScriptsTheLabIsNeverWritten) {
  // A command byte changed in one script: the starters are not found, the
  // lab is refused even when the save may write at the usual places, and
  // such a save writes the six starter bytes alone.
  for (std::uint64_t script : test::kGoldSilverScripts) {
    for (std::size_t position :
         {std::size_t{0}, std::size_t{11}, std::size_t{13}, std::size_t{15}}) {
      Bytes bytes = original_;
      bytes[script + position] ^= 0x01;
      test::WriteFile(path_, bytes);
      EXPECT_FALSE(InspectImage(path_).lab.found) << script << "+" << position;
      StarterTexts texts{{{{"19", "6"}, {"1", "10"}, {"FD", "100"}}}};
      try {
        test::SaveStarters(path_, texts, {.update_lab = true, .write_when_not_found = true});
        ADD_FAILURE() << "wrote the lab of unknown scripts at " << script << "+" << position;
      } catch (const Refusal& e) {
        EXPECT_NE(std::string(e.what()).find("Nothing was saved"), std::string::npos) << e.what();
      }
      EXPECT_EQ(test::ReadFile(path_), bytes);
      EXPECT_EQ(test::SaveStarters(path_, texts, {.write_when_not_found = true}), 8u);
    }
  }
}

TEST_F(LabScriptsTest, TheLabIsKeptInStepWhereverTheScriptsAre) {
  // Crystal at its English places, and Gold scripts moved by a hack.
  Bytes crystal = test::CrystalImageBytes(test::kShippedStarters);
  Bytes moved = test::PatternBytes(test::kImageSize);
  const auto elsewhere = test::PutLab(moved, Engine::kGoldSilver, 0x1A0000, test::kShippedStarters);
  struct Case {
    Bytes image;
    Engine engine;
    std::array<std::uint64_t, kSlotCount> scripts;
  } cases[] = {{crystal, Engine::kCrystal, test::kCrystalScripts},
               {moved, Engine::kGoldSilver, elsewhere}};
  for (const Case& c : cases) {
    test::WriteFile(path_, c.image);
    EXPECT_EQ(Save(true), 17u);
    Bytes expected = c.image;
    test::PutLab(expected, c.engine, c.scripts[0], {{{0x19, 6}, {0x01, 10}, {0xFD, 100}}});
    EXPECT_EQ(test::ReadFile(path_), test::WithChecksumMoved(c.image, expected));
    EXPECT_TRUE(LabDisagreements(InspectImage(path_).lab).empty());
  }
}

TEST_F(LabScriptsTest, DisagreementsAfterASixByteEditAreNoted) {
  Save(false);  // Slot 1 now hands over 19 while its lab still shows 9B.
  ImageSummary summary = InspectImage(path_);
  EXPECT_EQ(LabDisagreements(summary.lab),
            (std::vector<std::string>{"Slot 1: the lab shows 9B but hands over 19",
                                      "Slot 2: the lab shows 9E but hands over 1",
                                      "Slot 3: the lab shows 98 but hands over FD"}));

  // A script whose picture, cry and name disagree among themselves is no
  // pick-up script: which creature it means cannot be told.
  Bytes bytes = original_;
  bytes[test::kGoldSilverScripts[1] + test::kNameSpecies] = 0x19;  // Only the name differs.
  test::WriteFile(path_, bytes);
  EXPECT_FALSE(InspectImage(path_).places.found());
}

// The questions are among what a save relies on and what it writes with
// the lab's option; without it they are left alone.
class LabQuestionSaveTest : public LabScriptsTest {
 protected:
  void SetUp() override {
    original_ = test::GoldImageBytes(test::kShippedStarters);
    test::SetGoldLabTexts(original_);
    test::WriteFile(path_, original_);
  }
};

TEST_F(LabQuestionSaveTest, QuestionsAreWrittenWithTheOptionAndReliedOnAlways) {
  const StarterTexts pikachu{{{{"19", "5"}, {"9E", "5"}, {"98", "5"}}}};
  const StarterPlaces places = InspectImage(path_).places;
  test::SaveStarters(path_, pikachu, places, SaveOptions{false});
  const Bytes without = test::ReadFile(path_);
  EXPECT_EQ(test::ChangedBesidesChecksum(original_, without),
            (std::set<std::uint64_t>{test::kGoldSilverScripts[0] + test::kGiveSpecies}));

  test::WriteFile(path_, original_);
  test::SaveStarters(path_, pikachu, places, SaveOptions{true});
  const ImageSummary saved = InspectImage(path_);
  EXPECT_EQ(saved.lab.questions[0], "ELM: You'll take PIKACHU, the electric POKéMON?");
  // Every byte it changed is the lab's: the scripts' species, the
  // questions and one writetext address.
  for (std::uint64_t at : test::ChangedBesidesChecksum(original_, test::ReadFile(path_))) {
    const bool question = at >= test::kGoldSilverQuestions && at < test::kGoldSilverQuestions + 133;
    const bool script = at >= test::kGoldSilverScripts[0] && at < test::kGoldSilverScripts[2] + 66;
    EXPECT_TRUE(question || script) << at;
  }

  // A question changed since the load stops a save, with or without the
  // option.
  test::WriteFile(path_, original_);
  Bytes changed = original_;
  changed[test::kGoldSilverQuestions + 50] ^= 1;
  test::WriteFile(path_, changed);
  for (bool lab : {false, true}) {
    try {
      test::SaveStarters(path_, pikachu, places, SaveOptions{lab});
      ADD_FAILURE() << "saved over a changed question";
    } catch (const StarterError& e) {
      EXPECT_NE(std::string(e.what()).find("changed since"), std::string::npos) << e.what();
    }
    EXPECT_EQ(test::ReadFile(path_), changed);
  }
}

}  // namespace
}  // namespace tavirn
