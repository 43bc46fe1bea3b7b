// What a load's searches start from, declared to its search window before
// the first of them asks, so that one pass over the image finds it all.

#ifndef TAVIRN_GAME_STARTERS_LOAD_SEARCHES_H_
#define TAVIRN_GAME_STARTERS_LOAD_SEARCHES_H_

#include "image/cartridge_header.h"
#include "image/search_window.h"

namespace tavirn {

// Declares to `window`, for an image whose header is `header`, the byte
// pairs the pick-up scripts and the base stats open with and, but in
// Polished Crystal, those of the item names and of the palettes; and the
// high bytes of addresses in a bank, which the rival's and the pictures'
// tables are searched by.
void PrepareLoadSearches(SearchWindow& window, const CartridgeHeader& header);

}  // namespace tavirn

#endif  // TAVIRN_GAME_STARTERS_LOAD_SEARCHES_H_
