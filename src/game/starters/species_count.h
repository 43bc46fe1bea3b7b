// How many species an image of Gold, Silver or Crystal's kind holds: 251,
// as the releases do, or 252 where a hack adds one before the egg's number
// and both its base stats and its names have it. Found once a load, for
// every room that needs it: the rival's evolutions, the names and the
// pictures.

#ifndef TAVIRN_GAME_STARTERS_SPECIES_COUNT_H_
#define TAVIRN_GAME_STARTERS_SPECIES_COUNT_H_

#include "game/facts/engine.h"
#include "game/facts/species.h"
#include "image/image_file.h"
#include "image/search_window.h"

namespace tavirn {

// The count, from the base stats and the name table where the English
// releases of `engine` keep them, or wherever else they are found.
Species CountSpecies(const ImageFile& image, SearchWindow& window, Engine engine);

}  // namespace tavirn

#endif  // TAVIRN_GAME_STARTERS_SPECIES_COUNT_H_
