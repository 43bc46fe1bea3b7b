// The base stats: one record a species, species 1 first, each naming its
// own species and holding the size of its front picture; 0x20 bytes in the
// releases, more in some hacks, as the records themselves show. The
// pictures take their sizes from it, and the count of species an image
// holds shows in it too.

#ifndef TAVIRN_GAME_PICTURES_BASE_STATS_H_
#define TAVIRN_GAME_PICTURES_BASE_STATS_H_

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/facts/engine.h"
#include "game/facts/tables.h"
#include "image/image_file.h"
#include "image/search_window.h"
#include "scan/byte_pairs.h"

namespace tavirn {

// True for the sizes the game draws: 5, 6 or 7 tiles a side.
inline bool IsPictureSize(std::uint8_t size) {
  return size == 0x55 || size == 0x66 || size == 0x77;
}

// True when the records of `entry` bytes from `bytes[0]` on name species 1
// to 251 in turn, each with a size the game draws.
bool BaseStatsFit(std::span<const std::uint8_t> bytes, std::size_t entry = kBaseStatsEntry);

struct BaseStatsTable {
  std::uint64_t offset = 0;             // File offset of species 1's record.
  std::size_t entry = kBaseStatsEntry;  // Bytes a record.

  bool operator==(const BaseStatsTable&) const = default;
};

// What one look for the base stats found, kept so that a load looks once.
struct FoundBaseStats {
  std::optional<BaseStatsTable> table;
  bool searched = false;  // Looked for elsewhere than where the releases keep it.
  // The records of species 1 to 251 as the look read them, where it found
  // them: what else a load needs of them (the creatures' types) is read
  // from here.
  std::vector<std::uint8_t> records;

  bool operator==(const FoundBaseStats&) const = default;
};

// What the search for the table starts from: species 1's record, beside
// species 2's a record on.
inline constexpr BytePair kBaseStatsOpening{1, kBaseStatsEntry, 2};

// The table: where the English releases of `engine` keep it when it fits
// there, else the only place in `window` where it fits, with records of
// the releases' size or, where none fits so, of the one size its first
// records show; `searched` tells whether it was searched for.
// `records`, where given, takes the table's records as read.
std::optional<BaseStatsTable> FindBaseStats(const ImageFile& image, SearchWindow& window,
                                            Engine engine, bool& searched,
                                            std::vector<std::uint8_t>* records = nullptr);

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICTURES_BASE_STATS_H_
