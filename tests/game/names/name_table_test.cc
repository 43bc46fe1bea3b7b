// The species names an image holds: each record's letters and padding, and
// the table where the English releases keep it or wherever else it is, but
// never when it holds another byte or two tables fit.

#include "game/names/name_table.h"

#include <gtest/gtest.h>

#include <random>

#include "game/facts/english_places.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "support/name_image.h"
#include "support/polished_image.h"
#include "support/sha1.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

using test::Bytes;

// Pads a record with 0x50 up to kNameLength, so the cases list only the bytes that matter. A name
// that already fills the record gets no padding, and resize would cut anything longer.
Bytes Record(Bytes bytes) {
  bytes.resize(kNameLength, 0x50);
  return bytes;
}

TEST(DecodeName, ReadsEveryLetterAndRefusesWhatIsNoName) {
  struct Case {
    const char* name;
    Bytes record;
    std::optional<std::string> decoded;
  } cases[] = {
      {"letters", Record({0x85, 0x84, 0x94, 0x91, 0x88, 0x86, 0x84, 0x8B}), "FEURIGEL"},
      {"all ten, no padding", Record({0x81, 0x94, 0x93, 0x93, 0x84, 0x91, 0x85, 0x91, 0x84, 0x84}),
       "BUTTERFREE"},
      {"space, dot and dash", Record({0x8C, 0x91, 0xE8, 0x7F, 0x8C, 0xE3, 0x8E}), "MR. M-O"},
      {"apostrophe", Record({0x85, 0xE0, 0x83}), "F'D"},
      {"male and female", Record({0x8D, 0xEF, 0xF5}), "N\u2642\u2640"},
      {"digits", Record({0x8F, 0xF6, 0xF7, 0xFF}), "P019"},
      {"empty", Record({}), std::nullopt},
      {"opens with a digit", Record({0xF8, 0x80}), std::nullopt},
      // As a hack writes its names, a-z at A0 to B9.
      {"mixed case", Record({0x81, 0xB4, 0xAB, 0xA1, 0xA0, 0xB2, 0xA0, 0xB4, 0xB1}), "Bulbasaur"},
      {"opens with a small letter", Record({0xA0, 0x80}), std::nullopt},
      {"a byte of no letter after the small ones", Record({0x80, 0xBC}), std::nullopt},
      {"a byte outside the set", Record({0x80, 0xE1}), std::nullopt},
      {"a letter after the padding", Record({0x80, 0x50, 0x80}), std::nullopt},
      {"too short", Bytes{0x80, 0x50}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodeName(c.record), c.decoded);
  }
}

// Each release's letters, as its header's language says: the same byte is
// another letter, or none, in another language.
TEST(DecodeName, ReadsTheLettersOfTheImagesLanguage) {
  const LetterSet kEnglish = LetterSet::kEnglish, kFrenchGerman = LetterSet::kFrenchGerman,
                  kSpanishItalian = LetterSet::kSpanishItalian;
  struct Case {
    Bytes record;
    LetterSet letters;
    std::optional<std::string> decoded;
  } cases[] = {
      {Record({0x92, 0xCE, 0x8F, 0x84, 0x91}), kSpanishItalian, "SÚPER"},
      {Record({0x92, 0xCE, 0x8F, 0x84, 0x91}), kFrenchGerman, std::nullopt},
      {Record({0x92, 0xCE, 0x8F, 0x84, 0x91}), kEnglish, "SËPER"},  // The Dutch Ë.
      {Record({0x8A, 0xC0, 0x85, 0x84, 0x91}), kFrenchGerman, "KÄFER"},
      {Record({0x8F, 0x91, 0x8E, 0x93, 0x84, 0xCD, 0x8D, 0x84}), kEnglish, "PROTEÏNE"},
      {Record({0x8F, 0x95, 0xE4}), kFrenchGerman, "PV+"},
      {Record({0x8F, 0x95, 0xE4}), kSpanishItalian, "PV¿"},
      {Record({0x80, 0xBE}), kFrenchGerman, "Aß"},
      {Record({0x80, 0xBE}), kSpanishItalian, "AÀ"},
      {Record({0x8A, 0xD4}), kEnglish, "K's"},
      {Record({0x8A, 0xD4}), kFrenchGerman, "Kc'"},
      {Record({0x80, 0xE5}), kEnglish, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeName(c.record, c.letters), c.decoded);
  }
  for (const auto& [code, letters] : {std::pair{"BYTF", kFrenchGerman},
                                      {"BYTD", kFrenchGerman},
                                      {"BYTS", kSpanishItalian},
                                      {"BXTI", kSpanishItalian},
                                      {"BYTE", kEnglish},
                                      {"AAUJ", kEnglish}}) {
    EXPECT_EQ(LetterSetOf({"PM_CRYSTAL", code, 0}), letters) << code;
  }
}

