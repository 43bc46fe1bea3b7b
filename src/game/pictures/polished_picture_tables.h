// Finding the tables Polished Crystal 3.2 draws its creatures from: the
// picture pointers, the sides and the palettes. Each is taken where the 3.2
// releases keep it when it has its shape there, else at the only place in
// the image where it fits: the pointers where the egg's two entries agree,
// the sides where a run of them is exactly the table's length, the
// palettes where Cyndaquil's colours put them.

#ifndef TAVIRN_GAME_PICTURES_POLISHED_PICTURE_TABLES_H_
#define TAVIRN_GAME_PICTURES_POLISHED_PICTURE_TABLES_H_

#include <cstdint>
#include <span>

#include "game/pictures/front_picture.h"
#include "image/search_window.h"

namespace tavirn {

// The tables in the image `window` holds whole.
PictureLayout FindPolishedPictureLayout(SearchWindow& window);

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICTURES_POLISHED_PICTURE_TABLES_H_
