#include "game/front_picture.h"

#include <algorithm>
#include <vector>

#include "image/starter_error.h"

namespace tavirn {

namespace {

// Where each engine's English releases keep the tables, as file offsets.
struct Layout {
  std::uint64_t pointers;        // Six bytes a species from species 1: front bank, address.
  std::uint64_t unown_pointers;  // The same, a letter each; A first.
  std::uint64_t base_stats;      // 0x20 bytes a species from species 1.
  std::uint64_t palettes;        // Eight bytes a species from species 0.
  std::size_t output_limit;      // The game's buffer.
};

constexpr Layout kGoldSilver{0x48000, 0x7C000, 0x51B0B, 0xAD3D, 7 * 7 * 16};
constexpr Layout kCrystal{0x120000, 0x124000, 0x51424, 0xA8CE, 2048};

// Gold and Silver fix some stored banks through pairs of (stored, real)
// ending in 0xFF; Crystal looks the real bank up by the stored one, from
// 0x12 on.
constexpr std::uint64_t kGoldSilverBankPairs = 0x51878;
constexpr std::size_t kMostBankPairs = 16;
constexpr std::uint64_t kCrystalBanks = 0x511D4;
constexpr std::uint8_t kCrystalFirstStored = 0x12;
constexpr std::size_t kCrystalBankCount = 24;

// Gold and Silver load the egg's picture by hand: ld hl, address; ld a, bank.
constexpr std::uint64_t kGoldSilverEggCode = 0x517C2;

constexpr std::uint8_t kLastSpecies = 0xFB;
constexpr std::uint8_t kEgg = 0xFD;
constexpr std::uint8_t kUnown = 0xC9;
constexpr std::uint8_t kBaseSize = 0x11;
constexpr int kEggSide = 5;

constexpr std::uint64_t kBank = 0x4000;

struct Failed {
  PictureFailure failure;
};

// Reads `length` bytes at `offset`, or fails as outside the file.
std::vector<std::uint8_t> Read(const ImageFile& image, std::uint64_t offset, std::size_t length) {
  if (offset > image.size() || length > image.size() - offset) {
    throw Failed{PictureFailure::kOutsideTheFile};
  }
  std::vector<std::uint8_t> bytes(length);
  image.ReadAt(offset, bytes);
  return bytes;
}

std::uint8_t ReadByte(const ImageFile& image, std::uint64_t offset) {
  return Read(image, offset, 1)[0];
}

// The tiles a side of `species`' picture, after checking that the base
// stats are this species' own.
int Side(const ImageFile& image, const Layout& layout, std::uint8_t species) {
  // The egg has no base stats; species 1's show that the table is there.
  const std::uint8_t entry = species == kEgg ? 1 : species;
  const std::uint64_t base = layout.base_stats + (entry - 1) * std::uint64_t{0x20};
  if (ReadByte(image, base) != entry) throw Failed{PictureFailure::kTablesDoNotCheckOut};
  if (species == kEgg) return kEggSide;
  const int side = ReadByte(image, base + kBaseSize) & 0x0F;  // The game reads the low half.
  if (side < 1 || side > 7) throw Failed{PictureFailure::kBadData};
  return side;
}

std::uint8_t RealBank(const ImageFile& image, PictureTables tables, std::uint8_t stored) {
  if (tables == PictureTables::kCrystal) {
    if (stored < kCrystalFirstStored || stored >= kCrystalFirstStored + kCrystalBankCount) {
      throw Failed{PictureFailure::kBadData};
    }
    return ReadByte(image, kCrystalBanks + (stored - kCrystalFirstStored));
  }
  const std::vector<std::uint8_t> pairs = Read(image, kGoldSilverBankPairs, 2 * kMostBankPairs + 1);
  for (std::size_t i = 0; i + 1 < pairs.size() && pairs[i] != 0xFF; i += 2) {
    if (pairs[i] == stored) return pairs[i + 1];
  }
  return stored;
}

// Where the compressed data starts, and where its bank ends.
std::pair<std::uint64_t, std::uint64_t> DataPlace(const ImageFile& image, PictureTables tables,
                                                  const Layout& layout, std::uint8_t species) {
  std::uint8_t bank = 0;
  std::uint16_t address = 0;
  if (species == kEgg && tables == PictureTables::kGoldSilver) {
    const std::vector<std::uint8_t> code = Read(image, kGoldSilverEggCode, 5);
    if (code[0] != 0x21 || code[3] != 0x3E) throw Failed{PictureFailure::kTablesDoNotCheckOut};
    address = static_cast<std::uint16_t>(code[1] | code[2] << 8);
    bank = code[4];  // Used as it stands: the egg's bank is not fixed.
  } else {
    const std::uint64_t entry =
        species == kUnown ? layout.unown_pointers : layout.pointers + (species - 1) * 6;
    const std::vector<std::uint8_t> pointer = Read(image, entry, 3);
    bank = RealBank(image, tables, pointer[0]);
    address = static_cast<std::uint16_t>(pointer[1] | pointer[2] << 8);
  }
  if (address < kBank || address >= 2 * kBank) throw Failed{PictureFailure::kBadData};
  const std::uint64_t start = bank * kBank + (address - kBank);
  if (start >= image.size()) throw Failed{PictureFailure::kOutsideTheFile};
  return {start, std::min<std::uint64_t>((bank + 1) * kBank, image.size())};
}

// Decompresses the data at `start`, reading no further than needed: more is
// read only when the data runs past what was read, up to `end`.
std::vector<std::uint8_t> DecompressAt(const ImageFile& image, std::uint64_t start,
                                       std::uint64_t end, std::size_t limit) {
  std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(768, end - start));
  for (;;) {
    const std::vector<std::uint8_t> input = Read(image, start, length);
    Decompressed result = Decompress(input, limit);
    if (result.error == DecompressError::kNone) return std::move(result.bytes);
    if (result.error != DecompressError::kRanOut || start + length >= end) {
      throw Failed{PictureFailure::kBadData};  // Past its bank, or the file, counts as bad.
    }
    length = static_cast<std::size_t>(std::min<std::uint64_t>(2 * length, end - start));
  }
}

}  // namespace

