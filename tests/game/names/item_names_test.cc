// The item names an image holds: the four tables the listing gives, byte
// for byte, parsed to their names; found where the name pointers lead or,
// moved, by their shape; never where a string does not decode or two
// tables fit.

#include "game/names/item_names.h"

#include <gtest/gtest.h>

#include "game/facts/items.h"
#include "support/item_image.h"
#include "support/sha1.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;
using test::ItemTable;

constexpr ItemTable kTables[] = {ItemTable::kGoldEnglish, ItemTable::kCrystalEnglish,
                                 ItemTable::kGoldJapanese, ItemTable::kPolished};

TEST(ItemNames, TheListingHoldsTheGamesOwnBytes) {
  for (ItemTable table : kTables) {
    const Bytes bytes = test::ItemNameTableBytes(table);
    EXPECT_EQ(bytes.size(), test::FactsOf(table).length);
    EXPECT_EQ(test::Sha1(bytes), test::FactsOf(table).sha1);
  }
}

TEST(ItemNames, EachTableGivesItsNamesByItemNumber) {
  struct Case {
    ItemTable table;
    bool kana;
    bool polished;
    std::uint8_t item;
    std::string name;
  } cases[] = {
      {ItemTable::kGoldEnglish, false, false, 0xAD, "BERRY"},
      {ItemTable::kGoldEnglish, false, false, 0x05, "POK\u00e9 BALL"},  // 0x54 prints "POKé".
      {ItemTable::kGoldEnglish, false, false, 0x00, "?"},  // Item 0 reaches the last string.
      {ItemTable::kCrystalEnglish, false, false, 0x46, "CLEAR BELL"},
      {ItemTable::kGoldJapanese, true, false, 0xAD, "きのみ"},
      {ItemTable::kGoldJapanese, true, false, 0x01, "マスターボール"},
      {ItemTable::kPolished, false, true, 0x44, "Oran Berry"},
      {ItemTable::kPolished, false, true, 0x01, "Pok\u00e9 Ball"},
      {ItemTable::kPolished, false, true, 0x8E, "King's Rock"},  // C5 is the pair "'s".
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<ItemNameTable> parsed =
        ParseItemNames(test::ItemNameTableBytes(c.table), c.kana, c.polished);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->names[c.item], c.name);
  }
  // Every string as the listing names it, but where the listing writes the
  // byte of "POKé" as #.
  const std::optional<ItemNameTable> gold =
      ParseItemNames(test::ItemNameTableBytes(ItemTable::kGoldEnglish), false, false);
  for (std::size_t k = 0; k < 255; ++k) {
    std::string listed = test::ListedItemName(ItemTable::kGoldEnglish, k);
    if (listed.starts_with("# ")) listed.replace(0, 1, "POK\u00e9");
    EXPECT_EQ(gold->names[k + 1], listed) << k;
  }
}

class ItemNamesTest : public ::testing::Test {
 protected:
  std::optional<ItemNameTable> Find(const Bytes& bytes, bool polished = false) {
    test::WriteFile(path_, bytes);
    ImageFile image(path_, ImageFile::Mode::kRead);
    SearchWindow window(image);
    return FindItemNames(image, window, ReadCartridgeHeader(image), polished);
  }

  test::TempDir dir_;
  std::string path_ = dir_.File("items.gbc");
};

TEST_F(ItemNamesTest, TablesAreFoundWhereTheNamePointersLead) {
  struct Case {
    const char* name;
    ItemTable table;
    const char* title;
    const char* code;
  } cases[] = {{"English Gold", ItemTable::kGoldEnglish, "POKEMON_GLD", "AAUE"},
               {"English Crystal", ItemTable::kCrystalEnglish, "PM_CRYSTAL", "BYTE"},
               {"Japanese Gold", ItemTable::kGoldJapanese, "POKEMON_GLD", "AAUJ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = test::PatternBytes(test::kImageSize);
    test::SetHeader(bytes, c.title, c.code);
    test::SetItemNames(bytes, c.table);
    const std::optional<ItemNameTable> found = Find(bytes);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->offset, test::FactsOf(c.table).at);
    EXPECT_FALSE(found->searched);
  }
  Bytes polished = test::PatternBytes(test::kImageSize);
  test::SetItemNames(polished, ItemTable::kPolished);
  const std::optional<ItemNameTable> found = Find(polished, true);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->names[kOranBerry], "Oran Berry");
}

