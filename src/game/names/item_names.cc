#include "game/names/item_names.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/facts/headers.h"
#include "game/facts/items.h"
#include "game/facts/tables.h"
#include "game/names/letters.h"
#include "game/search/banked_pointers.h"
#include "game/search/search_work.h"
#include "game/search/table_search.h"
#include "scan/byte_pairs.h"

namespace tavirn {

namespace {

constexpr std::uint8_t kEnd = kNameEnd;
constexpr std::uint8_t kPolishedEnd = kPolishedNameEnd;
// A kana name is at most eight bytes.
constexpr std::size_t kMostKanaBytes = 8;

// The most bytes a table can take, and so a read of one.
constexpr std::size_t kMostTableBytes = kItemNameStrings * (kMostItemNameBytes + 1);

// One string from `bytes[at]` up to its end, decoded letter by letter;
// nothing where it is empty, too long, runs past `bytes` or holds a byte
// that is no letter.
template <typename Letter>
std::optional<std::string> NextString(std::span<const std::uint8_t> bytes, std::size_t& at,
                                      std::uint8_t end, std::size_t most, Letter letter) {
  std::string name;
  const std::size_t start = at;
  for (; at < bytes.size() && bytes[at] != end; ++at) {
    if (at - start >= most) return std::nullopt;
    const std::optional<std::string_view> one = letter(bytes[at]);
    if (!one || one->empty()) return std::nullopt;
    name += *one;
  }
  if (at >= bytes.size() || at == start) return std::nullopt;
  ++at;  // Its end.
  return name;
}

std::optional<ItemNameTable> ParsePolished(std::span<const std::uint8_t> bytes,
                                           PolishedRelease release) {
  ItemNameTable table;
  table.polished = true;
  std::size_t at = 0;
  const auto letter = [&](std::uint8_t byte) { return PolishedItemLetter(byte, release); };
  for (std::size_t k = 0; k < kPolishedItemNameStrings; ++k) {
    std::optional<std::string> name =
        NextString(bytes, at, kPolishedEnd, kMostItemNameBytes, letter);
    if (!name) return std::nullopt;
    table.names[k] = std::move(*name);
  }
  return table;
}

// The table's own shape: the last string "?", which item 0 reaches.
bool IsLast(const std::string& string, bool kana) { return string == (kana ? "？" : "?"); }

// True where the items whose strings the releases' placeholder shares have
// names of their own, as in a hack that numbers its items otherwise.
bool Renumbered(const std::vector<std::string>& strings) {
  // Item k's string is string k - 1.
  const std::string& first = strings[kSharedPlaceholderNames[0] - 1];
  return !std::all_of(kSharedPlaceholderNames.begin(), kSharedPlaceholderNames.end(),
                      [&](std::uint8_t item) { return strings[item - 1] == first; });
}

// The first bytes each language's table opens with, each with its end:
// MASTER BALL in English, French, Spanish and Italian, MEISTERBALL and
// MEESTERBAL, and a hack's Master Ball, all opening with M; and
// マスターボール.
constexpr std::uint8_t kMasterBall[] = {0x8C, 0x80, 0x92, 0x93, 0x84, 0x91,
                                        0x7F, 0x81, 0x80, 0x8B, 0x8B, kEnd};
constexpr std::uint8_t kMeisterball[] = {0x8C, 0x84, 0x88, 0x92, 0x93, 0x84,
                                         0x91, 0x81, 0x80, 0x8B, 0x8B, kEnd};
constexpr std::uint8_t kMeesterbal[] = {0x8C, 0x84, 0x84, 0x92, 0x93, 0x84,
                                        0x91, 0x81, 0x80, 0x8B, kEnd};
constexpr std::uint8_t kMasutaBoru[] = {0x9D, 0x8C, 0x8F, 0xE3, 0x1C, 0xE3, 0xA6, kEnd};
// A hack that writes its names in both cases: Master Ball.
constexpr std::uint8_t kMasterBallMixed[] = {0x8C, 0xA0, 0xB2, 0xB3, 0xA4, 0xB1,
                                             0x7F, 0x81, 0xA0, 0xAB, 0xAB, kEnd};
constexpr std::uint8_t kLatinFirst = 0x8C, kKanaFirst = 0x9D;
// The Latin openings' second letters, A, E and a, all pass one mask.
constexpr std::uint8_t kLatinSecond = 0x80, kLatinSecondMask = 0xDB;
static_assert((kMasterBall[1] & kLatinSecondMask) == kLatinSecond &&
              (kMeisterball[1] & kLatinSecondMask) == kLatinSecond &&
              (kMeesterbal[1] & kLatinSecondMask) == kLatinSecond &&
              (kMasterBallMixed[1] & kLatinSecondMask) == kLatinSecond);

// True where `bytes` open with a first name in the script.
bool OpensATable(std::span<const std::uint8_t> bytes, bool kana) {
  const auto opens = [&](std::span<const std::uint8_t> opening) {
    return bytes.size() >= opening.size() &&
           std::equal(opening.begin(), opening.end(), bytes.begin());
  };
  if (kana) return opens(kMasutaBoru);
  return opens(kMasterBall) || opens(kMeisterball) || opens(kMeesterbal) || opens(kMasterBallMixed);
}

// Where the table of name pointers at `pointers` says the item names are:
// its fourth entry, a bank and an address.
std::optional<std::uint64_t> Pointed(const ImageFile& image, std::uint64_t pointers) {
  const std::vector<std::uint8_t> entry = image.ReadUpTo(pointers + kItemNamesPointer, 3);
  if (entry.size() < 3 || entry[0] == 0) return std::nullopt;
  const auto address = static_cast<std::uint16_t>(entry[1] | entry[2] << 8);
  if (!IsBankAddress(address)) return std::nullopt;
  return BankedAddress{entry[0], address}.FileOffset();
}

// Where Polished Crystal's item names are, and in which translation's
// letters: its Spanish and German translations keep their table of name
// pointers at 0x2D3A, whose item names' entry says which it is; the
// English release's are where it keeps them.
struct PolishedItemPlace {
  std::uint64_t at;
  PolishedRelease release;
};
PolishedItemPlace PolishedItemNamesOf(const ImageFile& image) {
  const std::vector<std::uint8_t> entries = image.ReadUpTo(
      kPolishedTranslatedNamePointers, kPolishedNamePointersLooked * kPolishedNamePointerEntry);
  for (std::size_t at = 0; at + kPolishedNamePointerEntry <= entries.size();
       at += kPolishedNamePointerEntry) {
    const std::span<const std::uint8_t> entry(entries.data() + at, kPolishedNamePointerEntry);
    if (std::equal(entry.begin(), entry.end(), kGermanItemNamesEntry.begin())) {
      return {kGermanPolishedItemNames, PolishedRelease::kGerman};
    }
    if (std::equal(entry.begin(), entry.end(), kPolishedItemNamesEntry.begin())) {
      return {kPolishedItemNames, PolishedRelease::kSpanish};
    }
  }
  return {kPolishedItemNames, PolishedRelease::kEnglish};
}

// The only place in `window` that opens as a table and parses as one.
// One pass finds the first letter every opening of the image's script
// shares beside a second letter that could be one of theirs; only there
// are the openings compared.
std::optional<ItemNameTable> Search(SearchWindow& search, bool kana, LetterSet letters) {
  const std::span<const std::uint8_t> window = search.Bytes();
  OnlyPlace found;
  std::optional<ItemNameTable> table;
  // An image opens a table once, with its language's first name; bytes
  // made to hold openings everywhere give up after a few hundred.
  Tries tries(256);
  search.Pairs(ItemNamesOpening(kana)).ForEachFrom(0, [&](std::size_t at) {
    const std::span<const std::uint8_t> rest = window.subspan(at);
    if (!OpensATable(rest, kana)) return true;
    if (!tries.TakeTable()) return false;
    std::optional<ItemNameTable> here =
        ParseItemNames(rest.first(std::min(kMostTableBytes, rest.size())), kana, false, letters);
    if (!here) return true;
    here->offset = at;
    found.Add(here->offset);
    table = std::move(here);
    return !found.Twice();
  });
  if (tries.gave_up() || !found.Get()) return std::nullopt;
  table->searched = true;
  return table;
}

}  // namespace

BytePair ItemNamesOpening(bool kana) {
  if (kana) return {kKanaFirst, 1, kMasutaBoru[1]};
  return {kLatinFirst, 1, kLatinSecond, kLatinSecondMask};
}

std::optional<ItemNameTable> ParseItemNames(std::span<const std::uint8_t> bytes, bool kana,
                                            bool polished, LetterSet letters,
                                            PolishedRelease release) {
  if (polished) return ParsePolished(bytes, release);
  // The releases' 256 strings, or a hack's fewer: those that end with
  // their "?" once every item the game names from its table (those below
  // TM01) has its string. Code may follow a shorter table.
  std::vector<std::string> strings;
  std::size_t at = 0;
  while (strings.size() < kItemNameStrings) {
    std::optional<std::string> name =
        kana ? NextString(bytes, at, kEnd, kMostKanaBytes,
                          [](std::uint8_t byte) -> std::optional<std::string_view> {
                            return KanaLetter(byte);
                          })
             : NextString(bytes, at, kEnd, kMostItemNameBytes,
                          [&](std::uint8_t byte) { return LatinItemLetter(byte, letters); });
    if (!name) return std::nullopt;
    strings.push_back(std::move(*name));
    if (strings.size() >= kMadeNames && IsLast(strings.back(), kana)) break;
  }
  if (!IsLast(strings.back(), kana)) return std::nullopt;
  ItemNameTable table;
  table.kana = kana;
  table.renumbered = Renumbered(strings);
  // Item k is string k - 1, and item 0 reaches the last; past a shorter
  // table's end, items have none.
  table.names[0] = strings.back();
  for (std::size_t item = 1; item < table.names.size() && item <= strings.size(); ++item) {
    table.names[item] = strings[item - 1];
  }
  return table;
}

std::optional<ItemNameTable> FindItemNames(const ImageFile& image, SearchWindow& window,
                                           const CartridgeHeader& header, bool polished) {
  const bool kana = IsJapaneseGoldOrSilver(header);
  const LetterSet letters = LetterSetOf(header);
  std::vector<std::uint64_t> places;
  PolishedRelease release = PolishedRelease::kEnglish;
  if (polished) {
    const PolishedItemPlace place = PolishedItemNamesOf(image);
    places.push_back(place.at);
    release = place.release;
  } else {
    for (std::uint64_t pointers : kNamePointers) {
      if (std::optional<std::uint64_t> at = Pointed(image, pointers)) places.push_back(*at);
    }
  }
  for (std::uint64_t place : places) {
    // A place whose first bytes are no name costs no more than them.
    std::size_t first = 0;
    const std::vector<std::uint8_t> opening = image.ReadUpTo(place, kMostItemNameBytes + 1);
    if (!NextString(opening, first, polished ? kPolishedEnd : kEnd, kMostItemNameBytes,
                    [&](std::uint8_t byte) -> std::optional<std::string_view> {
                      if (polished) return PolishedItemLetter(byte, release);
                      if (kana) return KanaLetter(byte);
                      return LatinItemLetter(byte, letters);
                    })) {
      continue;
    }
    std::optional<ItemNameTable> table =
        ParseItemNames(image.ReadUpTo(place, kMostTableBytes), kana, polished, letters, release);
    if (!table) continue;
    table->offset = place;
    return table;
  }
  if (polished) return std::nullopt;
  return Search(window, kana, letters);
}

}  // namespace tavirn
