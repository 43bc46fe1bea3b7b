// The pictures room answers how the image draws each species: where its
// tables are (picture_tables.h, and Polished Crystal's in
// polished_picture_tables.h), the base stats they take sizes from
// (base_stats.h), both engines' decompressors (picture_codec.h,
// polished_codec.h), and here, one species' front picture.
//
// A species' front picture as the game draws it, read from the image: the
// pointer to its compressed data, its size from the base stats, its data
// and its palette, and nothing else.
//
// The tables are where the load found them (picture_tables.h); a table that
// was not found, or that does not check out for a species, gives that
// species no picture, never a wrong one.

#ifndef TAVIRN_GAME_PICTURES_FRONT_PICTURE_H_
#define TAVIRN_GAME_PICTURES_FRONT_PICTURE_H_

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "game/facts/engine.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/pictures/picture_codec.h"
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

// Where one image keeps the tables its pictures are read from, as file
// offsets; a table that was not found is none.
struct PictureLayout {
  Engine engine = Engine::kGoldSilver;    // How to read them.
  std::optional<std::uint64_t> pointers;  // Six bytes a species (Polished: seven), species 1 first.
  std::optional<std::uint64_t> unown_pointers;  // The same, a letter each, A first.
  std::optional<std::uint64_t> base_stats;      // Species 1 first, base_stats_entry bytes each.
  std::optional<std::uint64_t> palettes;        // Eight bytes a species, species 0 first.
  // Gold and Silver: (stored, real) pairs ending in 0xFF. Crystal: the real
  // bank for each stored one from 0x12.
  std::optional<std::uint64_t> bank_fix;
  // Gold and Silver load the egg's picture by hand: ld hl, address; ld a,
  // bank. Crystal keeps it in the pointer table.
  std::optional<std::uint64_t> egg_code;
  // Some hacks drop the bank fix and store each picture's real bank.
  bool banks_as_stored = false;
  bool searched = false;  // Some table was found elsewhere than in the English releases.
  std::optional<std::uint64_t> sides = std::nullopt;  // Polished Crystal's: a nybble a picture.
  std::optional<std::uint64_t> forms = std::nullopt;  // Polished Crystal's (species, form) pairs.
  // Gold, Silver and Crystal's kind: the species it draws, 1 to this, as
  // the image holds them.
  Species creatures = kSpeciesCount;
  // The bytes of each species' base stats: 0x20 in the releases.
  std::size_t base_stats_entry = kBaseStatsEntry;

  bool operator==(const PictureLayout&) const = default;
};

// Every table where the English releases of `engine` keep it.
PictureLayout EnglishPictureLayout(Engine engine);

// Where the compressed front picture of a species starts and where its
// bank ends, as file offsets, and its side in tiles.
struct PictureData {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
  int side = 0;
  std::size_t colours = 0;  // The entry of its palette.
};

struct LocatedPicture {
  std::optional<PictureData> data;
  PictureFailure failure = PictureFailure::kNone;
};

// Where the tables of `layout` say the picture of `species` is, in an image
// held in memory, with every table checked as ReadFrontPicture checks it;
// nothing is decompressed.
LocatedPicture LocateFrontPicture(std::span<const std::uint8_t> image, const PictureLayout& layout,
                                  Species species, std::uint8_t form = 0);

// Where the Unown entry at `layout.unown_pointers` says its back picture is,
// in an image held in memory: the bank and address after the front's, the
// bank fixed as the front's is. Every back is 6 by 6 tiles.
LocatedPicture LocateUnownBack(std::span<const std::uint8_t> image, const PictureLayout& layout);

// The most a picture of `engine` decompresses to: the game's buffer.
std::size_t PictureOutputLimit(Engine engine);

// True when `decoded` bytes of data make a picture of `side` tiles a side.
bool FillsPicture(Engine engine, std::size_t decoded, int side);

// The front picture of `species` (the egg for 0xFD, the first Unown form for
// 0xC9; in Polished Crystal the egg for 0xFF, and each species in the form
// its form byte `form` gives, none where that needs the list of forms and
// it was not found).
FrontPictureResult ReadFrontPicture(const ImageFile& image, const PictureLayout& layout,
                                    Species species, std::uint8_t form = 0);
// The same, from the first bytes of an image held in memory.
FrontPictureResult ReadFrontPicture(std::span<const std::uint8_t> image,
                                    const PictureLayout& layout, Species species,
                                    std::uint8_t form = 0);
// The same, from the tables where the English releases of `tables` keep them.
FrontPictureResult ReadFrontPicture(const ImageFile& image, Engine tables, Species species);

// The pictures of one loaded image, each read once, when first asked for,
// and kept: the file is opened for each new species and closed again.
class FrontPictures {
 public:
  FrontPictures() = default;
  FrontPictures(std::string path, PictureLayout layout) : path_(std::move(path)), layout_(layout) {}
  FrontPictures(std::string path, Engine tables)
      : FrontPictures(std::move(path), EnglishPictureLayout(tables)) {}

  // The picture, or nothing when the species has none in this image or the
  // file cannot be read.
  const FrontPicture* Get(Species species, std::uint8_t form = 0);

 private:
  std::string path_;  // Empty: no image.
  PictureLayout layout_;
  std::map<std::pair<Species, std::uint8_t>, std::optional<FrontPicture>> pictures_;
};

}  // namespace tavirn

#endif  // TAVIRN_GAME_PICTURES_FRONT_PICTURE_H_
