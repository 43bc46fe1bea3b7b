#include "game/pictures/base_stats.h"

#include <vector>

#include "game/facts/english_places.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/search/byte_scan.h"
#include "game/search/table_search.h"

namespace tavirn {

namespace {

// The only place in `window` where species 1 to 251 have entries in turn.
std::optional<std::uint64_t> SearchBaseStats(std::span<const std::uint8_t> window) {
  OnlyPlace fits;
  // After species 1's entry, each names the species after the one before.
  auto follows = [&](std::size_t at) {
    return IsPictureSize(window[at + kBaseSize]) &&
           window[at] == static_cast<std::uint8_t>(window[at - kBaseStatsEntry] + 1);
  };
  auto rest = MakeRecordRuns<kBaseStatsEntry>(window, kSpeciesCount - 1, follows);
  // Species 1, 2 and 3 in a row, with sizes the game knows, start the few
  // places worth a look.
  ForEachPlaceWhere(window, 0,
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

}  // namespace

bool BaseStatsFit(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSpeciesCount * kBaseStatsEntry) return false;
  for (std::size_t k = 0; k < kSpeciesCount; ++k) {
    if (bytes[k * kBaseStatsEntry] != k + 1 ||
        !IsPictureSize(bytes[k * kBaseStatsEntry + kBaseSize])) {
      return false;
    }
  }
  return true;
}

std::optional<std::uint64_t> FindBaseStats(const ImageFile& image, SearchWindow& window,
                                           Engine engine, bool& searched) {
  const std::uint64_t english = EnglishPlacesOf(engine).base_stats;
  const std::size_t length = kSpeciesCount * kBaseStatsEntry;
  if (english <= image.size() && length <= image.size() - english) {
    std::vector<std::uint8_t> bytes(length);
    image.ReadAt(english, bytes);
    if (BaseStatsFit(bytes)) return english;
  }
  searched = true;
  return SearchBaseStats(window.Bytes());
}

}  // namespace tavirn
