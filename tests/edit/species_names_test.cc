// Species names and the note shown under each species field.

#include "edit/species_names.h"

#include <gtest/gtest.h>

#include "edit/species_lookup.h"

namespace tavirn {
namespace {

TEST(SpeciesName, CoversEverySpeciesAndTheEgg) {
  EXPECT_EQ(SpeciesName(0x01), "Bulbasaur");
  EXPECT_EQ(SpeciesName(0x9B), "Cyndaquil");
  EXPECT_EQ(SpeciesName(0x9E), "Totodile");
  EXPECT_EQ(SpeciesName(0x98), "Chikorita");
  EXPECT_EQ(SpeciesName(0x1D), "Nidoran♀");
  EXPECT_EQ(SpeciesName(0xFB), "Celebi");
  EXPECT_EQ(SpeciesName(0xFD), "Egg");
  for (int n = 1; n <= 251; ++n) {
    EXPECT_FALSE(SpeciesName(static_cast<std::uint8_t>(n)).empty()) << n;
  }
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
      {"9b", Kind::kInvalid, "capitals, 1 to FF"},
      {"0", Kind::kInvalid, "capitals, 1 to FF"},
      {"09B", Kind::kInvalid, "capitals, 1 to FF"},
      {" 9B", Kind::kInvalid, "capitals, 1 to FF"},
      {"", Kind::kEmpty, ""},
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PersonName(c.capitals, c.english), c.shown) << c.capitals;
  }
}

TEST(SpeciesNames, AnImagesOwnNamesOrTheEnglishOnes) {
  std::vector<std::string> german(251);
  for (std::size_t i = 0; i < german.size(); ++i) german[i] = "NAME";
  german[0x9B - 1] = "FEURIGEL";
  german[0x7A - 1] = "MR.MIME";
  const SpeciesNames names(german);
  EXPECT_TRUE(names.from_image());
  EXPECT_EQ(names.Name(0x9B), "Feurigel");
  EXPECT_EQ(names.Name(0x7A), "Mr. Mime");
  EXPECT_EQ(names.Name(0xFD), "Egg");  // The table has no egg.
  EXPECT_EQ(names.Name(0xFC), "");
  EXPECT_EQ(DescribeSpeciesText("9B", names).text, "Feurigel");
  EXPECT_EQ(DescribeSpeciesText("FF", names).text, "not a species");
  EXPECT_FALSE(SpeciesNames().from_image());
  EXPECT_EQ(SpeciesNames().Name(0x9B), "Cyndaquil");
}

TEST(LookUpSpecies, ANumberInEitherCaseOrANameInEitherLanguage) {
  std::vector<std::string> german(251);
  for (std::size_t i = 0; i < german.size(); ++i) german[i] = "N" + std::to_string(i);
  german[0x9B - 1] = "FEURIGEL";
  german[0x7A - 1] = "PANTIMOS";
  german[0x01 - 1] = "PIKACHU";  // Also the English name of 19.
  const SpeciesNames names(german);
  struct Case {
    const char* typed;
    const char* text;
    std::vector<std::uint8_t> candidates;
  } cases[] = {
      {"9b", "9B", {}},
      {"FF", "FF", {}},
      {"0", "0", {}},  // A number, for the save to refuse.
      {"100", "100", {}},
      {"feurigel", "9B", {}},
      {"Cyndaquil", "9B", {}},
      {"PANTIMOS", "7A", {}},
      {"mr mime", "7A", {}},
      {"MrMime", "7A", {}},
      {"pikachu", "", {0x01, 0x19}},
      {"feurigl", "", {0x9B}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const SpeciesLookup lookup = LookUpSpecies(c.typed, names);
    EXPECT_EQ(lookup.text, c.text);
    if (c.candidates.size() == 2) {
      EXPECT_TRUE(lookup.several);
      EXPECT_EQ(lookup.candidates, c.candidates);
    } else if (!c.candidates.empty()) {
      EXPECT_FALSE(lookup.several);
      ASSERT_EQ(lookup.candidates.size(), 3u);
      EXPECT_EQ(lookup.candidates.front(), c.candidates.front());
    }
  }
  EXPECT_EQ(ListSpecies({0x01, 0x19, 0x9B}, names),
            "Pikachu / Bulbasaur (1), N24 / Pikachu (19) and Feurigel / Cyndaquil (9B)");
  EXPECT_EQ(ListSpecies({0x19}, SpeciesNames()), "Pikachu (19)");
}

}  // namespace
}  // namespace tavirn