TEST_F(ItemNamesTest, AMovedTableIsFoundByItsShapeAndNeverOneThatLies) {
  // A hack put the table elsewhere and no longer points to it.
  Bytes moved = test::PatternBytes(test::kImageSize);
  test::SetHeader(moved, "POKEMON_GLD", "AAUE");
  test::SetItemNames(moved, ItemTable::kGoldEnglish, 0x1A4123, 0x35EE);
  moved[0x35EE + 9] = 0x00;
  const std::optional<ItemNameTable> found = Find(moved);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->offset, 0x1A4123u);
  EXPECT_TRUE(found->searched);
  EXPECT_EQ(found->names[kBerry], "BERRY");

  Bytes twice = moved;
  test::SetItemNames(twice, ItemTable::kGoldEnglish, 0x1B4000, 0x35EE);
  twice[0x35EE + 9] = 0x00;
  EXPECT_FALSE(Find(twice).has_value());

  // A string with a byte of no letter: never a wrong name, where the
  // pointers lead or elsewhere.
  for (bool pointed : {true, false}) {
    SCOPED_TRACE(pointed);
    Bytes damaged = test::PatternBytes(test::kImageSize);
    test::SetHeader(damaged, "POKEMON_GLD", "AAUE");
    test::SetItemNames(damaged, ItemTable::kGoldEnglish);
    if (!pointed) damaged[0x35EE + 9] = 0x00;
    damaged[0x1B0000 + 0x40] = 0x01;
    EXPECT_FALSE(Find(damaged).has_value());
  }
}

// A hack that numbers its items otherwise gives real names to the numbers
// the releases leave to their placeholder; the table keeps its shape, the
// "?" that item 0 reaches, without which no table is taken.
TEST_F(ItemNamesTest, AHacksOwnNumberingIsTakenAndATableWithoutItsShapeIsNot) {
  const Bytes english = test::ItemNameTableBytes(ItemTable::kCrystalEnglish);
  struct Case {
    const char* name;
    Bytes table;
    bool taken;
    bool renumbered;
  } cases[] = {
      {"the release's", english, true, false},
      {"renumbered",
       test::WithItemStrings(
           english,
           {{0x19, "DOME FOSSIL"}, {0x2D, "MAX REPEL"}, {0x32, "X ATTACK"}, {0x9E, "BERRY"}}),
       true, true},
      {"no last question mark", test::WithItemStrings(english, {{0x00, "BERRY"}}), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool pointed : {true, false}) {
      SCOPED_TRACE(pointed);
      Bytes bytes = test::PatternBytes(test::kImageSize);
      test::SetHeader(bytes, "PM_CRYSTAL", "BYTE");
      std::copy(c.table.begin(), c.table.end(), bytes.begin() + 0x1C8000);
      test::SetItemNames(bytes, ItemTable::kCrystalEnglish);
      std::copy(c.table.begin(), c.table.end(), bytes.begin() + 0x1C8000);
      if (!pointed) bytes[0x33AB + 9] = 0x00;
      const std::optional<ItemNameTable> found = Find(bytes);
      ASSERT_EQ(found.has_value(), c.taken);
      if (!found) continue;
      EXPECT_EQ(found->renumbered, c.renumbered);
      EXPECT_EQ(found->names[0x9E], c.renumbered ? "BERRY" : "FLOWER MAIL");
    }
  }
}

}  // namespace
}  // namespace tavirn
