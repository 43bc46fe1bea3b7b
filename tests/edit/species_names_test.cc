// Species names and the note shown under each species field.

#include "edit/species_names.h"

#include <gtest/gtest.h>

#include "edit/name_match.h"
#include "edit/species_lookup.h"
#include "game/facts/species.h"
#include "support/name_image.h"
#include "words/catalog.h"

namespace tavirn {
namespace {

// Species numbers are the game's own bytes, 1 to 251 (0xFB) without a gap, and the egg stands
// apart at 0xFD. The spot checks pin a few names to their numbers, so a table shifted by one entry
// would fail here even though no name in it is empty.
TEST(SpeciesName, CoversEverySpeciesAndTheEgg) {
  EXPECT_EQ(SpeciesName(0x01), "Bulbasaur");
  EXPECT_EQ(SpeciesName(0x9B), "Cyndaquil");
  EXPECT_EQ(SpeciesName(0x9E), "Totodile");
  EXPECT_EQ(SpeciesName(0x98), "Chikorita");
  EXPECT_EQ(SpeciesName(0x1D), "Nidoran♀");
  EXPECT_EQ(SpeciesName(0xFB), "Celebi");
  EXPECT_EQ(SpeciesName(0xFD), "Egg");
  // The counter is an int so that a failure prints the number; a std::uint8_t would be streamed as
  // a character.
  for (int n = 1; n <= 251; ++n) {
    EXPECT_FALSE(SpeciesName(static_cast<std::uint8_t>(n)).empty()) << n;
  }
  // These bytes sit just outside the named ranges: below 1, on both sides of the egg, and the last
  // byte value.
  for (int n : {0x00, 0xFC, 0xFE, 0xFF}) {
    EXPECT_TRUE(SpeciesName(static_cast<std::uint8_t>(n)).empty()) << n;
  }
}

TEST(DescribeSpeciesText, NamesExplainsOrHints) {
  using Kind = SpeciesNote::Kind;
  struct Case {
    const char* text;
    Kind kind;
    const char* shown;
  } cases[] = {
      {"9B", Kind::kName, "Cyndaquil"},
      {"FD", Kind::kName, "Egg"},
      {"1", Kind::kName, "Bulbasaur"},
      {"FC", Kind::kNotASpecies, "not a species"},
      {"FE", Kind::kNotASpecies, "not a species"},
      {"FF", Kind::kNotASpecies, "not a species"},
      // Every form a save takes, as every front end reads it.
      {"9b", Kind::kName, "Cyndaquil"},
      {"09B", Kind::kName, "Cyndaquil"},
      {" 0x9B ", Kind::kName, "Cyndaquil"},
      {"$9b", Kind::kName, "Cyndaquil"},
      {"cyndaquil", Kind::kName, "Cyndaquil"},
      {"0", Kind::kInvalid, "1 to FF, or a name"},
      {"100", Kind::kInvalid, "1 to FF, or a name"},
      {"zzz", Kind::kInvalid, "1 to FF, or a name"},
      {"", Kind::kEmpty, ""},
      {"  ", Kind::kEmpty, ""},
  };
  for (const Case& c : cases) {
    SpeciesNote note = DescribeSpeciesText(c.text);
    EXPECT_EQ(note.kind, c.kind) << '"' << c.text << '"';
    EXPECT_EQ(note.text, c.shown) << '"' << c.text << '"';
  }
}

TEST(PersonName, CapitalsWhereAPersonWritesThem) {
  struct Case {
    const char* capitals;
    const char* english;
    const char* shown;
  } cases[] = {
      {"FEURIGEL", "Cyndaquil", "Feurigel"},
      {"HERICENDRE", "Cyndaquil", "Hericendre"},
      {"HO-OH", "", "Ho-Oh"},
      {"M.MIME", "Mr. Mime", "M.Mime"},
      {"FARFETCH'D", "", "Farfetch'd"},
      {"NIDORAN\u2640", "", "Nidoran\u2640"},
      {"PORYGON2", "", "Porygon2"},
      {"MAMMUT ROT", "", "Mammut Rot"},
      // The English name where it is the same but for case and spaces.
      {"MR.MIME", "Mr. Mime", "Mr. Mime"},
      {"HO-OH", "Ho-Oh", "Ho-Oh"},
      // Accented capitals made small as the others; the games'
      // abbreviations kept; names in both cases as they stand.
      {"SÚPER BALL", "", "Súper Ball"},
      {"ÜBERRESTE", "", "Überreste"},
      {"KÄFER", "", "Käfer"},
      {"HP UP", "", "HP Up"},
      {"PP MAX", "", "PP Max"},
      {"GS BALL", "", "GS Ball"},
      {"S.S.TICKET", "", "S.S.Ticket"},
      {"HPUP", "", "Hpup"},
      {"PV+", "", "PV+"},
      {"KP-PLUS", "", "KP-Plus"},
      {"Oran Berry", "", "Oran Berry"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PersonName(c.capitals, c.english), c.shown) << c.capitals;
  }
}

TEST(SpeciesNames, AnImagesOwnNamesOrTheEnglishOnes) {
  // The table holds 251 names from species 1 on, so species n is at index n - 1: 0x9B (155) is at
  // index 154.
  std::vector<std::string> german(251);
  for (std::size_t i = 0; i < german.size(); ++i) german[i] = "NAME";
  german[0x9B - 1] = "FEURIGEL";
  // Equal to the English name but for case and a space, so the English spelling is expected back
  // below.
  german[0x7A - 1] = "MR.MIME";
  const SpeciesNames names(german);
  EXPECT_TRUE(names.from_image());
  EXPECT_EQ(names.Name(0x9B), "Feurigel");
  EXPECT_EQ(names.Name(0x7A), "Mr. Mime");
  EXPECT_EQ(names.Name(0xFD), "Egg");  // The table has no egg.
  EXPECT_EQ(names.Name(0xFC), "");
  EXPECT_EQ(DescribeSpeciesText("9B", names).text, "Feurigel");
  EXPECT_EQ(DescribeSpeciesText("FF", names).text, "not a species");
  // Without a table the names fall back to English, and from_image() tells the two cases apart.
  EXPECT_FALSE(SpeciesNames().from_image());
  EXPECT_EQ(SpeciesNames().Name(0x9B), "Cyndaquil");
}

TEST(LookUpSpecies, ANumberInEitherCaseOrANameInEitherLanguage) {
  std::vector<std::string> german(251);
  for (std::size_t i = 0; i < german.size(); ++i) german[i] = "N" + std::to_string(i);
  german[0x9B - 1] = "FEURIGEL";
  german[0x7A - 1] = "PANTIMOS";
  german[0x85 - 1] = "EVOLI";    // As French Crystal spells Évoli.
  german[0x01 - 1] = "PIKACHU";  // Also the English name of 19.
  const SpeciesNames names(german);
  enum Outcome { kText, kBadNumber, kSeveral, kClosest };
  struct Case {
    const char* typed;
    Outcome outcome;
    const char* text;
    std::vector<Species> candidates;
  } cases[] = {
      {"9b", kText, "9B", {}},
      {"FF", kText, "FF", {}},
      // Numbers as people write them: leading zeros, the prefixes of C and
      // of the assembler, blanks around.
      {"01", kText, "1", {}},
      {"019", kText, "19", {}},
      {"0x9B", kText, "9B", {}},
      {"0x9b", kText, "9B", {}},
      {"0X09b", kText, "9B", {}},
      {"$9B", kText, "9B", {}},
      {" 9B ", kText, "9B", {}},
      {"0", kBadNumber, "", {}},
      {"00", kBadNumber, "", {}},
      {"100", kBadNumber, "", {}},
      {"0x1FF", kBadNumber, "", {}},
      {"feurigel", kText, "9B", {}},
      {"Cyndaquil", kText, "9B", {}},
      {"PANTIMOS", kText, "7A", {}},
      {"mr mime", kText, "7A", {}},
      {"MrMime", kText, "7A", {}},
      {"Farfetch\u2019d", kText, "53", {}},
      {"Évoli", kText, "85", {}},
      {"  evoli", kText, "85", {}},
      {"Nidoran\u2642", kText, "20", {}},
      {"nidoran", kSeveral, "", {0x1D, 0x20}},
      {"pikachu", kSeveral, "", {0x01, 0x19}},
      {"feurigl", kClosest, "", {0x9B}},
      {"0x", kClosest, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const SpeciesLookup lookup = LookUpSpecies(c.typed, names);
    EXPECT_EQ(lookup.text, c.text);
    EXPECT_EQ(lookup.bad_number, c.outcome == kBadNumber);
    EXPECT_EQ(lookup.several, c.outcome == kSeveral);
    if (c.outcome == kSeveral) {
      EXPECT_EQ(lookup.candidates, c.candidates);
    }
    if (c.outcome == kClosest) {
      ASSERT_EQ(lookup.candidates.size(), 3u);
      if (!c.candidates.empty()) {
        EXPECT_EQ(lookup.candidates.front(), c.candidates.front());
      }
    }
  }
  EXPECT_EQ(SpeciesLookupMistake(" 100 ", LookUpSpecies(" 100 ", names), names),
            "\"100\" is no species number: give a hexadecimal number from 1 to FF, in either "
            "case and with or without leading zeros, 0x or $ before it (9B, 9b, 09B, 0x9B or "
            "$9B), or the species' name.");
  EXPECT_EQ(SpeciesLookupMistake("nidoran", LookUpSpecies("nidoran", names), names),
            "\"nidoran\" names more than one species: N28 / Nidoran\u2640 (1D) and N31 / "
            "Nidoran\u2642 (20). Give its number instead, such as 1D.");
  EXPECT_EQ(ListSpecies({0x01, 0x19, 0x9B}, names),
            "Pikachu / Bulbasaur (1), N24 / Pikachu (19) and Feurigel / Cyndaquil (9B)");
  EXPECT_EQ(ListSpecies({0x19}, SpeciesNames()), "Pikachu (19)");
  // Polished Crystal's numbers, with the one it leaves out.
  const SpeciesNames polished(kPolishedSpecies);
  EXPECT_NE(SpeciesLookupMistake("200", LookUpSpecies("200", polished), polished)
                .find("from 1 to 123 but 100, in either case"),
            std::string::npos);
  // A text no name is as long as, such as a page pasted into the field,
  // names none, and is told from every name at once.
  const std::string pasted(1 << 20, 'q');
  const SpeciesLookup long_lookup = LookUpSpecies(pasted, names);
  EXPECT_TRUE(long_lookup.text.empty());
  EXPECT_FALSE(long_lookup.several);
  EXPECT_EQ(Distance(pasted, "pikachu"), pasted.size());
  EXPECT_EQ(Distance("pikachv", "pikachu"), 1u);
  // In the reader's language, the names still the image's.
  SetLanguage({"de"});
  const std::string mistake =
      SpeciesLookupMistake("nidoran", LookUpSpecies("nidoran", names), names);
  SetLanguage({});
  EXPECT_NE(mistake.find("(1D) und N31 / Nidoran\u2642 (20)"), std::string::npos) << mistake;
}

TEST(LookUpSpecies, KanaAsTheImageSpellsThemOrAsPeopleTypeThem) {
  const std::vector<std::string> kana = test::JapaneseNames();
  const SpeciesNames names(std::vector<std::string>(kana.begin(), kana.begin() + 251), "タマゴ",
                           true);
  struct Case {
    const char* typed;
    const char* species;
  } cases[] = {
      {"ピカチュウ", "19"},       {"ぴかちゅう", "19"},  // Hiragana for katakana.
      {"ﾋﾟｶﾁｭｳ", "19"},                                 // Half-width, with its mark after the kana.
      {"ヒ\u309Aカチュウ", "19"},                       // A combining mark.
      {"ポリゴン２", "E9"},       {"ポリゴン2", "E9"},  // ASCII digits for full-width.
      {"ニドラン♀", "1D"},        {"ニドラン♂", "20"},    {"バリヤード", "7A"}, {"ヴ", ""},
      {"Cyndaquil", "9B"},        {" ひのあらし ", "9B"}, {"タマゴ", "FD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LookUpSpecies(c.typed, names).text, c.species) << c.typed;
  }
  // "ニドラン" fits both; a name of none gives the closest.
  EXPECT_TRUE(LookUpSpecies("ニドラン", names).several);
  const SpeciesLookup close = LookUpSpecies("ピカチュ", names);
  ASSERT_FALSE(close.candidates.empty());
  EXPECT_EQ(close.candidates.front(), 0x19);
  // Shown with the English name beside it; the egg too.
  EXPECT_EQ(names.Shown(0x9B), "ヒノアラシ / Cyndaquil");
  // For a reader of Japanese, the kana alone.
  SetLanguage({"ja"});
  EXPECT_EQ(names.Shown(0x9B), "ヒノアラシ");
  SetLanguage({});
  EXPECT_EQ(names.Shown(0xFD), "タマゴ / Egg");
  EXPECT_EQ(DescribeSpeciesText("98", names).text, "チコリータ / Chikorita");
  EXPECT_EQ(SpeciesNames().Shown(0x9B), "Cyndaquil");
}

}  // namespace
}  // namespace tavirn