PictureTables PictureTablesFor(const CartridgeHeader& header, const StarterPlaces& places) {
  if (places.found()) {
    return places.engine == Engine::kCrystal ? PictureTables::kCrystal : PictureTables::kGoldSilver;
  }
  return header.title == "PM_CRYSTAL" ? PictureTables::kCrystal : PictureTables::kGoldSilver;
}

FrontPictureResult ReadFrontPicture(const ImageFile& image, PictureTables tables,
                                    std::uint8_t species) {
  const Layout& layout = tables == PictureTables::kCrystal ? kCrystal : kGoldSilver;
  if ((species == 0 || species > kLastSpecies) && species != kEgg) {
    return {std::nullopt, PictureFailure::kNotASpecies};
  }
  try {
    const int side = Side(image, layout, species);
    const auto [start, end] = DataPlace(image, tables, layout, species);
    const std::vector<std::uint8_t> data = DecompressAt(image, start, end, layout.output_limit);
    const std::size_t needed = static_cast<std::size_t>(side * side * 16);
    // Gold and Silver data is exactly one picture; Crystal's goes on with the
    // frames of its animation.
    if (data.size() < needed || (tables == PictureTables::kGoldSilver && data.size() != needed)) {
      throw Failed{PictureFailure::kBadData};
    }
    const std::vector<std::uint8_t> stored = Read(image, layout.palettes + species * 8u, 4);
    FrontPicture front{TilesToPixels(data, side),
                       PictureColours(std::span<const std::uint8_t, 4>(stored.data(), 4))};
    return {std::move(front), PictureFailure::kNone};
  } catch (const Failed& failed) {
    return {std::nullopt, failed.failure};
  }
}

const FrontPicture* FrontPictures::Get(std::uint8_t species) {
  if (path_.empty()) return nullptr;
  auto [at, is_new] = pictures_.try_emplace(species);
  if (is_new) {
    try {
      ImageFile image(path_, ImageFile::Mode::kRead);
      at->second = ReadFrontPicture(image, tables_, species).picture;
      image.Close();
    } catch (const StarterError&) {
      // Unreadable now: no picture, and no message while the user types.
    }
  }
  return at->second ? &*at->second : nullptr;
}

}  // namespace tavirn
