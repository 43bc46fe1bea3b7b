// Item fields as people fill them: numbers in every usual form, names in
// English, in the image's own language and in kana, the TMs by their
// prefix; and each number a creature may not hold refused with its reason.

#include "edit/item_lookup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "edit/image_summary.h"
#include "game/facts/items.h"
#include "game/names/item_names.h"
#include "support/item_image.h"
#include "support/temp_image.h"
#include "words/catalog.h"

namespace tavirn {
namespace {

// Runs typed texts and item numbers through the lookup, the refusal, the error message and the
// field's note, and checks the answers against tables of cases. Where a table mixes engines or
// languages, a case carries the ItemNames it is read with, because the answer depends on it: FF
// ends the bag's lists in one game and is past the last item in another. Two builders parse
// laid-out name tables for Japanese Gold and Polished Crystal; a default ItemNames serves the
// English cases.
ItemNames JapaneseGold() {
  const test::Bytes bytes = test::ItemNameTableBytes(test::ItemTable::kGoldJapanese);
  // Static, because its address goes into the ItemNames returned below and must stay valid after
  // this function ends. The parse runs on the first call; later calls reuse its table.
  static const std::optional<ItemNameTable> table = ParseItemNames(bytes, true, false);
  EXPECT_TRUE(table.has_value());
  return ItemNames(&*table, EnglishHeldItems(Engine::kGoldSilver), Engine::kGoldSilver, 'J');
}

// Works as JapaneseGold does, with a static table of its own and the two parse flags the other way
// round.
ItemNames PolishedCrystal() {
  const test::Bytes bytes = test::ItemNameTableBytes(test::ItemTable::kPolished);
  static const std::optional<ItemNameTable> table = ParseItemNames(bytes, false, true);
  EXPECT_TRUE(table.has_value());
  return ItemNames(&*table, EnglishHeldItems(Engine::kPolishedCrystal), Engine::kPolishedCrystal,
                   'E');
}

TEST(LookUpItem, TakesNumbersNamesAndMachines) {
  const ItemNames english;
  const ItemNames french(nullptr, EnglishHeldItems(Engine::kGoldSilver), Engine::kGoldSilver, 'F');
  const ItemNames japanese = JapaneseGold();
  const ItemNames polished = PolishedCrystal();
  struct Case {
    const char* typed;
    const ItemNames& names;
    int item;
  } cases[] = {
      {"AD", english, 0xAD},
      {"ad", english, 0xAD},
      {"0AD", english, 0xAD},
      {"0xAD", english, 0xAD},
      {"$AD", english, 0xAD},
      {"  AD ", english, 0xAD},
      {"0", english, 0},
      {"00", english, 0},
      {"none", english, 0},
      {"NONE", english, 0},
      {"Berry", english, 0xAD},
      {"leftovers", english, 0x92},
      {"poke ball", english, 0x05},
      {"POKé BALL", english, 0x05},
      {"TM01", english, 0xBF},
      {"tm 1", english, 0xBF},
      {"tm1", english, 0xBF},
      {"HM01", english, 0xF3},
      {"HM07", english, 0xF9},  // The last.
      {"hm7", english, 0xF9},
      {"CT01", french, 0xBF},
      {"TM01", french, 0xBF},
      {"きのみ", japanese, 0xAD},
      {"キノミ", japanese, 0xAD},
      {"Berry", japanese, 0xAD},
      {"わざマシン０１", japanese, 0xBF},
      {"Oran Berry", polished, kOranBerry},
      {"oranberry", polished, kOranBerry},
  };
  for (const Case& c : cases) {
    const ItemLookup lookup = LookUpItem(c.typed, c.names);
    ASSERT_TRUE(lookup.item.has_value()) << c.typed;
    EXPECT_EQ(*lookup.item, c.item) << c.typed;
  }
}

TEST(LookUpItem, SaysWhyATextIsNotTaken) {
  const ItemNames names;
  struct Case {
    const char* typed;
    const char* says;
  } cases[] = {
      {"100",
       "\"100\" is no item number: give a hexadecimal number from 0 to FF (AD, ad, 0AD, "
       "0xAD or $AD), an item's name, or 0 for nothing."},
      {"0x1AD", "from 0 to FF"},
      {"berries", "no item is called \"berries\". The closest names are Berry (AD)"},
      {"zzzzzzzzzzzzzzzzzzzzzzzz", "no item is called"},
  };
  // A name of none gives the three closest, best first.
  const ItemLookup close = LookUpItem("berries", names);
  ASSERT_EQ(close.candidates.size(), 3u);
  EXPECT_EQ(close.candidates.front(), kBerry);
  for (const Case& c : cases) {
    const ItemLookup lookup = LookUpItem(c.typed, names);
    EXPECT_FALSE(lookup.item.has_value()) << c.typed;
    EXPECT_NE(ItemLookupMistake(c.typed, lookup, names).find(c.says), std::string::npos)
        << ItemLookupMistake(c.typed, lookup, names);
  }
  // In Polished Crystal the numbers stop at FE.
  const ItemNames polished = PolishedCrystal();
  const ItemLookup past = LookUpItem("1FF", polished);
  EXPECT_NE(ItemLookupMistake("1FF", past, polished).find("from 0 to FE"), std::string::npos);
}

TEST(ItemRefusal, EachKindTheGameWouldMishandle) {
  const ItemNames english;
  const ItemNames polished = PolishedCrystal();
  struct Case {
    int item;
    const ItemNames& names;
    const char* says;  // Empty: may be held.
  } cases[] = {
      {0x00, english, ""},
      {0xAD, english, ""},
      {0xBF, english, ""},  // TM01: the Give menu allows it.
      {0x07, english, "Bicycle (7) is a key item"},
      {0xF3, english, "HM01 (F3) is an HM"},
      {0xB5, english, "is mail"},
      {0xBD, english, "is mail"},  // The last.
      {0xF9, english, "HM07 (F9) is an HM"},
      {0x9E, english, "is mail"},  // Flower Mail, away from the others.
      {0xFF, english, "FF ends the bag's lists"},
      {0x06, english, "6 names no item in this image"},
      {kOranBerry, polished, ""},
      {0xFF, polished, "FF is past Polished Crystal's items, which go up to FE"},
  };
  for (const Case& c : cases) {
    const std::string refusal = ItemRefusal(static_cast<std::uint8_t>(c.item), c.names);
    if (*c.says == '\0') {
      EXPECT_EQ(refusal, "") << c.item;
    } else {
      EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
      EXPECT_NE(refusal.find("or 0 for nothing"), std::string::npos) << refusal;
    }
  }
  // In the reader's language, with the item still named as the image names it.
  SetLanguage({"de"});
  const std::string german = ItemRefusal(0x07, english);
  SetLanguage({});
  EXPECT_NE(german.find("Bicycle (7) ist ein Basis-Item"), std::string::npos) << german;
}

TEST(DescribeItemText, TheNoteBesideTheField) {
  const ItemNames english;
  const ItemNames japanese = JapaneseGold();
  struct Case {
    const char* typed;
    const ItemNames& names;
    const char* note;
    bool problem;
  } cases[] = {
      {"", english, "", false},
      {"AD", english, "Berry", false},
      {"0", english, "holds nothing", false},
      {"7", english, "Bicycle: a key item", true},
      {"F3", english, "HM01: an HM", true},
      {"FF", english, "not an item", true},
      {"100", english, "0 to FF, or a name", true},
      {"AD", japanese, "きのみ / Berry", false},
  };
  for (const Case& c : cases) {
    const ItemNote note = DescribeItemText(c.typed, c.names);
    EXPECT_EQ(note.text, c.note) << c.typed;
    EXPECT_EQ(note.problem, c.problem) << c.typed;
  }
  // What a save takes: the number, or nothing where the text is refused.
  EXPECT_EQ(ItemText("leftovers", english), "92");
  EXPECT_EQ(ItemText("none", english), "0");
  // Bicycle is a known name, item 7, but a key item; berries is no item's name. Both give an empty
  // text, distinct from the 0 that none gives for holding nothing.
  EXPECT_EQ(ItemText("bicycle", english), "");
  EXPECT_EQ(ItemText("berries", english), "");
}

// The French, German, Spanish and Italian Crystal releases keep their item
// names where English Crystal does, in their language's letters: shown and
// typed as the image spells them, accents folded.
TEST(ItemNamesOfTheImage, AreReadInTheLettersOfItsLanguage) {
  struct Case {
    const char* code;
    std::uint8_t item;
    test::Bytes spelled;
    const char* shown;
    const char* typed;
  } cases[] = {
      {"BYTS",
       0x04,
       {0x92, 0xCE, 0x8F, 0x84, 0x91, 0x7F, 0x81, 0x80, 0x8B, 0x8B},
       "Súper Ball",
       "súper ball"},
      {"BYTD",
       0x92,
       {0xC2, 0x81, 0x84, 0x91, 0x91, 0x84, 0x92, 0x93, 0x84},
       "Überreste",
       "uberreste"},
      {"BYTF", 0xAD, {0x81, 0x80, 0x88, 0x84}, "Baie", "baie"},
      {"BYTF", 0x26, {0x8F, 0x95, 0xE4}, "PV+", "pv+"},
      {"BYTI", 0xAD, {0x81, 0x80, 0x82, 0x82, 0x80}, "Bacca", "BACCA"},
      {"BYTI",
       0x2E,
       {0x81, 0x80, 0x82, 0x82, 0x80, 0x7F, 0x86, 0x87, 0x88, 0x80, 0x82, 0xE8},
       "Bacca Ghiac.",
       "bacca ghiac"},
  };
  test::TempDir dir;
  const std::string path = dir.File("image.gbc");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    test::Bytes image = test::CrystalImageBytes(test::kShippedStarters);
    test::SetHeader(image, "PM_CRYSTAL", c.code);
    test::SetItemNames(image, test::ItemTable::kCrystalEnglish);
    const test::Bytes table = test::WithItemBytes(
        test::ItemNameTableBytes(test::ItemTable::kCrystalEnglish), {{c.item, c.spelled}});
    std::copy(table.begin(), table.end(), image.begin() + 0x1C8000);
    test::WriteFile(path, image);
    const ItemNames names = InspectImage(path).items;
    EXPECT_EQ(names.Name(c.item), c.shown);
    EXPECT_EQ(LookUpItem(c.typed, names).item, std::optional<std::uint8_t>(c.item));
  }
}

// A hack that writes its item names in both cases, where no release's
// name pointers lead, with real items where the releases have their
// placeholder: found by the table's shape, named as the hack names them.
TEST(ItemNamesOfTheImage, AreReadInBothCasesWhereAHackWritesThem) {
  // Its letters: a-z at A0 to B9, 's at D4.
  const auto spelled = [](std::string_view name) {
    test::Bytes bytes;
    for (std::size_t i = 0; i < name.size(); ++i) {
      const char c = name[i];
      if (name.substr(i).starts_with("'s")) {
        bytes.push_back(0xD4);
        ++i;
      } else if (c == ' ') {
        bytes.push_back(0x7F);
      } else {
        bytes.push_back(static_cast<std::uint8_t>(c >= 'a' ? 0xA0 + (c - 'a') : 0x80 + (c - 'A')));
      }
    }
    return bytes;
  };
  const std::map<std::uint8_t, std::string> hack = {
      {0x01, "Master Ball"}, {0x06, "Life Orb"},    {0x19, "Big Nugget"},
      {0x2D, "Secret Key"},  {0x32, "Pomeg Berry"}, {0x38, "Choice Band"},
      {0x52, "King's Rock"}, {0xAD, "Oran Berry"},  {0x9E, "Flower Mail"}};
  std::map<std::uint8_t, test::Bytes> bytes;
  for (const auto& [item, name] : hack) bytes[item] = spelled(name);
  test::Bytes image = test::CrystalImageBytes(test::kShippedStarters);
  const test::Bytes table =
      test::WithItemBytes(test::ItemNameTableBytes(test::ItemTable::kCrystalEnglish), bytes);
  std::copy(table.begin(), table.end(), image.begin() + 0x1C8000);
  // Its own table of name pointers, the fourth entry leading to the names.
  test::PutBytes(image, 0x3427, {0x72, 0x00, 0x40});
  test::TempDir dir;
  const std::string path = dir.File("hack.gbc");
  test::WriteFile(path, image);
  const ItemNames names = InspectImage(path).items;
  for (const auto& [item, name] : hack) EXPECT_EQ(names.Name(item), name) << int{item};
  EXPECT_EQ(names.KindOf(0x19), ItemKind::kItem);
  EXPECT_EQ(names.KindOf(0x9E), ItemKind::kMail);
  EXPECT_EQ(LookUpItem("oran berry", names).item, std::optional<std::uint8_t>(0xAD));
  EXPECT_EQ(LookUpItem("kings rock", names).item, std::optional<std::uint8_t>(0x52));
}

}  // namespace
}  // namespace tavirn
