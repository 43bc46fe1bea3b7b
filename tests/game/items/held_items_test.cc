// Which numbers a starter may hold: as the English releases hold them, in
// each engine, and as a release's own table of attributes says, where it is
// found and has its shape.

#include "game/items/held_items.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

TEST(HeldItems, AsTheEnglishReleasesHoldThem) {
  struct Case {
    Engine engine;
    std::uint8_t item;
    ItemKind kind;
  } cases[] = {
      {Engine::kGoldSilver, 0x00, ItemKind::kNothing},
      {Engine::kGoldSilver, kBerry, ItemKind::kItem},
      {Engine::kGoldSilver, 0x07, ItemKind::kKeyItem},      // BICYCLE.
      {Engine::kGoldSilver, 0x06, ItemKind::kPlaceholder},  // TERU-SAMA.
      {Engine::kGoldSilver, 0x46, ItemKind::kPlaceholder},
      {Engine::kGoldSilver, 0x9E, ItemKind::kMail},
      {Engine::kGoldSilver, 0xB5, ItemKind::kMail},
      {Engine::kGoldSilver, 0xBD, ItemKind::kMail},  // The last mail.
      {Engine::kGoldSilver, 0xBF, ItemKind::kTm},    // TM01.
      {Engine::kGoldSilver, 0xC3, ItemKind::kPlaceholder},
      {Engine::kGoldSilver, 0xF2, ItemKind::kTm},  // TM50.
      {Engine::kGoldSilver, 0xF3, ItemKind::kHm},
      {Engine::kGoldSilver, 0xF9, ItemKind::kHm},
      {Engine::kGoldSilver, 0xFA, ItemKind::kPlaceholder},
      {Engine::kGoldSilver, 0xFF, ItemKind::kListEnd},
      {Engine::kCrystal, 0x46, ItemKind::kKeyItem},  // CLEAR BELL.
      {Engine::kCrystal, 0x81, ItemKind::kKeyItem},  // EGG TICKET.
      {Engine::kPolishedCrystal, 0x07, ItemKind::kItem},
      {Engine::kPolishedCrystal, 0xFE, ItemKind::kItem},
      {Engine::kPolishedCrystal, 0xFF, ItemKind::kPastRange},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.item});
    EXPECT_EQ(EnglishHeldItems(c.engine).Of(c.item), c.kind);
  }
}

// A table of attributes as the sheet describes English Gold's: the
// placeholders alike, key items in their pocket and not to be tossed, TMs
// and HMs in theirs, HMs not to be tossed, the rest items, Berry's entry as
// the release holds it.
Bytes GoldAttributes() {
  const HeldItems english = EnglishHeldItems(Engine::kGoldSilver);
  Bytes table(kItemAttributesEntry * kItemAttributesEntries, 0);
  for (std::size_t item = 1; item <= 0xFF; ++item) {
    std::uint8_t* entry = table.data() + (item - 1) * kItemAttributesEntry;
    switch (english.Of(static_cast<std::uint8_t>(item))) {
      case ItemKind::kPlaceholder:
      case ItemKind::kListEnd:
        std::copy(kPlaceholderAttributes.begin(), kPlaceholderAttributes.end(), entry);
        break;
      case ItemKind::kKeyItem:
        entry[kPermissions] = kCannotToss;
        entry[kPocket] = kKeyPocket;
        break;
      case ItemKind::kHm:
        entry[kPermissions] = kCannotToss;
        entry[kPocket] = kTmPocket;
        break;
      case ItemKind::kTm:
        entry[kPocket] = kTmPocket;
        break;
      default:
        entry[kPocket] = kItemPocket;
    }
  }
  const Bytes berry{0x0A, 0x00, 0x01, 0x0A, 0x40, 0x01, 0x55};
  std::copy(berry.begin(), berry.end(), table.begin() + (kBerry - 1) * kItemAttributesEntry);
  return table;
}

