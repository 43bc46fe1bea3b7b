// Keeping the lab's picture, cry and name in step with the starters: which
// bytes each kind of save writes, and images whose scripts differ.

#include "starter/lab_scripts.h"

#include <gtest/gtest.h>

#include "starter/image_summary.h"
#include "starter/starter_error.h"
#include "starter/starter_file.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

class LabScriptsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    original_ = test::GoldImageBytes({{{0x9B, 5}, {0x9E, 5}, {0x98, 5}}});
    test::WriteFile(path_, original_);
  }

  // A save of species 19, 1, FD at levels 6, 10, 100: every byte changes.
  std::size_t Save(bool update_lab) {
    StarterTexts texts{{{{"19", "6"}, {"1", "10"}, {"FD", "100"}}}};
    return SaveStarters(path_, texts, SaveOptions{update_lab});
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("gold.gbc");
  Bytes original_;
};

TEST_F(LabScriptsTest, OptionOffWritesExactlyTheSixStarterBytes) {
  EXPECT_EQ(Save(false), 6u);
  Bytes expected = original_;
  test::SetStarters(expected, {{{0x19, 6}, {0x01, 10}, {0xFD, 100}}});
  EXPECT_EQ(test::ReadFile(path_), expected);
}

TEST_F(LabScriptsTest, OptionOnWritesExactlyFifteenBytes) {
  EXPECT_EQ(Save(true), 15u);
  Bytes expected = original_;
  test::SetLabScripts(expected, {{{0x19, 6}, {0x01, 10}, {0xFD, 100}}});
  Bytes actual = test::ReadFile(path_);
  EXPECT_EQ(actual, expected);
  std::size_t changed = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) changed += actual[i] != original_[i];
  EXPECT_EQ(changed, 15u);

  ImageSummary summary = InspectImage(path_);
  EXPECT_TRUE(summary.lab.layout_holds);
  EXPECT_TRUE(LabDisagreements(summary.lab).empty());
}

TEST_F(LabScriptsTest, ScriptsLaidOutDifferentlyAreNeverWritten) {
  // Each command byte in turn, in each script, breaks the layout.
  const std::uint32_t positions[] = {kPictureCommand, kCryCommand, kCryCommand + 2, kNameCommand,
                                     kGiveCommand};
  for (std::uint32_t script : kLabScriptOffsets) {
    for (std::uint32_t position : positions) {
      Bytes bytes = original_;
      bytes[script + position] ^= 0x01;
      test::WriteFile(path_, bytes);
      EXPECT_FALSE(InspectImage(path_).lab.layout_holds) << script << "+" << position;
      try {
        Save(true);
        ADD_FAILURE() << "saved into a different layout at " << script << "+" << position;
      } catch (const StarterError& e) {
        EXPECT_NE(std::string(e.what()).find("nothing was saved"), std::string::npos);
      }
      EXPECT_EQ(test::ReadFile(path_), bytes);
      // With the option off the six starter bytes are still written.
      EXPECT_EQ(Save(false), 6u);
    }
  }
}

TEST_F(LabScriptsTest, DisagreementsAfterASixByteEditAreNoted) {
  Save(false);  // Slot 1 now hands over 19 while its lab still shows 9B.
  ImageSummary summary = InspectImage(path_);
  EXPECT_EQ(LabDisagreements(summary.lab),
            (std::vector<std::string>{"Slot 1: the lab shows 9B but hands over 19",
                                      "Slot 2: the lab shows 9E but hands over 1",
                                      "Slot 3: the lab shows 98 but hands over FD"}));

  Bytes bytes = original_;
  bytes[kLabScriptOffsets[1] + kNameCommand + 1] = 0x19;  // Only the name differs.
  test::WriteFile(path_, bytes);
  EXPECT_EQ(LabDisagreements(InspectImage(path_).lab),
            (std::vector<std::string>{"Slot 2: the lab shows 19 but hands over 9E"}));
}

}  // namespace
}  // namespace tavirn
