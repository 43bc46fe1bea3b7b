#include "support/picture_image.h"

#include <algorithm>

namespace tavirn::test {

namespace {

struct Tables {
  std::uint64_t pointers, unown, base_stats, palettes;
};

Tables TablesOf(PictureTables tables) {
  return tables == PictureTables::kCrystal ? Tables{0x120000, 0x124000, 0x51424, 0xA8CE}
                                           : Tables{0x48000, 0x7C000, 0x51B0B, 0xAD3D};
}

void Put(Bytes& bytes, std::uint64_t at, const Bytes& what) {
  std::copy(what.begin(), what.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

void SetBankTables(Bytes& bytes, PictureTables tables) {
  if (tables == PictureTables::kGoldSilver) {
    Put(bytes, 0x51878, {0x13, 0x1F, 0x14, 0x20, 0x1F, 0x2E, 0xFF});
  } else {
    for (std::uint8_t i = 0; i < 24; ++i) bytes[0x511D4 + i] = 0x48 + i;
  }
}

std::uint8_t RealBankOf(PictureTables tables, std::uint8_t stored) {
  if (tables == PictureTables::kCrystal) return static_cast<std::uint8_t>(stored + 0x36);
  switch (stored) {
    case 0x13:
      return 0x1F;
    case 0x14:
      return 0x20;
    case 0x1F:
      return 0x2E;
    default:
      return stored;
  }
}

void SetFrontPicture(Bytes& bytes, PictureTables tables, std::uint8_t species,
                     const PicturePlacement& place, const Bytes& compressed) {
  const Tables at = TablesOf(tables);
  std::uint8_t real = RealBankOf(tables, place.stored_bank);
  const std::uint8_t address[2] = {static_cast<std::uint8_t>(place.address & 0xFF),
                                   static_cast<std::uint8_t>(place.address >> 8)};
  if (species == 0xFD && tables == PictureTables::kGoldSilver) {
    Put(bytes, 0x517C2, {0x21, address[0], address[1], 0x3E, place.stored_bank});
    real = place.stored_bank;  // The egg's bank is used as it stands.
  } else {
    std::uint64_t entry = species == 0xC9 ? at.unown : at.pointers + (species - 1) * 6u;
    Put(bytes, entry, {place.stored_bank, address[0], address[1]});
  }
  if (species != 0xFD) {
    bytes[at.base_stats + (species - 1) * 0x20u] = species;
    bytes[at.base_stats + (species - 1) * 0x20u + 0x11] = place.size;
  } else {
    bytes[at.base_stats] = 0x01;  // The egg has none; species 1's show the table.
  }
  Put(bytes, real * 0x4000u + (place.address - 0x4000u), compressed);
  Put(bytes, at.palettes + species * 8u, Bytes(place.palette.begin(), place.palette.end()));
}

Bytes HandMadeCompressed() {
  Bytes data = {0x0F};  // A literal of 16 bytes: the top left tile.
  for (int row = 0; row < 8; ++row) {
    data.push_back(0xF0);  // Low bits: the left half.
    data.push_back(0x0F);  // High bits: the right half.
  }
  // The other 24 tiles, 384 bytes: FF 00 alternating, the long form.
  data.insert(data.end(), {0xE9, 0x7F, 0xFF, 0x00, 0xFF});
  return data;
}

IndexedPicture HandMadePixels() {
  IndexedPicture picture{40, 40, std::vector<std::uint8_t>(40 * 40, 1)};
  for (int y = 0; y < 8; ++y) {
    for (int x = 4; x < 8; ++x) picture.pixels[static_cast<std::size_t>(y * 40 + x)] = 2;
  }
  return picture;
}

}  // namespace tavirn::test
