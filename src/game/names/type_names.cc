#include "game/names/type_names.h"

#include <array>
#include <string_view>

#include "game/facts/headers.h"
#include "game/search/banked_pointers.h"

namespace tavirn {

namespace {

constexpr std::size_t kFewestTypes = 17;
constexpr std::size_t kMostTypes = 32;
constexpr std::size_t kMostNameBytes = 12;
constexpr std::uint8_t kPadding = 0x7F;

// Where the releases keep the table: English Crystal and Spanish, English
// Gold and Silver, Japanese Gold, French and Dutch, German, Italian.
constexpr std::array<std::uint64_t, 6> kKnownPlaces{0x05097B, 0x0509AE, 0x050A9E,
                                                    0x050971, 0x05096E, 0x050985};
constexpr std::uint64_t kTypesBank = 0x05097B / kBankSize;
// Enough past a known table for its pointers and names.
constexpr std::size_t kKnownReach = 0x100;

// The releases' place for an image whose header is `header`: that of its
// game and language.
std::uint64_t PlaceFor(const CartridgeHeader& header) {
  if (IsJapaneseGoldOrSilver(header)) return 0x050A9E;
  if (GameOf(header) != Game::kCrystal) return 0x0509AE;
  switch (RegionOf(header)) {
    case 'F':
      return 0x050971;
    case 'D':
      return 0x05096E;
    case 'I':
      return 0x050985;
    default:
      return 0x05097B;
  }
}

// The name at file offset `at`, read from `bytes` (file offset `base`).
std::optional<std::vector<std::uint8_t>> NameAt(std::span<const std::uint8_t> bytes,
                                                std::uint64_t base, std::uint64_t at, bool kana,
                                                LetterSet letters) {
  if (at < base) return std::nullopt;
  std::vector<std::uint8_t> name;
  for (std::uint64_t i = at - base; i < bytes.size() && name.size() <= kMostNameBytes; ++i) {
    const std::uint8_t byte = bytes[i];
    if (byte == 0x50) {
      while (!name.empty() && name.back() == kPadding) name.pop_back();
      return name;
    }
    const bool letter =
        kana ? KanaTextLetter(byte).has_value() : LatinTextLetter(byte, letters).has_value();
    if (!letter || byte == 0x54) return std::nullopt;
    name.push_back(byte);
  }
  return std::nullopt;
}

// Polished Crystal's letter groups 0x0A to 0x4C, in the English (and
// Spanish) release and in the German one.
constexpr std::array<std::string_view, 67> kEnglishGroups{
    "ou",   "th",  "in",   "t ",   "er",    "s ",    "an",  "on",  "to ", "d ",   "ea",  "y ",
    "en",   "or",  "at",   ", ",   "ll",    "I ",    "ar",  "it",  "st",  "ow",   "ha",  "a ",
    "om",   "le",  "of ",  "se",   "re",    "to",    "'s ", "Th",  "is",  "ra",   "ch",  "I'm ",
    "o ",   "gh",  "es",   "wa",   "e.",    "oo",    "ck",  "r ",  "l ",  "be",   "li",  "ed",
    "us",   "ti",  " you", "ing ", "the ",  "you",   "ing", "is ", "the", "You ", "er ", "with",
    "batt", "for", "ve ",  "ed ",  "It's ", "that ", "e "};
constexpr std::array<std::string_view, 67> kGermanGroups{
    "un",   "ch",   "in",  "t ",   "er",   "s ",   "an",  "on",   "te ", "d ",  "ei",  "u ",
    "en",   "or",   "at",  ", ",   "ll",   "D ",   "ar",  "it",   "st",  "au",  "ha",  "a ",
    "om",   "le",   "vo ", "se",   "re",   "zu",   "ng ", "Da",   "is",  "ra",  "sc",  "Ich ",
    "o ",   "ge",   "es",  "wa",   "e.",   "oo",   "ck",  "r ",   "l ",  "be",  "li",  "te",
    "us",   "ti",   " du", "ung ", "der ", "du",   "ung", "ist ", "die", "Du ", "er ", "mit",
    "kaem", "fuer", "ge ", "nd ",  "Es ",  "das ", "e "};
constexpr std::uint8_t kFirstGroup = 0x0A, kLastGroup = 0x4C, kPolishedEnd = 0x53;
constexpr std::size_t kPolishedTypes = 19;

// Where each release keeps its type names: English, Spanish, German.
std::uint64_t PolishedTypesAt(PolishedRelease release) {
  if (release == PolishedRelease::kSpanish) return 0x050981;
  if (release == PolishedRelease::kGerman) return 0x0509AD;
  return 0x05097A;
}

// A group's letters in the hack's bytes: letters, space, ' , and .
std::optional<std::vector<std::uint8_t>> GroupBytes(std::string_view group) {
  std::vector<std::uint8_t> bytes;
  for (char c : group) {
    if (c >= 'A' && c <= 'Z') {
      bytes.push_back(static_cast<std::uint8_t>(0x80 + (c - 'A')));
    } else if (c >= 'a' && c <= 'z') {
      bytes.push_back(static_cast<std::uint8_t>(0xA0 + (c - 'a')));
    } else if (c == ' ') {
      bytes.push_back(0x7F);
    } else if (c == '\'') {
      bytes.push_back(0xC0);
    } else if (c == ',') {
      bytes.push_back(0x9D);
    } else if (c == '.') {
      bytes.push_back(0x9C);
    } else {
      return std::nullopt;
    }
  }
  return bytes;
}

// The name the entry at file offset `entry` of a table that starts at
// `table` points to, in the table's bank, read from `bytes` (file offset
// `base`).
std::optional<std::vector<std::uint8_t>> EntryAt(std::span<const std::uint8_t> bytes,
                                                 std::uint64_t base, std::uint64_t table,
                                                 std::uint64_t entry, bool kana,
                                                 LetterSet letters) {
  if (entry < base || entry + 2 > base + bytes.size()) return std::nullopt;
  const std::uint16_t address = WordAt(bytes, entry - base);
  if (!IsBankAddress(address)) return std::nullopt;
  return NameAt(bytes, base, BankedAddress{table / kBankSize, address}.FileOffset(), kana, letters);
}

}  // namespace

std::optional<TypeNames> FindPolishedTypeNames(const ImageFile& image, PolishedRelease release) {
  const std::uint64_t place = PolishedTypesAt(release);
  const std::vector<std::uint8_t> bytes = image.ReadUpTo(place, kKnownReach);
  const auto& groups = release == PolishedRelease::kGerman ? kGermanGroups : kEnglishGroups;
  TypeNames table;
  table.offset = place;
  for (std::size_t i = 0; i < kPolishedTypes; ++i) {
    if (i >= bytes.size()) return std::nullopt;
    std::size_t at = i + bytes[i];
    std::vector<std::uint8_t> name;
    for (; at < bytes.size() && bytes[at] != kPolishedEnd && name.size() <= kMostNameBytes; ++at) {
      const std::uint8_t byte = bytes[at];
      if (byte >= kFirstGroup && byte <= kLastGroup) {
        const std::optional<std::vector<std::uint8_t>> group =
            GroupBytes(groups[byte - kFirstGroup]);
        if (!group) return std::nullopt;
        name.insert(name.end(), group->begin(), group->end());
      } else if (byte >= 0x7F) {
        name.push_back(byte);
      } else {
        return std::nullopt;
      }
    }
    if (at >= bytes.size() || bytes[at] != kPolishedEnd || name.size() > kMostNameBytes) {
      return std::nullopt;
    }
    table.names.push_back(std::move(name));
  }
  return table;
}

std::optional<TypeNames> TypeNamesAt(std::span<const std::uint8_t> bytes,
                                     std::uint64_t bytes_offset, std::uint64_t offset, bool kana,
                                     LetterSet letters) {
  TypeNames table;
  table.offset = offset;
  for (std::size_t i = 0; i < kMostTypes; ++i) {
    std::optional<std::vector<std::uint8_t>> name =
        EntryAt(bytes, bytes_offset, offset, offset + 2 * i, kana, letters);
    if (!name) break;
    table.names.push_back(std::move(*name));
  }
  if (table.names.size() < kFewestTypes) return std::nullopt;
  return table;
}

std::optional<TypeNames> FindTypeNames(const ImageFile& image, const CartridgeHeader& header,
                                       bool kana, LetterSet letters) {
  // The place of the header's release first, then those of the others.
  std::vector<std::uint64_t> places{PlaceFor(header)};
  for (std::uint64_t place : kKnownPlaces) {
    if (place != places.front()) places.push_back(place);
  }
  for (std::uint64_t place : places) {
    const std::vector<std::uint8_t> bytes = image.ReadUpTo(place, kKnownReach);
    // The releases' tables hold 28 entries.
    std::optional<TypeNames> table = TypeNamesAt(bytes, place, place, kana, letters);
    if (table && table->names.size() >= 28) return table;
  }
  const std::uint64_t start = kTypesBank * kBankSize;
  const std::vector<std::uint8_t> bank = image.ReadUpTo(start, kBankSize);
  std::optional<TypeNames> only;
  for (std::uint64_t at = start; at + 2 * kFewestTypes <= start + bank.size(); ++at) {
    // A table opens where the word before it is no entry of one.
    if (at >= start + 2 && EntryAt(bank, start, at - 2, at - 2, kana, letters)) continue;
    std::optional<TypeNames> table = TypeNamesAt(bank, start, at, kana, letters);
    if (!table) continue;
    if (only) return std::nullopt;
    only = std::move(table);
  }
  return only;
}

}  // namespace tavirn
