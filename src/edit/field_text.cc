/*
 * Turns slot numbers, species, items and levels into the texts the fields hold, and back. Reading
 * is the inverse of writing: a text is taken only if it is what the formatter would give, except
 * that levels may have leading zeros. Items borrow the species conversions, with zero handled
 * apart.
 */
#include "edit/field_text.h"

#include <cctype>

#include "game/facts/items.h"
#include "game/facts/species.h"
#include "words/catalog.h"
#include "words/decimal.h"

namespace tavirn {

std::string SlotCaption(std::size_t slot) { return Fill(Tr("Pokémon #{1}"), {Decimal(slot + 1)}); }

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsUpperHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Takes only what IsUpperHexDigit accepts; letters sort after '9', so one comparison tells the two
// ranges apart.
int HexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

}  // namespace

// Three digits at most: 0x9B skips the first, then gives 9 and 11, "9B".
std::string FormatSpecies(Species species) {
  std::string text;
  if (species >= 0x100) text += kHexDigits[species / 0x100 % 16];
  if (species >= 16) text += kHexDigits[species / 16 % 16];
  text += kHexDigits[species % 16];
  return text;
}

std::optional<Species> ParseSpecies(std::string_view text, const SpeciesNumbers& numbers) {
  // Exactly the texts FormatSpecies gives for the numbers taken: upper-case
  // hex digits with no leading zero, no more than the largest has.
  if (text.empty() || text.size() > FormatSpecies(numbers.most).size() || text.front() == '0') {
    return std::nullopt;
  }
  // The length check above holds this to three digits, so it cannot overflow.
  int value = 0;
  for (char c : text) {
    if (!IsUpperHexDigit(c)) return std::nullopt;
    value = value * 16 + HexValue(c);
  }
  const auto species = static_cast<Species>(value);
  if (!numbers.Takes(species)) return std::nullopt;
  return species;
}

std::string FormatItem(std::uint8_t item) { return FormatSpecies(item); }

std::string NumberForms(const std::string& example) {
  std::string lower = example;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Fill(Tr("{1}, {2}, {3}, {4} or {5}"),
              {example, lower, "0" + example, "0x" + example, "$" + example});
}

std::optional<std::uint8_t> ParseItem(std::string_view text) {
  // ParseSpecies refuses a leading zero, so "0" has to be caught first.
  if (text == "0") return kNoItem;
  const std::optional<Species> item = ParseSpecies(text, kByteSpecies);
  if (!item) return std::nullopt;
  return static_cast<std::uint8_t>(*item);
}

std::string FormatLevel(std::uint8_t level) { return Decimal(level); }

std::optional<std::uint8_t> ParseLevel(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // "256" stops here as 25 * 10 + 6.
    if (value > 255) return std::nullopt;  // Also keeps long inputs from overflowing.
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace tavirn
