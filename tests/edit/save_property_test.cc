// Random field texts through both parsers and through real saves: a save
// either changes exactly the parsed bytes or leaves the file byte for byte as
// it was. The seed is fixed so a failure repeats.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "edit/field_check.h"
#include "edit/starter_error.h"
#include "edit/starter_file.h"
#include "support/saves.h"
#include "support/temp_image.h"

namespace tavirn {
namespace {

// Reference answers worked out the slow, obvious way.
std::optional<std::uint8_t> SpeciesByScan(const std::string& text) {
  for (int n = 1; n <= 255; ++n) {
    if (FormatSpecies(static_cast<std::uint8_t>(n)) == text) return static_cast<std::uint8_t>(n);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> LevelByReference(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  unsigned long value = std::stoul(text);  // At most four digits here.
  if (value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

class RandomText {
 public:
  explicit RandomText(unsigned seed) : rng_(seed) {}

  // Lengths 0..4, mostly digits and hex letters so that many texts are
  // accepted, with the rest of printable ASCII and a few UTF-8 letters.
  std::string Next() {
    static const std::vector<std::string> kPieces = [] {
      std::vector<std::string> pieces;
      for (char c : std::string("0123456789ABCDEF0123456789ABCDEF0123456789")) {
        pieces.emplace_back(1, c);
      }
      for (char c = ' '; c <= '~'; ++c) pieces.emplace_back(1, c);
      for (const char* letter : {"é", "ß", "Ж", "ポ"}) pieces.emplace_back(letter);
      return pieces;
    }();
    std::string text;
    int length = std::uniform_int_distribution<int>(0, 4)(rng_);
    for (int i = 0; i < length; ++i) {
      text += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(rng_)];
    }
    return text;
  }

 private:
  std::mt19937 rng_;
};

// A field text that is usually in the accepted form, so that whole saves
// succeed often enough, and otherwise any random text.
std::string FieldText(RandomText& random, std::mt19937& rng, bool species) {
  if (std::bernoulli_distribution(0.15)(rng)) return random.Next();
  auto byte = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(rng));
  return species ? FormatSpecies(byte) : FormatLevel(byte);
}

TEST(ParserProperty, BothParsersAgreeWithTheirReference) {
  RandomText random(20261222);
  for (int i = 0; i < 20000; ++i) {
    std::string text = random.Next();
    ASSERT_EQ(ParseSpecies(text), SpeciesByScan(text)) << '"' << text << '"';
    ASSERT_EQ(ParseLevel(text), LevelByReference(text)) << '"' << text << '"';
  }
}

TEST(SaveProperty, ASaveChangesExactlyTheParsedBytesOrNothing) {
  test::TempDir dir;
  std::string path = dir.File("image.gbc");
  test::Bytes expected = test::WriteImage(path, test::kShippedStarters);
  RandomText random(7);
  std::mt19937 rng(11);
  int saved = 0;
  int refused = 0;
  for (int round = 0; round < 300; ++round) {
    StarterTexts texts;
    std::vector<FieldRef> bad;
    std::array<StarterSlot, kSlotCount> slots{};
    for (std::size_t i = 0; i < kSlotCount; ++i) {
      texts.slots[i] = {FieldText(random, rng, true), FieldText(random, rng, false)};
      auto species = SpeciesByScan(texts.slots[i].species);
      auto level = LevelByReference(texts.slots[i].level);
      // FC, FE and FF name no creature: a slot may keep one, not be given it.
      const bool none = species && *species >= 0xFC && *species != 0xFD;
      if (none && *species != expected[SlotTable[i].species_offset]) species.reset();
      if (species)
        slots[i].species = *species;
      else
        bad.push_back({i, FieldKind::kSpecies});
      if (level)
        slots[i].level = *level;
      else
        bad.push_back({i, FieldKind::kLevel});
    }
    try {
      test::SaveStarters(path, texts);
      ASSERT_TRUE(bad.empty()) << "save accepted a bad text in round " << round;
      test::Bytes after = expected;
      test::SetStarters(after, slots);
      expected = test::WithChecksumMoved(expected, after);
      ++saved;
    } catch (const FieldsRefused& e) {
      ASSERT_EQ(e.fields(), bad) << e.what();
      ++refused;
    }
    ASSERT_EQ(test::ReadFile(path), expected) << "round " << round;
  }
  // The generator must exercise both outcomes for the property to mean anything.
  EXPECT_GT(saved, 10);
  EXPECT_GT(refused, 10);
}

}  // namespace
}  // namespace tavirn
