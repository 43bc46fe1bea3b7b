// The item names an image holds: the four tables the listing gives, byte
// for byte, parsed to their names; found where the name pointers lead or,
// moved, by their shape; never where a string does not decode or two
// tables fit.

#include "game/names/item_names.h"

#include <gtest/gtest.h>

#include <map>

#include "game/facts/items.h"
#include "support/item_image.h"
#include "support/polished_image.h"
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

// A Crystal hack with items of its own keeps 248 strings at 0x1C8000, the
// names' pointers at 0x33C7 giving 72 00 40: items 01 to F7, then "?" for
// F8, and code after it. Its Berry is 9E.
TEST_F(ItemNamesTest, AHacksShorterTableEndsWithItsQuestionMark) {
  struct Case {
    const char* name;
    std::size_t strings;  // Before the "?".
    bool question_mark;
    bool taken;
  } cases[] = {
      {"248 strings", 0xF7, true, true},
      {"every item below TM01 named", 0xBE, true, true},
      {"one item below TM01 without a name", 0xBD, true, false},
      {"no question mark before the code", 0xF7, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes table = test::ShortHackItemTable(c.strings);
    // Without its "?", the code follows the last item's string.
    if (!c.question_mark)
      table.erase(table.begin() + static_cast<std::ptrdiff_t>(table.size()) - 11,
                  table.begin() + static_cast<std::ptrdiff_t>(table.size()) - 9);
    Bytes bytes = test::PatternBytes(test::kImageSize);
    test::SetHeader(bytes, "PM_CRYSTAL", "BYTE");
    test::SetShortHackItemNames(bytes, table);
    const std::optional<ItemNameTable> found = Find(bytes);
    ASSERT_EQ(found.has_value(), c.taken);
    if (!found) continue;
    EXPECT_EQ(found->offset, 0x1C8000u);
    EXPECT_TRUE(found->renumbered);
    EXPECT_EQ(found->names[0x9E], "BERRY");
    EXPECT_EQ(found->names[0x01], "MASTER BALL");
    EXPECT_EQ(found->names[0], "?");
    EXPECT_EQ(found->names[c.strings + 2], "");  // Past the table.
  }
}

// Polished Crystal's table with the strings of `renamed`, by item number,
// put instead of its own, each as the game writes it with its end.
Bytes WithPolishedStrings(const std::map<std::uint8_t, Bytes>& renamed) {
  const Bytes english = test::ItemNameTableBytes(ItemTable::kPolished);
  std::vector<Bytes> strings(1);
  for (std::uint8_t byte : english) {
    strings.back().push_back(byte);
    if (byte == 0x53) strings.emplace_back();
  }
  strings.pop_back();
  for (const auto& [item, string] : renamed) strings.at(item) = string;
  Bytes bytes;
  for (const Bytes& string : strings) bytes.insert(bytes.end(), string.begin(), string.end());
  return bytes;
}

// Its Spanish and German translations: told by their name pointers at
// 0x2D3A, the German names in bank 0x17, each read in its own letters.
TEST_F(ItemNamesTest, PolishedCrystalsTranslationsAreReadInTheirOwnLetters) {
  const Bytes spanish_entry = {0x00, 0x0E, 0x08, 0x56};
  const Bytes german_entry = {0x00, 0x17, 0x00, 0x40};
  struct Case {
    const char* name;
    std::size_t entry;  // Which of the first entries is the item names'.
    Bytes pointer;      // Empty: the English release's, none there.
    std::uint64_t at;
    std::map<std::uint8_t, Bytes> renamed;
    std::map<std::uint8_t, std::string> names;
  } cases[] = {
      {"Spanish",
       3,
       spanish_entry,
       0x039608,
       {{0x44, {0x81, 0xA0, 0xB8, 0xA0, 0x7F, 0x80, 0xB1, 0xA0, 0xAD, 0xA9, 0xA0, 0x53}},
        {0x02, {0x92, 0xB4, 0xAF, 0xA4, 0xB1, 0x7F, 0x81, 0xA0, 0xAB, 0xAB, 0x53}},
        {0x60, {0x82, 0xA0, 0xB1, 0xA1, 0xCD, 0xAD, 0x53}},
        {0x61, {0x8F, 0xA8, 0xC3, 0xCD, 0xAD, 0x53}}},
       {{0x44, "Baya Aranja"},
        {0x02, "Super Ball"},
        {0x60, "Carb\u00f3n"},
        {0x61, "Pi\u00f1\u00f3n"}}},
      {"German",
       0,
       german_entry,
       0x05C000,
       {{0x44, {0x8E, 0xB1, 0xA0, 0xAD, 0xA1, 0xA4, 0xA4, 0xB1, 0xA4, 0x53}},
        {0x02, {0x92, 0xB4, 0xAF, 0xA4, 0xB1, 0xA1, 0xA0, 0xAB, 0xAB, 0x53}},
        {0x60, {0xCE, 0xB3, 0xA7, 0xA4, 0xB1, 0x53}}},
       {{0x44, "Oranbeere"}, {0x02, "Superball"}, {0x60, "\u00c4ther"}}},
      {"English", 0, {}, 0x039608, {}, {{0x44, "Oran Berry"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes bytes = test::PolishedImageBytes(test::kShippedStarters);
    const Bytes table = WithPolishedStrings(c.renamed);
    std::copy(table.begin(), table.end(), bytes.begin() + static_cast<std::ptrdiff_t>(c.at));
    std::copy(c.pointer.begin(), c.pointer.end(),
              bytes.begin() + 0x2D3A + static_cast<std::ptrdiff_t>(4 * c.entry));
    const std::optional<ItemNameTable> found = Find(bytes, true);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->offset, c.at);
    for (const auto& [item, name] : c.names) EXPECT_EQ(found->names[item], name) << int{item};
  }
}

}  // namespace
}  // namespace tavirn
