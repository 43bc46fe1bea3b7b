// Saving the held item: the one byte after the level in Gold, Silver and
// Crystal, after the form byte and the level in Polished Crystal, at the
// slot table's places when the scripts are not found; the same in a patch;
// nothing written for an item the game would mishandle.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "edit/image_summary.h"
#include "edit/starter_file.h"
#include "edit/starter_save.h"
#include "game/facts/slots.h"
#include "support/error_of.h"
#include "support/item_image.h"
#include "support/lab_listing.h"
#include "support/polished_image.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

// Lays an image in a temporary file, saves new item texts into it and compares the result with the
// bytes it started from. Except where the scripts are not found, InspectImage has to run before
// the save, which is given the places that load found. Offsets are compared as well as values, so
// a right value in the wrong place still fails. Refusals are checked by their message and by the
// file staying as it was.
StarterTexts WithItems(const char* i1, const char* i2, const char* i3) {
  // These species and levels are the ones the images are built with, so a save can change nothing
  // but the items and the checksum.
  return StarterTexts{{{{"9B", "5", i1}, {"9E", "5", i2}, {"98", "5", i3}}}};
}

// The offsets `after` changed, but for the checksum's, which must be right.
std::set<std::uint64_t> Changed(const Bytes& before, const Bytes& after) {
  EXPECT_EQ(test::StoredChecksum(after), test::GlobalChecksum(after));
  return test::ChangedBesidesChecksum(before, after);
}

class ItemSaveTest : public ::testing::Test {
 protected:
  // Declared before path_, whose initialiser uses it; members are initialised in the order they
  // are declared.
  test::TempDir dir_;
  std::string path_ = dir_.File("image.gbc");
};

TEST_F(ItemSaveTest, EachEngineWritesTheItemWhereItsHandOverHoldsIt) {
  struct Case {
    const char* name;
    Bytes image;
    std::array<std::uint64_t, kSlotCount> items;
    const char* shipped;
  } cases[] = {
      {"Gold",
       test::GoldImageBytes(test::kShippedStarters),
       {test::kGoldSilverScripts[0] + test::kGiveItem,
        test::kGoldSilverScripts[1] + test::kGiveItem,
        test::kGoldSilverScripts[2] + test::kGiveItem},
       "AD"},
      // The places the item listing gives.
      {"Crystal",
       test::CrystalImageBytes(test::kShippedStarters),
       {0x078CA5, 0x078CE7, 0x078D23},
       "AD"},
      {"Polished Crystal",
       test::PolishedImageBytes(test::kShippedStarters),
       {test::PlacesOf(test::PolishedRelease::kEnglish).lab + test::kPolishedItem,
        test::PlacesOf(test::PolishedRelease::kEnglish).lab + test::kPolishedBallsFromFirst[1] +
            test::kPolishedItem,
        test::PlacesOf(test::PolishedRelease::kEnglish).lab + test::kPolishedBallsFromFirst[2] +
            test::kPolishedItem},
       "44"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::SetChecksum(c.image);  // Right before, so it must stay right.
    test::WriteFile(path_, c.image);
    const ImageSummary summary = InspectImage(path_);
    for (std::size_t slot = 0; slot < kSlotCount; ++slot) {
      EXPECT_EQ(summary.starters.slots[slot].item, c.shipped) << slot;
    }
    // Leftovers in the first ball, nothing in the third: those two bytes.
    EXPECT_GT(test::SaveStarters(path_, WithItems("92", c.shipped, "0"), summary.places), 0u);
    const Bytes saved = test::ReadFile(path_);
    EXPECT_EQ(Changed(c.image, saved), (std::set<std::uint64_t>{c.items[0], c.items[2]}));
    EXPECT_EQ(saved[c.items[0]], 0x92);
    EXPECT_EQ(saved[c.items[2]], 0x00);
    const ImageSummary after = InspectImage(path_);
    EXPECT_EQ(after.starters.slots[0].item, "92");
    EXPECT_EQ(after.starters.slots[2].item, "0");
    // A slot given no item keeps the image's; the same items write nothing.
    StarterTexts same = after.starters;
    same.slots[1].item.reset();
    EXPECT_EQ(test::SaveStarters(path_, same, after.places), 0u);
    EXPECT_EQ(test::ReadFile(path_), saved);
  }
}

TEST_F(ItemSaveTest, WithoutTheScriptsTheItemGoesAfterTheSlotTablesLevel) {
  Bytes image = test::GoldImageBytes(test::kShippedStarters);
  image[test::kGoldSilverScripts[0]] ^= 0x01;  // The scripts are no longer found.
  test::SetChecksum(image);
  test::WriteFile(path_, image);
  ASSERT_FALSE(InspectImage(path_).places.found());
  test::SaveStarters(path_, WithItems("0", "AD", "92"), {.write_when_not_found = true});
  EXPECT_EQ(
      Changed(image, test::ReadFile(path_)),
      (std::set<std::uint64_t>{SlotTable[0].level_offset + 1, SlotTable[2].level_offset + 1}));
}

TEST_F(ItemSaveTest, AnItemTheGameWouldMishandleIsRefusedAndNothingWritten) {
  struct Case {
    std::function<Bytes()> image;
    const char* item;
    const char* says;
  } cases[] = {
      {[] { return test::GoldImageBytes(test::kShippedStarters); }, "7", "is a key item"},
      {[] { return test::GoldImageBytes(test::kShippedStarters); }, "F3", "is an HM"},
      {[] { return test::GoldImageBytes(test::kShippedStarters); }, "B5", "is mail"},
      {[] { return test::GoldImageBytes(test::kShippedStarters); }, "FF", "ends the bag's lists"},
      {[] { return test::GoldImageBytes(test::kShippedStarters); }, "100", "is no item number"},
      {[] { return test::CrystalImageBytes(test::kShippedStarters); }, "6", "names no item"},
      {[] { return test::PolishedImageBytes(test::kShippedStarters); }, "FF",
       "past Polished Crystal's items"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    const Bytes image = c.image();
    test::WriteFile(path_, image);
    const ImageSummary summary = InspectImage(path_);
    const std::string message = test::ErrorOf(
        [&] { test::SaveStarters(path_, WithItems("AD", c.item, "AD"), summary.places); });
    EXPECT_NE(message.find("Pokémon #2 held item"), std::string::npos) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
    EXPECT_EQ(test::ReadFile(path_), image);
  }
}

// A hack with items of its own, whose name table ends early: its Berry,
// 9E, is named and saved as a Berry, not taken for the releases' mail.
TEST_F(ItemSaveTest, AHacksShorterItemTableNamesItsOwnItems) {
  Bytes image = test::CrystalImageBytes(test::kShippedStarters);
  test::SetShortHackItemNames(image, test::ShortHackItemTable());
  test::WriteFile(path_, image);
  const ImageSummary summary = InspectImage(path_);
  EXPECT_EQ(summary.items.Shown(0x9E), "Berry");
  EXPECT_EQ(summary.items.KindOf(0x9E), ItemKind::kItem);
  const StarterSave save(path_, "image.gbc", summary, {.texts = WithItems("9E", "AD", "AD")});
  ASSERT_EQ(save.next(), StarterSave::Next::kReady) << save.message().For(Audience::kWindow);
  save.Write();
  EXPECT_EQ(test::ReadFile(path_)[test::kCrystalScripts[0] + test::kGiveItem], 0x9E);
}

}  // namespace
}  // namespace tavirn
