// The base stats: one entry of 0x20 bytes a species, species 1 first, each
// naming its own species and holding the size of its front picture. The
// pictures take their sizes from it, and the count of species an image
// holds shows in it too.

#ifndef TAVIRN_GAME_PICTURES_BASE_STATS_H_
#define TAVIRN_GAME_PICTURES_BASE_STATS_H_

#include <cstdint>
#include <optional>
#include <span>

#include "game/facts/engine.h"
#include "image/image_file.h"
#include "image/search_window.h"

namespace tavirn {

// True for the sizes the game draws: 5, 6 or 7 tiles a side.
inline bool IsPictureSize(std::uint8_t size) {
  return size == 0x55 || size == 0x66 || size == 0x77;
}

// True when the entries from `bytes[0]` on name species 1 to 251 in turn,
// each with a size the game draws.
bool BaseStatsFit(std::span<const std::uint8_t> bytes);

// The file offset of the table: where the English releases of `engine`
// keep it when it fits there, else the only place in `window` where it
// fits; `searched` tells which.
std::optional<std::uint64_t> FindBaseStats(const ImageFile& image, SearchWindow& window,
                                           Engine engine, bool& searched);

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICTURES_BASE_STATS_H_
