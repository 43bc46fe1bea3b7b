// The four conversions between the image's bytes and the field texts.

#include "edit/field_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/facts/species.h"

namespace tavirn {
namespace {

TEST(FormatSpecies, GivesUpperCaseHexWithoutLeadingZeros) {
  struct Case {
    // An int, so that a failure prints the number; a uint8_t would be streamed as a character.
    int byte;
    const char* text;
  } cases[] = {{0, "0"}, {9, "9"}, {10, "A"}, {15, "F"}, {16, "10"}, {0x9B, "9B"}, {255, "FF"}};
  for (const Case& c : cases) {
    EXPECT_EQ(FormatSpecies(static_cast<std::uint8_t>(c.byte)), c.text) << "byte " << c.byte;
  }
}

TEST(FormatLevel, GivesPlainDecimal) {
  // The byte is written as it is, with no clamping: 0 and 255 are given like any other value.
  EXPECT_EQ(FormatLevel(0), "0");
  EXPECT_EQ(FormatLevel(5), "5");
  EXPECT_EQ(FormatLevel(100), "100");
  EXPECT_EQ(FormatLevel(255), "255");
}

TEST(ParseSpecies, AcceptsExactlyTheTextsOfOneTo255) {
  // Every byte's text, checked against an independent rendering.
  for (int n = 0; n <= 255; ++n) {
    char expected[4];
    std::snprintf(expected, sizeof expected, "%X", n);
    std::string text = FormatSpecies(static_cast<std::uint8_t>(n));
    // Fatal on a mismatch, since the parse below takes this text as its input.
    ASSERT_EQ(text, expected);
    // The one byte that does not survive the round trip: it is formatted as "0", but that text is
    // refused.
    if (n == 0) {
      EXPECT_EQ(ParseSpecies(text), std::nullopt) << "0 is not a species";
    } else {
      EXPECT_EQ(ParseSpecies(text), n) << text;
    }
  }
}

TEST(ParseSpecies, RefusesEveryOtherSpelling) {
  // "100" and "1FF" are refused here because no second argument is given; see the next test for
  // three digits.
  const char* refused[] = {"",    "0",   "00",   "0A",   "09",   "0F",  "9b",  "ff",  "a",
                           " 9B", "9B ", "9 B",  "&H9B", "0x9B", "9Bh", "100", "1FF", "G",
                           "-1",  "+1",  "9B\n", "\t1",  "é",    "９",  "1.0"};
  for (const char* text : refused) {
    EXPECT_EQ(ParseSpecies(text), std::nullopt) << '"' << text << '"';
  }
  // Built with its length, because a plain literal would end at the NUL and be read as "1", which
  // is accepted.
  EXPECT_EQ(ParseSpecies(std::string("1\0", 2)), std::nullopt) << "embedded NUL";
}

TEST(ParseSpecies, TakesPolishedCrystalsNumbersWithThreeDigits) {
  struct Case {
    const char* text;
    // Empty where the text must be refused: 100 and 124 lie just outside the accepted 101 to 123.
    std::optional<Species> species;
  } cases[] = {{"1", 1},    {"FF", 0xFF}, {"101", 0x101}, {"123", 0x123},
               {"100", {}}, {"124", {}},  {"1FF", {}},    {"0FF", {}},
               {"0", {}},   {"1234", {}}, {"10A", 0x10A}, {"10a", {}}};
  for (const Case& c : cases) {
    EXPECT_EQ(ParseSpecies(c.text, kPolishedSpecies), c.species) << c.text;
    if (c.species) {
      EXPECT_EQ(FormatSpecies(*c.species), c.text);
    }
  }
}

// Unlike species, levels may have leading zeros and may be 0, so the value sets the limit and not
// the length.
TEST(ParseLevel, AcceptsDecimalWholeNumbersUpTo255) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"0", 0}, {"5", 5}, {"50", 50}, {"255", 255}, {"007", 7}, {"000000000000255", 255}};
  for (const Case& c : cases) EXPECT_EQ(ParseLevel(c.text), c.value) << c.text;

  for (int n = 0; n <= 255; ++n) {
    EXPECT_EQ(ParseLevel(FormatLevel(static_cast<std::uint8_t>(n))), n);
  }
}

TEST(ParseLevel, RefusesEverythingElse) {
  // The last text exceeds even 64 bits, so an overflow must not wrap round to an accepted level.
  const char* refused[] = {"",    "256", "300", "1000", "-1",  "+5", " 5", "5 ",
                           "5.0", "4.6", "1e2", "0x10", "abc", "FF", "٥",  "99999999999999999999"};
  for (const char* text : refused) {
    EXPECT_EQ(ParseLevel(text), std::nullopt) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace tavirn
