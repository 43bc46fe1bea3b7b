// The texts a user edits for each slot, and the conversions between them and
// the bytes in the image.
//
// Species are shown in upper-case hexadecimal without leading zeros, levels in
// decimal. Parsing is strict: a species text must be exactly what
// FormatSpecies gives for a number the image's engine takes (1..FF, or
// 1..123 but 100 in Polished Crystal), so "9b", "09" or " 9B" are refused
// rather than guessed at.

#ifndef TAVIRN_EDIT_FIELD_TEXT_H_
#define TAVIRN_EDIT_FIELD_TEXT_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/facts/slots.h"

namespace tavirn {

struct SlotTexts {
  std::string species;
  std::string level;
  // The held item, where the front end has a field for it; none leaves
  // the item the image holds.
  std::optional<std::string> item{};

  bool operator==(const SlotTexts&) const = default;
};

// The nine field texts exactly as they stand in the window: no trimming, no
// case folding.
struct StarterTexts {
  std::array<SlotTexts, kSlotCount> slots;

  bool operator==(const StarterTexts&) const = default;
};

// "Pokémon #1" for slot 0: how every front end and message names a slot.
std::string SlotCaption(std::size_t slot);

// 0 -> "0", 10 -> "A", 255 -> "FF", 0x123 -> "123".
std::string FormatSpecies(Species species);

// The number `numbers` take whose FormatSpecies text equals `text`, or
// nullopt.
std::optional<Species> ParseSpecies(std::string_view text,
                                    const SpeciesNumbers& numbers = kByteSpecies);

// An item's number as its field shows it, as a species' is: 0 -> "0",
// 0xAD -> "AD".
std::string FormatItem(std::uint8_t item);

// The ways the number `example` (capital hexadecimal, such as "9B") may be
// typed, as messages list them in the language in use: "9B, 9b, 09B, 0x9B or
// $9B".
std::string NumberForms(const std::string& example);

// The item whose FormatItem text equals `text`, or nullopt.
std::optional<std::uint8_t> ParseItem(std::string_view text);

// 5 -> "5", 100 -> "100".
std::string FormatLevel(std::uint8_t level);

// A whole number 0..255 written only in decimal digits (leading zeros are
// fine). Empty text, blanks, signs, fractions and larger numbers give nullopt.
std::optional<std::uint8_t> ParseLevel(std::string_view text);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_FIELD_TEXT_H_
