/*
 * Finds and decodes the image's species names. FindNameTable tries the two known offsets first and
 * searches the window only when neither decodes. Both ways go through TableAt, which gives a table
 * only if every record decodes. IsName makes the same checks as DecodeName without building a
 * string, so a change to one must be made in the other.
 */
#include "game/name_table.h"

#include <array>

#include "game/table_search.h"

namespace tavirn {

namespace {

constexpr std::uint8_t kPadding = 0x50;
constexpr std::size_t kTableLength = kNameLength * kSpeciesCount;

bool IsLetter(std::uint8_t byte) { return byte >= 0x80 && byte <= 0x99; }

// The UTF-8 of one character of a name, or nothing for a byte outside the set.
std::optional<std::string_view> Character(std::uint8_t byte) {
  static const std::array<std::string_view, 26> kLetters = {
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
  // The letters run on from 0x80, so 0x8C gives index 12, "M".
  if (IsLetter(byte)) return kLetters[byte - 0x80u];
  // No upper bound is needed: 0xF6 is "0" and 0xFF, the highest byte, is "9".
  if (byte >= 0xF6) return kDigits[byte - 0xF6u];
  switch (byte) {
    case 0x7F:
      return " ";
    case 0xE0:
      return "'";
    case 0xE3:
      return "-";
    case 0xE8:
      return ".";
    case 0xEF:
      return "\u2642";
    case 0xF5:
      return "\u2640";
    default:
      return std::nullopt;
  }
}

std::optional<NameTable> TableAt(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  NameTable table{offset, false, {}};
  table.names.reserve(kSpeciesCount);
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    std::optional<std::string> name = DecodeName(bytes.subspan(i * kNameLength, kNameLength));
    if (!name) return std::nullopt;
    table.names.push_back(std::move(*name));
  }
  return table;
}

}  // namespace

bool IsName(std::span<const std::uint8_t> record) {
  // The letter test also refuses an empty record, whose first byte is padding.
  if (record.size() != kNameLength || !IsLetter(record[0])) return false;
  std::size_t i = 0;
  for (; i < kNameLength && record[i] != kPadding; ++i) {
    if (!Character(record[i])) return false;
  }
  for (; i < kNameLength; ++i) {
    if (record[i] != kPadding) return false;
  }
  return true;
}

std::optional<std::string> DecodeName(std::span<const std::uint8_t> record) {
  if (record.size() != kNameLength || !IsLetter(record[0])) return std::nullopt;
  std::string name;
  std::size_t i = 0;
  for (; i < kNameLength && record[i] != kPadding; ++i) {
    std::optional<std::string_view> character = Character(record[i]);
    if (!character) return std::nullopt;
    name += *character;
  }
  // Goes on from where the name stopped: after the first padding byte nothing else may follow. A
  // name that fills all ten bytes has no padding, and this loop doesn't run.
  for (; i < kNameLength; ++i) {
    if (record[i] != kPadding) return std::nullopt;
  }
  return name;
}

std::optional<NameTable> FindNameTable(const ImageFile& image, SearchWindow& window) {
  for (std::uint64_t known : {kGoldSilverPlaces.names, kCrystalPlaces.names}) {
    // A known place counts only if the whole table fits in the image, which keeps the read inside
    // it.
    if (known + kTableLength > image.size()) continue;
    std::vector<std::uint8_t> bytes(kTableLength);
    image.ReadAt(known, bytes);
    if (std::optional<NameTable> table = TableAt(bytes, known)) return table;
  }
  const std::span<const std::uint8_t> bytes = window.Bytes();
  OnlyPlace found;
  ForEachRecordRun(
      bytes, 0, kNameLength, kSpeciesCount,
      [&](std::size_t at) { return IsName(bytes.subspan(at, kNameLength)); },
      [&](std::size_t at) { found.Add(at); });
  // Two matches are as useless as none, since nothing tells which is the real table.
  if (!found.Get()) return std::nullopt;
  const std::uint64_t at = *found.Get();
  // `at` serves both as an index into the window and as the table's file offset, so the window's
  // bytes must start at the image's first byte.
  std::optional<NameTable> table =
      TableAt(bytes.subspan(static_cast<std::size_t>(at), kTableLength), at);
  if (table) table->searched = true;
  return table;
}

}  // namespace tavirn
