// Front pictures placed in synthetic images where the English releases keep
// their tables, and one hand-made picture to place.

#ifndef TAVIRN_TESTS_SUPPORT_PICTURE_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_PICTURE_IMAGE_H_

#include <array>
#include <cstdint>

#include "game/pictures/front_picture.h"
#include "support/temp_image.h"

namespace tavirn::test {

// The bank tables of the English releases: Gold and Silver's (stored, real)
// pairs, Crystal's real bank for each stored one.
void SetBankTables(Bytes& bytes, Engine tables);

// Where a synthetic image keeps each table, as file offsets.
struct PictureTablePlaces {
  std::uint64_t pointers, unown, base_stats, palettes, bank_fix, egg_code;
};

// Where the English releases of `tables` keep them.
PictureTablePlaces EnglishPlaces(Engine tables);

// Every table a picture is read from, at `at`, so that a load finds them:
// the bank tables as the English releases have them, base stats naming
// every species at size 5 x 5, a pointer table and Unown's of unused
// entries (as Unown's own entry in the main table, and Crystal's 0xFC, are
// in the games), and palettes of black but for Bulbasaur's.
// SetFrontPicture then places the pictures.
void SetPictureTables(Bytes& bytes, Engine tables, const PictureTablePlaces& at);
void SetPictureTables(Bytes& bytes, Engine tables);

// The bank the game reads for `stored` once the tables above are in place.
std::uint8_t RealBankOf(Engine tables, std::uint8_t stored);

struct PicturePlacement {
  std::uint8_t stored_bank;
  std::uint16_t address;  // 0x4000 to 0x7FFF.
  std::uint8_t size = 0x55;
  std::array<std::uint8_t, 4> palette{0xEC, 0x2F, 0x5F, 0x19};
};

// Places `compressed` as the front picture of `species`: its base stats
// (unless it is the egg), its pointer (in the Unown table for 0xC9, in the
// egg's code for the Gold and Silver egg), the data and the palette. The
// entry points to a back picture too, as the games' entries do, except
// Crystal's egg, which has none; Unown's is there, 6 x 6 tiles.
void SetFrontPicture(Bytes& bytes, Engine tables, std::uint8_t species,
                     const PicturePlacement& place, const Bytes& compressed);
void SetFrontPicture(Bytes& bytes, Engine tables, std::uint8_t species,
                     const PicturePlacement& place, const Bytes& compressed,
                     const PictureTablePlaces& at);

// Tables at `at` with pictures of three sizes for species 1 to 3, and
// Cyndaquil's, the egg's and all 26 Unown letters, as a search needs to
// tell a table from one read an entry off. Nothing that looks like a bank
// fix or the egg's code is left where English Gold keeps them. Bulbasaur
// is drawn in its own colours, every other species in red (0x001F) and
// blue (0x7C00).
void SetSamplePictures(Bytes& bytes, Engine tables, const PictureTablePlaces& at);

// A 5 x 5 tile picture: all colour 1 but the right half of the top left
// tile, which is colour 2. As the game compresses it, and as pixels.
Bytes HandMadeCompressed();
IndexedPicture HandMadePixels();

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_PICTURE_IMAGE_H_