// Checks that DecodeName and IsName accept the same records, so that neither can be changed
// without the other.
TEST(DecodeName, RandomRecordsAreNamesExactlyWhenIsNameSaysSo) {
  // The seed is fixed, so a failing round comes back the same on the next run.
  std::mt19937 rng(20261222);
  for (int round = 0; round < 20000; ++round) {
    Bytes record(kNameLength);
    // Mostly the game's letters and padding, so that many records are names.
    for (auto& byte : record) {
      // A quarter of the bytes are arbitrary, a quarter are padding, and half are 0x80 to 0x99,
      // the letters A to Z. Wholly random bytes would almost never form a name, and the accepting
      // side would go untested.
      const unsigned pick = rng() % 4;
      byte = static_cast<std::uint8_t>(pick == 0 ? rng() : pick == 1 ? 0x50 : 0x80 + rng() % 26);
    }
    const std::optional<std::string> name = DecodeName(record);
    ASSERT_EQ(name.has_value(), IsName(record));
    if (name) {
      // One byte of a record becomes at most three bytes of UTF-8, as the male and female signs
      // do.
      ASSERT_LE(name->size(), 3 * kNameLength);
    }
  }
}

class NameTableTest : public ::testing::Test {
 protected:
  // Goes through a real file because the search works on an ImageFile. Each call rewrites the file
  // and opens it anew, so one test can look at several images in turn.
  std::optional<NameTable> Find(const Bytes& bytes) {
    test::WriteFile(path_, bytes);
    ImageFile image(path_, ImageFile::Mode::kRead);
    SearchWindow window(image);
    return FindNameTable(image, window, ReadCartridgeHeader(image));
  }

  // Must stay declared before path_, whose initializer asks it for a file name.
  test::TempDir dir_;
  std::string path_ = dir_.File("names.gbc");
};

