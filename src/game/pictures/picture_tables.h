// Finding the tables an image draws its creatures from: the base stats,
// the picture pointers and Unown's, the bank fix, the Gold and Silver egg
// and the palettes. Each is looked for where the English releases keep it,
// and where it is not there, by its shape over the image, once per load.
// A table is taken only when exactly one place fits and what it gives
// checks out: no picture rather than a wrong one.

#ifndef TAVIRN_GAME_PICTURES_PICTURE_TABLES_H_
#define TAVIRN_GAME_PICTURES_PICTURE_TABLES_H_

#include "game/facts/tables.h"
#include "game/pictures/base_stats.h"
#include "game/pictures/front_picture.h"
#include "image/image_file.h"
#include "image/search_window.h"
#include "scan/byte_pairs.h"

namespace tavirn {

// What the search for moved palettes starts from: the first and last bytes
// of Bulbasaur's colours.
inline constexpr BytePair kBulbasaurColoursPair{
    kBulbasaurColours.front(), kBulbasaurColours.size() - 1, kBulbasaurColours.back()};

// The tables of `engine`'s kind in `image`. Reads only the tables' English
// places when they are all there; otherwise also searches `window`. Where
// the load has looked for the base stats already, `base_stats` is what it
// found.
PictureLayout FindPictureLayout(const ImageFile& image, SearchWindow& window, Engine engine,
                                const FoundBaseStats* base_stats = nullptr);

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICTURES_PICTURE_TABLES_H_
