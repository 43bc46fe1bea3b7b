// Species names and the note shown under each species field.

#include "edit/species_names.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavirn
