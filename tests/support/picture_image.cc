#include "support/picture_image.h"

#include <algorithm>

#include "game/facts/engine.h"
#include "game/facts/english_places.h"

namespace tavirn::test {

// Crystal's `egg_code` is 0 because its egg has an entry in the main pointer table instead.
PictureTablePlaces EnglishPlaces(Engine tables) {
  return tables == Engine::kCrystal
             ? PictureTablePlaces{0x120000, 0x124000, 0x51424, 0xA8CE, 0x511D4, 0}
             : PictureTablePlaces{0x48000, 0x7C000, 0x51B0B, 0xAD3D, 0x51878, 0x517C2};
}

namespace {

void SetBankTablesAt(Bytes& bytes, Engine tables, std::uint64_t at) {
  if (tables == Engine::kGoldSilver) {
    PutBytes(bytes, at, {0x13, 0x1F, 0x14, 0x20, 0x1F, 0x2E, 0xFF});
  } else {
    for (std::uint8_t i = 0; i < 24; ++i) bytes[at + i] = 0x48 + i;
  }
}

}  // namespace

void SetBankTables(Bytes& bytes, Engine tables) {
  SetBankTablesAt(bytes, tables, EnglishPlaces(tables).bank_fix);
}

void SetPictureTables(Bytes& bytes, Engine tables) {
  SetPictureTables(bytes, tables, EnglishPlaces(tables));
}

void SetPictureTables(Bytes& bytes, Engine tables, const PictureTablePlaces& at) {
  SetBankTablesAt(bytes, tables, at.bank_fix);
  for (std::uint64_t species = 1; species <= 251; ++species) {
    bytes[at.base_stats + (species - 1) * 0x20] = static_cast<std::uint8_t>(species);
    bytes[at.base_stats + (species - 1) * 0x20 + 0x11] = 0x55;
  }
  const std::size_t entries = tables == Engine::kCrystal ? 253 : 251;
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at.pointers), entries * 6, 0xFF);
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at.unown), 26 * 6, 0xFF);
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(at.palettes), 256 * 8, 0x00);
  PutBytes(bytes, at.palettes + 8, {0xEC, 0x2F, 0x5F, 0x19});
}

std::uint8_t RealBankOf(Engine tables, std::uint8_t stored) {
  if (tables == Engine::kCrystal) return static_cast<std::uint8_t>(stored + 0x36);
  switch (stored) {
    case 0x13:
      return 0x1F;
    case 0x14:
      return 0x20;
    case 0x1F:
      return 0x2E;
    default:
      // A bank that is not in the table's pairs is read as it stands.
      return stored;
  }
}

void SetFrontPicture(Bytes& bytes, Engine tables, std::uint8_t species,
                     const PicturePlacement& place, const Bytes& compressed) {
  SetFrontPicture(bytes, tables, species, place, compressed, EnglishPlaces(tables));
}

void SetFrontPicture(Bytes& bytes, Engine tables, std::uint8_t species,
                     const PicturePlacement& place, const Bytes& compressed,
                     const PictureTablePlaces& at) {
  std::uint8_t real = RealBankOf(tables, place.stored_bank);
  const std::uint8_t address[2] = {static_cast<std::uint8_t>(place.address & 0xFF),
                                   static_cast<std::uint8_t>(place.address >> 8)};
  if (species == 0xFD && tables == Engine::kGoldSilver) {
    PutBytes(bytes, at.egg_code, {0x21, address[0], address[1], 0x3E, place.stored_bank});
    real = place.stored_bank;  // The egg's bank is used as it stands.
  } else {
    std::uint64_t entry = species == 0xC9 ? at.unown : at.pointers + (species - 1) * 6u;
    // The back picture's pointer too, as every used entry has one, to
    // another place in the bank; but Crystal's egg has no back picture, and
    // its entry ends in three 0xFF bytes.
    const Bytes back = species == 0xFD ? Bytes{0xFF, 0xFF, 0xFF}
                                       : Bytes{place.stored_bank, address[0],
                                               static_cast<std::uint8_t>(address[1] ^ 0x01)};
    PutBytes(bytes, entry, {place.stored_bank, address[0], address[1]});
    PutBytes(bytes, entry + 3, back);
    // Unown's back, which a search checks: 6 x 6 tiles of F0 0F, as every
    // back picture is that size.
    if (species == 0xC9) {
      PutBytes(bytes, real * 0x4000u + ((place.address ^ 0x0100) - 0x4000u),
               {0xEA, 0x3F, 0xF0, 0x0F, 0xFF});
    }
  }
  if (species != 0xFD) {
    bytes[at.base_stats + (species - 1) * 0x20u] = species;
    bytes[at.base_stats + (species - 1) * 0x20u + 0x11] = place.size;
  } else {
    bytes[at.base_stats] = 0x01;  // The egg has none; species 1's show the table.
  }
  PutBytes(bytes, real * 0x4000u + (place.address - 0x4000u), compressed);
  PutBytes(bytes, at.palettes + species * 8u, Bytes(place.palette.begin(), place.palette.end()));
}

void SetSamplePictures(Bytes& bytes, Engine tables, const PictureTablePlaces& at) {
  // 6 x 6 and 7 x 7 tiles of F0 0F, compressed as one alternating fill.
  const Bytes six_by_six{0xEA, 0x3F, 0xF0, 0x0F, 0xFF};
  // The length less one is in the first byte's low two bits and the second byte: 0x30F + 1 is 784,
  // which is 49 tiles of 16 bytes.
  const Bytes seven_by_seven{0xEB, 0x0F, 0xF0, 0x0F, 0xFF};
  const std::array<std::uint8_t, 4> other{0x1F, 0x00, 0x00, 0x7C};
  const PictureTablePlaces english = EnglishPlaces(tables);
  // Cleared before the tables are laid, since `at` may be the English places themselves and
  // clearing later would wipe them.
  std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(english.bank_fix), 0x20, 0x00);
  if (tables == Engine::kGoldSilver) {
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(english.egg_code), 0x10, 0x00);
  }
  SetPictureTables(bytes, tables, at);
  const Bytes hand_made = HandMadeCompressed();
  // Stored bank 0x13: real 0x1F in Gold and Silver, 0x49 in Crystal.
  const std::uint8_t bank = 0x13;
  SetFrontPicture(bytes, tables, 0x01, {bank, 0x5000}, hand_made, at);
  SetFrontPicture(bytes, tables, 0x02, {bank, 0x5400, 0x66, other}, six_by_six, at);
  SetFrontPicture(bytes, tables, 0x03, {bank, 0x5800, 0x77, other}, seven_by_seven, at);
  SetFrontPicture(bytes, tables, 0x9B, {bank, 0x5C00, 0x55, other}, hand_made, at);
  SetFrontPicture(bytes, tables, 0xFD, {0x14, 0x7A90, 0x55, other}, hand_made, at);
  SetFrontPicture(bytes, tables, 0xC9, {bank, 0x6000, 0x55, other}, hand_made, at);
  // The other 25 letters share the first one's entry, so Unown's picture has to be placed before
  // this.
  for (std::size_t letter = 1; letter < 26; ++letter) {
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at.unown), 6,
                bytes.begin() + static_cast<std::ptrdiff_t>(at.unown + letter * 6));
  }
}

Bytes HandMadeCompressed() {
  Bytes data = {0x0F};  // A literal of 16 bytes: the top left tile.
  // Each row is a byte of low bits and a byte of high bits: F0 0F makes four pixels of colour 1,
  // then four of colour 2. In the fill below, FF 00 makes all eight colour 1.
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
