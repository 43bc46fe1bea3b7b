#include "game/names/name_table.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "game/facts/english_places.h"
#include "game/facts/headers.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/names/letters.h"
#include "game/search/search_work.h"
#include "game/search/table_search.h"
#include "scan/byte_pairs.h"

namespace tavirn {

namespace {

constexpr std::uint8_t kPadding = kNameEnd;

constexpr std::size_t kKanaEntry = 5;
constexpr std::size_t kKanaEntries = 256;    // Species 1 to 0x100; 0xFD is the egg.
constexpr std::uint8_t kUnknownKana = 0xE6;  // "？", the placeholders' letter.

// A name's bytes before its padding.
std::vector<std::uint8_t> Spelling(std::span<const std::uint8_t> record,
                                   std::uint8_t padding = kPadding) {
  const auto end = std::find(record.begin(), record.end(), padding);
  return std::vector<std::uint8_t>(record.begin(), end);
}

// A kana entry as DecodeKanaName reads it, the name's bytes first: false
// for an empty entry or a byte without kana.
bool IsKanaName(std::span<const std::uint8_t> entry) {
  if (entry.size() != kKanaEntry || entry[0] == kPadding) return false;
  std::size_t i = 0;
  for (; i < kKanaEntry && entry[i] != kPadding; ++i) {
    if (KanaLetter(entry[i]).empty()) return false;
  }
  // The rest of a shorter name's entry is padding.
  for (; i < kKanaEntry; ++i) {
    if (entry[i] != kPadding) return false;
  }
  return true;
}

std::optional<NameTable> KanaTableAt(std::span<const std::uint8_t> bytes, std::uint64_t offset) {
  if (bytes.size() < kKanaEntry * kKanaEntries) return std::nullopt;
  NameTable table;
  table.offset = offset;
  table.kana = true;
  for (std::size_t i = 0; i < kKanaEntries; ++i) {
    std::optional<std::string> name = DecodeKanaName(bytes.subspan(i * kKanaEntry, kKanaEntry));
    if (!name) return std::nullopt;
    if (i < kSpeciesCount) {
      table.names.push_back(std::move(*name));
      table.spellings.push_back(Spelling(bytes.subspan(i * kKanaEntry, kKanaEntry)));
    }
    if (i + 1 == kEgg) table.egg = std::move(*name);
  }
  return table;
}

// The table `take` makes of the `length` bytes at the first of `known`
// where it makes one.
template <typename Take>
std::optional<NameTable> TableAtKnownPlace(const ImageFile& image,
                                           std::initializer_list<std::uint64_t> known,
                                           std::size_t length, Take take) {
  for (std::uint64_t place : known) {
    const std::optional<std::vector<std::uint8_t>> bytes = image.ReadIfHeld(place, length);
    if (!bytes) continue;
    if (std::optional<NameTable> table = take(*bytes, place)) return table;
  }
  return std::nullopt;
}

// A table of `count` records of `stride` bytes: at the first of `known`
// where `take` makes one of its bytes, or else at the only place in
// `window` where a run of records `is_record` allows starts and `starts`
// holds; `take` then makes it.
template <typename IsRecord, typename Starts, typename Take>
std::optional<NameTable> KnownOrSearched(const ImageFile& image, SearchWindow& window,
                                         std::initializer_list<std::uint64_t> known,
                                         std::size_t stride, std::size_t count, IsRecord is_record,
                                         Starts starts, Take take) {
  const std::size_t length = stride * count;
  if (std::optional<NameTable> table = TableAtKnownPlace(image, known, length, take)) return table;
  const std::span<const std::uint8_t> bytes = window.Bytes();
  OnlyPlace found;
  ForEachRecordRun(
      bytes, 0, stride, count, [&](std::size_t at) { return is_record(bytes.subspan(at, stride)); },
      [&](std::size_t at) {
        if (starts(bytes, at)) found.Add(at);
      });
  if (!found.Get()) return std::nullopt;
  const std::uint64_t at = *found.Get();
  std::optional<NameTable> table = take(bytes.subspan(static_cast<std::size_t>(at), length), at);
  if (table) table->searched = true;
  return table;
}

// Entries that decode lie before and after the kana table too, so a run
// is taken where the game's own placeholders stand: "？？？？？" for 0xFC and
// 0xFE to 0x100, around the egg.
bool HoldsPlaceholders(std::span<const std::uint8_t> bytes, std::size_t at) {
  for (std::size_t species : {0xFC, 0xFE, 0xFF, 0x100}) {
    const std::size_t entry = at + (species - 1) * kKanaEntry;
    for (std::size_t i = 0; i < kKanaEntry; ++i) {
      if (bytes[entry + i] != kUnknownKana) return false;
    }
  }
  return true;
}

// Polished Crystal's records: species 0 to 0x123, each ended by 0x53
// unless ten characters fill it. Species 0 holds "?000?", found once in
// each image.
constexpr std::uint8_t kPolishedEnd = kPolishedNameEnd;
constexpr std::size_t kPolishedRecords = kPolishedSpecies.most + 1;
constexpr std::array<std::uint8_t, kNameLength> kPolishedPlaceholder{0x9E, 0xE0, 0xE0, 0xE0, 0x9E,
                                                                     0x53, 0x53, 0x53, 0x53, 0x53};
// The German translation names its starters so; the English and Spanish
// ones keep the English names.
constexpr std::array<std::pair<std::size_t, std::string_view>, 3> kGermanStarters{
    {{0x98, "ENDIVIE"}, {0x9B, "FEURIGEL"}, {0x9E, "KARNIMANI"}}};

// A record padded as the table's are, whatever its characters.
bool IsPolishedRecord(std::span<const std::uint8_t> record) {
  if (record.size() != kNameLength || record[0] == kPolishedEnd) return false;
  std::size_t i = 0;
  while (i < kNameLength && record[i] != kPolishedEnd) ++i;
  for (; i < kNameLength; ++i) {
    if (record[i] != kPolishedEnd) return false;
  }
  return true;
}

bool OpensWithPlaceholder(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::equal(kPolishedPlaceholder.begin(), kPolishedPlaceholder.end(), bytes.begin() + at);
}

std::optional<NameTable> PolishedTableAt(std::span<const std::uint8_t> bytes,
                                         std::uint64_t offset) {
  if (bytes.size() < kPolishedRecords * kNameLength || !OpensWithPlaceholder(bytes, 0)) {
    return std::nullopt;
  }
  NameTable table;
  table.offset = offset;
  for (std::size_t i = 1; i < kPolishedRecords; ++i) {
    const auto record = bytes.subspan(i * kNameLength, kNameLength);
    if (!IsPolishedRecord(record)) return std::nullopt;
    table.names.push_back(DecodePolishedName(record).value_or(""));
    table.spellings.push_back(Spelling(record, kPolishedEnd));
  }
  table.egg = table.names[kPolishedSpecies.egg - 1];
  const bool german =
      std::all_of(kGermanStarters.begin(), kGermanStarters.end(),
                  [&](const auto& s) { return table.names[s.first - 1] == s.second; });
  if (german) table.language = "German";
  return table;
}

// Where the English release keeps it, or else at the only place where its
// placeholder for species 0, found once in each image, opens a table.
std::optional<NameTable> FindPolishedTable(const ImageFile& image, SearchWindow& window) {
  const std::size_t length = kPolishedRecords * kNameLength;
  if (std::optional<NameTable> table =
          TableAtKnownPlace(image, {kPolishedPlaces.names}, length, PolishedTableAt)) {
    return table;
  }
  const std::span<const std::uint8_t> bytes = window.Bytes();
  OnlyPlace found;
  std::optional<NameTable> table;
  // An image holds the placeholder once; one made to hold it everywhere
  // gives up after a few thousand.
  Tries tries(4096);
  ForEachPlaceOf(bytes, 0, kPolishedPlaceholder, [&](std::size_t at) {
    if (bytes.size() - at < length) return true;
    if (!tries.TakeTable()) return false;
    std::optional<NameTable> here = PolishedTableAt(bytes.subspan(at, length), at);
    if (!here) return true;
    found.Add(at);
    table = std::move(here);
    return !found.Twice();
  });
  if (tries.gave_up() || !found.Get()) return std::nullopt;
  table->searched = true;
  return table;
}

std::optional<NameTable> TableAt(std::span<const std::uint8_t> bytes, std::uint64_t offset,
                                 LetterSet letters) {
  NameTable table;
  table.offset = offset;
  table.letters = letters;
  table.names.reserve(kSpeciesCount);
  for (std::size_t i = 0; i < kSpeciesCount; ++i) {
    std::optional<std::string> name =
        DecodeName(bytes.subspan(i * kNameLength, kNameLength), letters);
    if (!name) return std::nullopt;
    table.names.push_back(std::move(*name));
    table.spellings.push_back(Spelling(bytes.subspan(i * kNameLength, kNameLength)));
  }
  return table;
}

}  // namespace

bool IsName(std::span<const std::uint8_t> record, LetterSet letters) {
  if (record.size() != kNameLength || !IsCapital(record[0])) return false;
  std::size_t i = 0;
  for (; i < kNameLength && record[i] != kPadding; ++i) {
    if (!LatinLetter(record[i], letters)) return false;
  }
  for (; i < kNameLength; ++i) {
    if (record[i] != kPadding) return false;
  }
  return true;
}

std::optional<std::string> DecodeName(std::span<const std::uint8_t> record, LetterSet letters) {
  if (record.size() != kNameLength || !IsCapital(record[0])) return std::nullopt;
  std::string name;
  std::size_t i = 0;
  for (; i < kNameLength && record[i] != kPadding; ++i) {
    std::optional<std::string_view> character = LatinLetter(record[i], letters);
    if (!character) return std::nullopt;
    name += *character;
  }
  for (; i < kNameLength; ++i) {
    if (record[i] != kPadding) return std::nullopt;
  }
  return name;
}

std::optional<std::string> DecodePolishedName(std::span<const std::uint8_t> record) {
  if (!IsPolishedRecord(record)) return std::nullopt;
  std::string name;
  for (std::uint8_t byte : record) {
    if (byte == kPolishedEnd) break;
    const std::optional<std::string_view> c = PolishedLetter(byte);
    if (!c) return std::nullopt;
    name += *c;
  }
  return name;
}

std::optional<std::string> DecodeKanaName(std::span<const std::uint8_t> entry) {
  if (!IsKanaName(entry)) return std::nullopt;
  std::string name;
  for (std::uint8_t byte : entry) {
    if (byte == kPadding) break;
    name += KanaLetter(byte);
  }
  return name;
}

std::optional<NameTable> FindNameTable(const ImageFile& image, SearchWindow& window,
                                       const CartridgeHeader& header, bool polished) {
  if (polished) return FindPolishedTable(image, window);
  if (IsJapaneseGoldOrSilver(header)) {
    return KnownOrSearched(image, window, {kJapaneseNames}, kKanaEntry, kKanaEntries, IsKanaName,
                           HoldsPlaceholders, KanaTableAt);
  }
  const LetterSet letters = LetterSetOf(header);
  // A table of more names than the releases' holds such runs a record
  // apart: its own starts where no name comes before it, which is where the
  // run a record before does not start too.
  std::array<std::size_t, kNameLength> last_start;
  last_start.fill(~std::size_t{0});
  auto starts = [&](std::span<const std::uint8_t>, std::size_t at) {
    std::size_t& last = last_start[at % kNameLength];
    const bool follows = at >= kNameLength && last == at - kNameLength;
    last = at;
    return !follows;
  };
  return KnownOrSearched(
      image, window, {kGoldSilverPlaces.names, kCrystalPlaces.names}, kNameLength, kSpeciesCount,
      [&](std::span<const std::uint8_t> record) { return IsName(record, letters); }, starts,
      [&](std::span<const std::uint8_t> bytes, std::uint64_t offset) {
        return TableAt(bytes, offset, letters);
      });
}

std::optional<std::string> NameOf(const ImageFile& image, const NameTable& table, Species species) {
  if (table.kana || species == 0) return std::nullopt;
  const std::optional<std::vector<std::uint8_t>> record =
      image.ReadIfHeld(table.offset + (species - 1u) * std::uint64_t{kNameLength}, kNameLength);
  if (!record) return std::nullopt;
  return DecodeName(*record, table.letters);
}

}  // namespace tavirn