TEST(HeldItems, AReleasesOwnTableSaysWhichAreKeyItemsAndHms) {
  const std::optional<HeldItems> held =
      HeldItemsFromAttributes(GoldAttributes(), Engine::kGoldSilver);
  ASSERT_TRUE(held.has_value());
  EXPECT_TRUE(held->from_image);
  HeldItems english = EnglishHeldItems(Engine::kGoldSilver);
  english.from_image = true;
  EXPECT_EQ(*held, english);

  // A hack that makes the BICYCLE an ordinary item, and a TM an HM.
  Bytes hack = GoldAttributes();
  hack[(0x07 - 1) * kItemAttributesEntry + kPocket] = kItemPocket;
  hack[(0x07 - 1) * kItemAttributesEntry + kPermissions] = 0;
  hack[(0xBF - 1) * kItemAttributesEntry + kPermissions] = kCannotToss;
  const std::optional<HeldItems> hacked = HeldItemsFromAttributes(hack, Engine::kGoldSilver);
  ASSERT_TRUE(hacked.has_value());
  EXPECT_TRUE(hacked->MayHold(0x07));
  EXPECT_EQ(hacked->Of(0xBF), ItemKind::kHm);
}

TEST(HeldItems, ATableWithoutItsShapeIsNone) {
  struct Case {
    const char* name;
    std::size_t item;
    std::size_t at;
    std::uint8_t value;
  } cases[] = {{"a pocket of no kind", 0x20, kPocket, 9},
               {"a TM outside its pocket", 0xC0, kPocket, kItemPocket},
               {"an HM that may be tossed", 0xF4, kPermissions, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes table = GoldAttributes();
    table[(c.item - 1) * kItemAttributesEntry + c.at] = c.value;
    EXPECT_FALSE(HeldItemsFromAttributes(table, Engine::kGoldSilver).has_value());
  }
  EXPECT_FALSE(HeldItemsFromAttributes(Bytes(100), Engine::kGoldSilver).has_value());
}

TEST(HeldItems, FoundWhereTheReleaseKeepsItsTable) {
  test::TempDir dir;
  const std::string path = dir.File("items.gbc");
  Bytes bytes = test::PatternBytes(test::kImageSize);
  Bytes table = GoldAttributes();
  table[(0x07 - 1) * kItemAttributesEntry + kPocket] = kItemPocket;  // The hack's BICYCLE.
  std::copy(table.begin(), table.end(), bytes.begin() + 0x68A0);
  test::WriteFile(path, bytes);
  {
    ImageFile image(path, ImageFile::Mode::kRead);
    const HeldItems held = FindHeldItems(image, Engine::kGoldSilver);
    EXPECT_TRUE(held.from_image);
    EXPECT_TRUE(held.MayHold(0x07));
  }
  // Without one, the English releases' own.
  test::WriteFile(path, test::PatternBytes(test::kImageSize));
  ImageFile image(path, ImageFile::Mode::kRead);
  EXPECT_EQ(FindHeldItems(image, Engine::kCrystal), EnglishHeldItems(Engine::kCrystal));
}

// Where a hack numbers its items otherwise, its own names say which are
// mail and which placeholders name real items; a release's numbering
// leaves the kinds as they are.
TEST(HeldItems, AHacksOwnNamesDecideWhereItNumbersItsItemsOtherwise) {
  ItemNameTable names;
  for (std::size_t item = 1; item < 256; ++item) names.names[item] = "ITEM" + std::to_string(item);
  names.names[0x9E] = "BERRY";
  names.names[0x20] = "SURF MAIL";
  const HeldItems english = EnglishHeldItems(Engine::kCrystal);
  const HeldItems release = WithOwnNames(english, names);
  EXPECT_EQ(release, english);

  names.renumbered = true;
  const HeldItems hack = WithOwnNames(english, names);
  EXPECT_EQ(hack.Of(0x9E), ItemKind::kItem);
  EXPECT_EQ(hack.Of(0xB5), ItemKind::kItem);
  EXPECT_EQ(hack.Of(0x20), ItemKind::kMail);
  EXPECT_EQ(hack.Of(0x19), ItemKind::kItem);  // A placeholder's number with a name of its own.
  EXPECT_EQ(hack.Of(0x07), ItemKind::kKeyItem);
  EXPECT_EQ(hack.Of(0xF3), ItemKind::kHm);
  EXPECT_EQ(hack.Of(0xFF), ItemKind::kListEnd);
  // The image's attributes, where found, say which numbers are placeholders.
  HeldItems attributes = english;
  attributes.from_image = true;
  EXPECT_EQ(WithOwnNames(attributes, names).Of(0x19), ItemKind::kPlaceholder);
}

}  // namespace
}  // namespace tavirn