// The searched flag tells the two ways of finding apart: it is false only at the two places where
// the English releases keep the table. Seven bytes further on is already enough to need the
// search.
TEST_F(NameTableTest, IsFoundWhereverItIsAndOnlyOnce) {
  struct Case {
    const char* name;
    std::uint64_t at;
    bool searched;
  } cases[] = {
      {"English Gold and Silver", kGoldSilverPlaces.names, false},
      {"English Crystal", kCrystalPlaces.names, false},
      {"moved a few bytes", kGoldSilverPlaces.names + 7, true},
      {"in another bank", 0x0F2345, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bytes image = test::PatternBytes(test::kImageSize);
    test::SetNameTable(image, c.at, test::GermanNames());
    const std::optional<NameTable> table = Find(image);
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(table->offset, c.at);
    EXPECT_EQ(table->searched, c.searched);
    ASSERT_EQ(table->names.size(), std::size_t{kSpeciesCount});
    // The names start at species 1, so a species number less one is the index.
    EXPECT_EQ(table->names[0x9B - 1], "FEURIGEL");
    EXPECT_EQ(table->names[0x1D - 1], "NIDORAN\u2640");
    EXPECT_EQ(table->names[0x7A - 1], "PANTIMOS");
    EXPECT_EQ(table->names[0x01 - 1], "BULBASAUR");
  }
}

TEST_F(NameTableTest, IsNotTakenWhenItLiesOrFitsTwice) {
  Bytes other_byte = test::PatternBytes(test::kImageSize);
  test::SetNameTable(other_byte, kGoldSilverPlaces.names + 3);
  other_byte[kGoldSilverPlaces.names + 3 + 100 * kNameLength + 1] = 0x05;  // No letter.
  Bytes twice = test::PatternBytes(test::kImageSize);
  test::SetNameTable(twice, 0x0F2345);
  test::SetNameTable(twice, 0x1A0001);
  Bytes none = test::PatternBytes(test::kImageSize);
  for (const Bytes* image : {&other_byte, &twice, &none}) {
    EXPECT_FALSE(Find(*image).has_value());
  }
  // A file too short for the table where the English releases keep it.
  EXPECT_FALSE(Find(test::PatternBytes(0x20000)).has_value());
}

TEST(KanaNames, TheTableDecodesToTheGamesOwnNames) {
  const Bytes table = test::JapaneseNameTable();
  ASSERT_EQ(table.size(), 1280u);
  EXPECT_EQ(test::Sha1(table), "5d5bc5ee310f9553907257059177a43c27989a94");
  const std::vector<std::string> names = test::JapaneseNames();
  // The table has 256 entries of five bytes, 1280 in all, with nothing between them: entry i
  // starts at 5 * i, and the last at 1275.
  for (std::size_t i = 0; i < 256; ++i) {
    const std::optional<std::string> name =
        DecodeKanaName(std::span<const std::uint8_t>(table).subspan(5 * i, 5));
    ASSERT_TRUE(name.has_value()) << i;
    EXPECT_EQ(*name, names[i]) << i;
  }
  struct Case {
    Bytes entry;
    const char* name;
  } cases[] = {
      {{0x9B, 0x8B, 0x06, 0x0F, 0x97}, "フシギダネ"},  // Five bytes, no end.
      {{0x95, 0x13, 0xA5, 0xAB, 0xF5}, "ニドラン♀"},  {{0x95, 0x13, 0xA5, 0xAB, 0xEF}, "ニドラン♂"},
      {{0x43, 0xD8, 0x09, 0xAB, 0xF8}, "ポリゴン２"},  // A full-width digit.
      {{0x86, 0xAD, 0x8F, 0x41, 0xE3}, "キャタピー"},  // Small kana and ー.
      {{0x47, 0xA6, 0x8B, 0x80, 0xAB}, "ペルシアン"},  // A tile both scripts share.
      {{0x41, 0xB0, 0x50, 0x50, 0x50}, "ピィ"},       {{0x8F, 0x9D, 0x09, 0x50, 0x50}, "タマゴ"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeKanaName(c.entry), c.name) << c.name;
  // No name: empty, a byte the font lacks, or more after the padding.
  for (const Bytes& entry :
       {Bytes{0x50, 0x50, 0x50, 0x50, 0x50}, Bytes{0x41, 0x00, 0x50, 0x50, 0x50},
        Bytes{0x41, 0xB0, 0x50, 0x41, 0x50}}) {
    EXPECT_FALSE(DecodeKanaName(entry).has_value());
  }
}

TEST_F(NameTableTest, KanaNamesAreFoundInJapaneseImagesOnly) {
  std::optional<NameTable> table = Find(test::JapaneseGoldBytes());
  ASSERT_TRUE(table.has_value());
  EXPECT_TRUE(table->kana);
  EXPECT_FALSE(table->searched);
  EXPECT_EQ(table->offset, kJapaneseNames);
  EXPECT_EQ(table->names[0x9B - 1], "ヒノアラシ");
  EXPECT_EQ(table->egg, "タマゴ");
  // Moved, as a hack may move it: found by searching.
  table = Find(test::JapaneseGoldBytes(0x1C0123));
  ASSERT_TRUE(table.has_value());
  EXPECT_TRUE(table->searched);
  EXPECT_EQ(table->offset, 0x1C0123u);
  // Silver too.
  Bytes silver = test::JapaneseGoldBytes();
  test::SetHeader(silver, "POKEMON_SLV", "AAXJ");
  EXPECT_TRUE(Find(silver).has_value());
  // One byte the font lacks: no table, so the English names, never wrong
  // kana; and the same bytes under an English header are not kana.
  Bytes damaged = test::JapaneseGoldBytes();
  // The third byte of species 0x9E's entry, 5 * 0x9D + 2 = 787 bytes into the table.
  damaged[kJapaneseNames + 5 * (0x9E - 1) + 2] = 0x00;
  EXPECT_FALSE(Find(damaged).has_value());
  Bytes english = test::JapaneseGoldBytes();
  test::SetHeader(english, "POKEMON_GLD", "AAUE");
  const std::optional<NameTable> latin = Find(english);
  // Finding no table is as good as finding a Latin one here; what matters is that the header, not
  // the bytes, decides whether names are read as kana.
  EXPECT_TRUE(!latin || !latin->kana);
}

}  // namespace
}  // namespace tavirn

