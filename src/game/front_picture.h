// A species' front picture as the game draws it, read from the image: the
// pointer to its compressed data, its size from the base stats, its data
// and its palette, and nothing else.
//
// The tables are where the English releases keep them; an image whose tables
// are elsewhere fails the base-stats check and gets no picture, never a
// wrong one.

#ifndef TAVIRN_GAME_FRONT_PICTURE_H_
#define TAVIRN_GAME_FRONT_PICTURE_H_

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/pickup_script.h"
#include "game/picture_codec.h"
#include "game/starter_places.h"
#include "image/cartridge_header.h"
#include "image/image_file.h"

namespace tavirn {

struct FrontPicture {
  IndexedPicture picture;
  std::array<Rgb, 4> colours{};
};

enum class PictureFailure {
  kNone,
  kNotASpecies,          // 0, FC, FE and FF name no creature.
  kTablesDoNotCheckOut,  // The base stats do not name the species.
  kOutsideTheFile,       // A pointer or a table past the end of the file.
  kBadData,              // The compressed data does not make a picture.
};

struct FrontPictureResult {
  std::optional<FrontPicture> picture;
  PictureFailure failure = PictureFailure::kNone;
};

// The tables of Gold and Silver, or of Crystal.
enum class PictureTables { kGoldSilver, kCrystal };

// Which tables to look in: those of the engine whose scripts were found, or
// else of the game the header names.
PictureTables PictureTablesFor(const CartridgeHeader& header, const StarterPlaces& places);

// The front picture of `species` (the egg for 0xFD, the first Unown form for
// 0xC9).
FrontPictureResult ReadFrontPicture(const ImageFile& image, PictureTables tables,
                                    std::uint8_t species);

// The pictures of one loaded image, each read once, when first asked for,
// and kept: the file is opened for each new species and closed again.
class FrontPictures {
 public:
  FrontPictures() = default;
  FrontPictures(std::string path, PictureTables tables) : path_(std::move(path)), tables_(tables) {}

  // The picture, or nothing when the species has none in this image or the
  // file cannot be read.
  const FrontPicture* Get(std::uint8_t species);

 private:
  std::string path_;  // Empty: no image.
  PictureTables tables_ = PictureTables::kGoldSilver;
  std::map<std::uint8_t, std::optional<FrontPicture>> pictures_;
};

}  // namespace tavirn

#endif  // TAVIRN_GAME_FRONT_PICTURE_H_
