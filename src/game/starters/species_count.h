// How many species an image of Gold, Silver or Crystal's kind holds: 251,
// as the releases do, or 252 where a hack adds one before the egg's number
// and both its base stats and its names have it. Found once a load, for
// every room that needs it: the rival's evolutions, the names and the
// pictures.

#ifndef TAVIRN_GAME_STARTERS_SPECIES_COUNT_H_
#define TAVIRN_GAME_STARTERS_SPECIES_COUNT_H_

#include "game/facts/species.h"
#include "game/pictures/base_stats.h"
#include "image/image_file.h"
#include "image/search_window.h"

namespace tavirn {

// The count, from the base stats (`base_stats`, where the load found them)
// and the name table, where the English releases keep it or wherever else
// it is found.
Species CountSpecies(const ImageFile& image, SearchWindow& window,
                     const FoundBaseStats& base_stats);

}  // namespace tavirn

#endif  // TAVIRN_GAME_STARTERS_SPECIES_COUNT_H_