namespace tavirn {
namespace {

// Polished Crystal's table, 0x124 records from species 0, from a test image.
test::Bytes PolishedTable(test::PolishedRelease release = test::PolishedRelease::kEnglish) {
  const test::Bytes image = test::PolishedImageBytes(test::kShippedStarters, release);
  const auto at = static_cast<std::ptrdiff_t>(test::PlacesOf(release).names);
  // Record 0 is included, so the slice is 0x124 * 10 = 2920 bytes and species n starts at 10 * n.
  return test::Bytes(image.begin() + at, image.begin() + at + 0x124 * 10);
}

// Padding here is 0x53, not Gold's 0x50, and a name of ten letters has none. Once padding starts
// it must run to the end of the record.
TEST(PolishedNames, ReadTheHacksLettersAndRefuseWhatIsNoName) {
  struct Case {
    const char* name;
    test::Bytes record;
    std::optional<std::string> decoded;
  } cases[] = {
      {"mixed case", test::PolishedName("Cyndaquil"), "Cyndaquil"},
      {"ten letters, no end", test::PolishedName("Annihilape"), "Annihilape"},
      {"digits, space, ?", test::PolishedName("?256 A?"), "?256 A?"},
      {"a character it has but not these", test::PolishedName("Mr. Mime"), std::nullopt},
      {"empty", test::Bytes(10, 0x53), std::nullopt},
      {"not padded to its end",
       {0xA0, 0x53, 0xA0, 0x53, 0x53, 0x53, 0x53, 0x53, 0x53, 0x53},
       std::nullopt},
      {"Gold's padding",
       {0x80, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50, 0x50},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DecodePolishedName(c.record), c.decoded);
  }
}

TEST_F(NameTableTest, PolishedNamesAreFoundByTheirPlaceholderInPolishedImagesOnly) {
  auto find = [&](const Bytes& bytes, bool polished) {
    test::WriteFile(path_, bytes);
    ImageFile image(path_, ImageFile::Mode::kRead);
    SearchWindow window(image);
    return FindNameTable(image, window, ReadCartridgeHeader(image), polished);
  };
  const Bytes english = test::PolishedImageBytes(test::kShippedStarters);
  std::optional<NameTable> table = find(english, true);
  ASSERT_TRUE(table);
  EXPECT_FALSE(table->searched);
  ASSERT_EQ(table->names.size(), 0x123u);
  EXPECT_EQ(table->names[0x9B - 1], "Cyndaquil");
  EXPECT_EQ(table->names[0x7A - 1], "");  // Mr. Mime: a letter the test table cannot spell.
  EXPECT_EQ(table->egg, "Egg");
  EXPECT_EQ(table->language, "");
  EXPECT_FALSE(find(english, false));  // Not Gold's names.

  table =
      find(test::PolishedImageBytes(test::kShippedStarters, test::PolishedRelease::kGerman), true);
  ASSERT_TRUE(table);
  EXPECT_TRUE(table->searched);
  EXPECT_EQ(table->offset, test::PlacesOf(test::PolishedRelease::kGerman).names);
  EXPECT_EQ(table->language, "German");

  // Twice elsewhere than at its place, or a record padded otherwise: none.
  Bytes twice = test::PatternBytes(test::kImageSize);
  test::SetPolishedHeader(twice);
  const Bytes names = PolishedTable();
  std::copy(names.begin(), names.end(), twice.begin() + 0x0F2345);
  EXPECT_TRUE(find(twice, true));
  std::copy(names.begin(), names.end(), twice.begin() + 0x1A0001);
  EXPECT_FALSE(find(twice, true));
  Bytes damaged = english;
  damaged[kPolishedPlaces.names + 0x50 * 10 + 9] = 0xA0;
  EXPECT_FALSE(find(damaged, true));

  // Ending with the image, its last byte the image's last: found. Cut one
  // byte short there, or its placeholder alone at the end: none, and
  // nothing read past the end.
  Bytes at_end = test::PatternBytes(test::kImageSize);
  test::SetPolishedHeader(at_end);
  std::copy(names.begin(), names.end(), at_end.end() - static_cast<std::ptrdiff_t>(names.size()));
  table = find(at_end, true);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->offset, at_end.size() - names.size());
  Bytes cut(at_end.begin(), at_end.end() - 1);
  EXPECT_FALSE(find(cut, true));
  Bytes placeholder_last = test::PatternBytes(test::kImageSize);
  test::SetPolishedHeader(placeholder_last);
  std::copy(names.begin(), names.begin() + 10, placeholder_last.end() - 10);
  EXPECT_FALSE(find(placeholder_last, true));
}

}  // namespace
}  // namespace tavirn
