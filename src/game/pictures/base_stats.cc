#include "game/pictures/base_stats.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/facts/english_places.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/search/byte_scan.h"
#include "game/search/search_work.h"
#include "game/search/table_search.h"

namespace tavirn {

namespace {

// The only place in `window` where species 1 to 251 have entries in turn.
std::optional<std::uint64_t> SearchBaseStats(SearchWindow& search) {
  const std::span<const std::uint8_t> window = search.Bytes();
  OnlyPlace fits;
  // After species 1's entry, each names the species after the one before.
  auto follows = [&](std::size_t at) {
    return IsPictureSize(window[at + kBaseSize]) &&
           window[at] == static_cast<std::uint8_t>(window[at - kBaseStatsEntry] + 1);
  };
  auto rest = MakeRecordRuns<kBaseStatsEntry>(window, kSpeciesCount - 1, follows);
  // Species 1, 2 and 3 in a row, with sizes the game knows, start the few
  // places worth a look, from kBaseStatsOpening.
  ForEachPlaceWhere(search, 0,
                    {{0, 1, 1},
                     {kBaseStatsEntry, 2, 2},
                     {2 * kBaseStatsEntry, 3, 3},
                     {kBaseSize, 0x55, 0x77},
                     {kBaseStatsEntry + kBaseSize, 0x55, 0x77},
                     {2 * kBaseStatsEntry + kBaseSize, 0x55, 0x77}},
                    [&](std::size_t at) {
                      if (IsPictureSize(window[at + kBaseSize]) && rest.At(at + kBaseStatsEntry))
                        fits.Add(at);
                      return !fits.Twice();
                    });
  return fits.Get();
}

// The record sizes, past the releases', that the records of species 1, 2
// and 3 from `bytes[0]` on show: each names its species and holds a size
// the game draws, a record apart.
template <typename Each>
void ForEachOtherEntry(std::span<const std::uint8_t> bytes, Each each) {
  if (bytes.empty() || bytes[0] != 1 || bytes.size() <= kBaseSize ||
      !IsPictureSize(bytes[kBaseSize])) {
    return;
  }
  ++ThisThreadsSearchWork().records;  // The sizes a record may have, looked at once here.
  for (std::size_t entry = kBaseSize + 1; entry <= kMostBaseStatsEntry; ++entry) {
    if (entry == kBaseStatsEntry || bytes.size() <= 2 * entry + kBaseSize) continue;
    if (bytes[entry] == 2 && bytes[2 * entry] == 3 && IsPictureSize(bytes[entry + kBaseSize]) &&
        IsPictureSize(bytes[2 * entry + kBaseSize]) && !each(entry)) {
      return;
    }
  }
}

// The only place and size in `window` where records of a size other than
// the releases' name species 1 to 251 in turn. Few places open with
// species 1 and a picture's size, and fewer with 2 and 3 a record on; a
// window made to hold them everywhere gives up after a few thousand.
std::optional<BaseStatsTable> SearchOtherEntries(std::span<const std::uint8_t> window) {
  Tries tries(4096);
  OnlyPlace fits;
  BaseStatsTable table;
  const std::uint8_t* const begin = window.data();
  const std::uint8_t* const end = begin + window.size();
  for (const std::uint8_t* at = begin; at < end && !fits.Twice(); ++at) {
    at = FindByte(at, 1, static_cast<std::size_t>(end - at));
    if (at == nullptr) break;
    const std::span<const std::uint8_t> rest(at, end);
    ForEachOtherEntry(rest, [&](std::size_t entry) {
      if (!tries.TakeTable()) return false;
      if (BaseStatsFit(rest, entry)) {
        fits.Add(static_cast<std::uint64_t>(at - begin));
        table = {static_cast<std::uint64_t>(at - begin), entry};
      }
      return !fits.Twice();
    });
    if (tries.gave_up()) return std::nullopt;
  }
  if (!fits.Get()) return std::nullopt;
  return table;
}

}  // namespace

bool BaseStatsFit(std::span<const std::uint8_t> bytes, std::size_t entry) {
  if (entry <= kBaseSize || bytes.size() < kSpeciesCount * entry) return false;
  for (std::size_t k = 0; k < kSpeciesCount; ++k) {
    if (bytes[k * entry] != k + 1 || !IsPictureSize(bytes[k * entry + kBaseSize])) {
      return false;
    }
  }
  return true;
}

std::optional<BaseStatsTable> FindBaseStats(const ImageFile& image, SearchWindow& window,
                                            Engine engine, bool& searched,
                                            std::vector<std::uint8_t>* records) {
  auto keep = [&](std::span<const std::uint8_t> bytes, const BaseStatsTable& table) {
    if (records != nullptr) {
      const std::span<const std::uint8_t> table_bytes = bytes.first(kSpeciesCount * table.entry);
      records->assign(table_bytes.begin(), table_bytes.end());
    }
    return table;
  };
  const std::uint64_t english = EnglishPlacesOf(engine).base_stats;
  if (english < image.size()) {
    // The releases' records first, and only where they do not fit, room
    // for larger ones.
    std::vector<std::uint8_t> bytes = image.ReadUpTo(english, kSpeciesCount * kBaseStatsEntry);
    if (BaseStatsFit(bytes)) return keep(bytes, BaseStatsTable{english, kBaseStatsEntry});
    if (bytes.size() > kBaseSize && bytes[0] == 1 && IsPictureSize(bytes[kBaseSize])) {
      bytes = image.ReadUpTo(english, kSpeciesCount * kMostBaseStatsEntry);
    }
    std::optional<BaseStatsTable> other;
    ForEachOtherEntry(bytes, [&](std::size_t entry) {
      if (BaseStatsFit(bytes, entry)) other = BaseStatsTable{english, entry};
      return !other;
    });
    if (other) return keep(bytes, *other);
  }
  searched = true;
  const std::span<const std::uint8_t> window_bytes = window.Bytes();
  std::optional<BaseStatsTable> found;
  if (const std::optional<std::uint64_t> at = SearchBaseStats(window)) {
    found = BaseStatsTable{*at, kBaseStatsEntry};
  } else {
    found = SearchOtherEntries(window_bytes);
  }
  if (!found) return std::nullopt;
  return keep(window_bytes.subspan(static_cast<std::size_t>(found->offset)), *found);
}

}  // namespace tavirn
