/*
 * Reads one species' front picture out of a cartridge image held in a file or in memory. ReadFrom
 * drives it: Side checks the base stats and gives the picture's size, DataPlace turns the stored
 * pointer into a file offset, DecompressAt unpacks the data, and the palette is read last. Each
 * step reads through a Source and takes its table offsets from a PictureLayout. A step that cannot
 * go on throws Failed, which ReadFrom turns into a result without a picture. FrontPictures keeps
 * the results by species, failures included.
 */
#include "game/front_picture.h"

#include <algorithm>
#include <vector>

#include "image/starter_error.h"

namespace tavirn {

namespace {

// Where each engine's English releases keep the tables, as file offsets.
struct Layout {
  std::uint64_t pointers;
  std::uint64_t unown_pointers;
  std::uint64_t base_stats;
  std::uint64_t palettes;
  std::uint64_t bank_fix;
};

constexpr Layout kGoldSilver{0x48000, 0x7C000, 0x51B0B, 0xAD3D, 0x51878};
constexpr Layout kCrystal{0x120000, 0x124000, 0x51424, 0xA8CE, 0x511D4};
constexpr std::uint64_t kGoldSilverEggCode = 0x517C2;

// The game's output buffers.
constexpr std::size_t kGoldSilverLimit = 7 * 7 * 16;
constexpr std::size_t kCrystalLimit = 2048;

constexpr std::size_t kMostBankPairs = 16;
constexpr std::uint8_t kCrystalFirstStored = 0x12;
constexpr std::size_t kCrystalBankCount = 24;

// Species 1 to 0xFB are accepted as a range; the egg lies above it and is let through by a test of
// its own.
constexpr std::uint8_t kLastSpecies = 0xFB;
constexpr std::uint8_t kEgg = 0xFD;
constexpr std::uint8_t kUnown = 0xC9;
constexpr std::uint8_t kBaseSize = 0x11;
constexpr int kEggSide = 5;

// A ROM bank is 0x4000 bytes, and the Game Boy shows the switched one at addresses 0x4000 to
// 0x7FFF, so this is both a bank's size and the lowest address a pointer may hold.
constexpr std::uint64_t kBank = 0x4000;

// Thrown by the helpers below and caught in ReadFrom, so it does not reach callers. Exceptions of
// other types pass through ReadFrom.
struct Failed {
  PictureFailure failure;
};

// The bytes pictures are read from: an open image, or the first bytes of one
// held in memory.
class Source {
 public:
  virtual ~Source() = default;
  virtual std::uint64_t size() const = 0;
  virtual void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
};

class FileSource : public Source {
 public:
  // Keeps only a reference, so the image must outlive this object.
  explicit FileSource(const ImageFile& image) : image_(image) {}
  std::uint64_t size() const override { return image_.size(); }
  void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
    image_.ReadAt(offset, out);
  }

 private:
  const ImageFile& image_;
};

class MemorySource : public Source {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  // Checks no bounds itself: `offset` and the length of `out` must lie within the bytes, which
  // Read makes sure of before it calls.
  void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const override {
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

// Reads `length` bytes at `offset`, or fails as outside the file.
std::vector<std::uint8_t> Read(const Source& image, std::uint64_t offset, std::size_t length) {
  // Written as a subtraction because offset + length could wrap round for a huge offset; the first
  // test keeps the subtraction from going below zero.
  if (offset > image.size() || length > image.size() - offset) {
    throw Failed{PictureFailure::kOutsideTheFile};
  }
  std::vector<std::uint8_t> bytes(length);
  image.ReadAt(offset, bytes);
  return bytes;
}

std::uint8_t ReadByte(const Source& image, std::uint64_t offset) {
  return Read(image, offset, 1)[0];
}

// A layout may lack a table. That counts as a failure only when a species needs it: a Crystal
// layout without egg_code still serves the egg.
std::uint64_t Needed(const std::optional<std::uint64_t>& table) {
  if (!table) throw Failed{PictureFailure::kTablesDoNotCheckOut};
  return *table;
}

// The tiles a side of `species`' picture, after checking that the base
// stats are this species' own.
int Side(const Source& image, const PictureLayout& layout, std::uint8_t species) {
  // The egg has no base stats; species 1's show that the table is there.
  const std::uint8_t entry = species == kEgg ? 1 : species;
  // Entries start at species 1, so species 0x19 is 0x18 entries of 0x20 bytes in, at 0x300. An
  // entry's first byte is its own species number, which the next line relies on to tell that the
  // table is really here.
  const std::uint64_t base = Needed(layout.base_stats) + (entry - 1) * std::uint64_t{0x20};
  if (ReadByte(image, base) != entry) throw Failed{PictureFailure::kTablesDoNotCheckOut};
  if (species == kEgg) return kEggSide;
  const int side = ReadByte(image, base + kBaseSize) & 0x0F;  // The game reads the low half.
  if (side < 1 || side > 7) throw Failed{PictureFailure::kBadData};
  return side;
}

std::uint8_t RealBank(const Source& image, const PictureLayout& layout, std::uint8_t stored) {
  const std::uint64_t fix = Needed(layout.bank_fix);
  if (layout.engine == PictureTables::kCrystal) {
    // The stored banks that can be looked up are 0x12 to 0x29; 0x14, for one, takes the third byte
    // of the table.
    if (stored < kCrystalFirstStored || stored >= kCrystalFirstStored + kCrystalBankCount) {
      throw Failed{PictureFailure::kBadData};
    }
    return ReadByte(image, fix + (stored - kCrystalFirstStored));
  }
  const std::vector<std::uint8_t> pairs = Read(image, fix, 2 * kMostBankPairs + 1);
  // Steps by pairs so that a real bank is not taken for a stored one, and stops at FF or after 16
  // pairs. With the pairs 13 1F, 14 20, 1F 2E, a stored 0x13 gives 0x1F and is not looked up again
  // to become 0x2E.
  for (std::size_t i = 0; i + 1 < pairs.size() && pairs[i] != 0xFF; i += 2) {
    if (pairs[i] == stored) return pairs[i + 1];
  }
  // A bank that is in no pair is already the real one.
  return stored;
}

// Where the compressed data starts, and where its bank ends.
std::pair<std::uint64_t, std::uint64_t> DataPlace(const Source& image, const PictureLayout& layout,
                                                  std::uint8_t species) {
  std::uint8_t bank = 0;
  std::uint16_t address = 0;
  if (species == kEgg && layout.engine == PictureTables::kGoldSilver) {
    // The egg's place is taken from the game's code: 0x21 and a two-byte address, then 0x3E and a
    // bank. Checking both opcodes guards against reading operands from unrelated bytes.
    const std::vector<std::uint8_t> code = Read(image, Needed(layout.egg_code), 5);
    if (code[0] != 0x21 || code[3] != 0x3E) throw Failed{PictureFailure::kTablesDoNotCheckOut};
    address = static_cast<std::uint16_t>(code[1] | code[2] << 8);
    bank = code[4];  // Used as it stands: the egg's bank is not fixed.
  } else {
    const std::uint64_t entry = species == kUnown ? Needed(layout.unown_pointers)
                                                  : Needed(layout.pointers) + (species - 1) * 6;
    // Only the front picture's half of the six-byte entry is read: the bank, then the address, low
    // byte first.
    const std::vector<std::uint8_t> pointer = Read(image, entry, 3);
    bank = RealBank(image, layout, pointer[0]);
    address = static_cast<std::uint16_t>(pointer[1] | pointer[2] << 8);
  }
  if (address < kBank || address >= 2 * kBank) throw Failed{PictureFailure::kBadData};
  // Bank 0x20 with address 0x4123 gives 0x80000 + 0x123 = 0x80123.
  const std::uint64_t start = bank * kBank + (address - kBank);
  if (start >= image.size()) throw Failed{PictureFailure::kOutsideTheFile};
  return {start, std::min<std::uint64_t>((bank + 1) * kBank, image.size())};
}

// Decompresses the data at `start`, reading no further than needed: more is
// read only when the data runs past what was read, up to `end`.
std::vector<std::uint8_t> DecompressAt(const Source& image, std::uint64_t start, std::uint64_t end,
                                       std::size_t limit) {
  // DataPlace returns a start below its end, so this first length is never 0.
  std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(768, end - start));
  for (;;) {
    const std::vector<std::uint8_t> input = Read(image, start, length);
    Decompressed result = Decompress(input, limit);
    if (result.error == DecompressError::kNone) return std::move(result.bytes);
    if (result.error != DecompressError::kRanOut || start + length >= end) {
      throw Failed{PictureFailure::kBadData};  // Past its bank, or the file, counts as bad.
    }
    // Each retry reads and decompresses again from `start` with twice the input, 768, 1536, 3072
    // and so on, cut off at `end`. The length grows until it reaches `end`, so the loop finishes.
    length = static_cast<std::size_t>(std::min<std::uint64_t>(2 * length, end - start));
  }
}

FrontPictureResult ReadFrom(const Source& image, const PictureLayout& layout,
                            std::uint8_t species) {
  // Turning 0 away here also keeps the `species - 1` in the table lookups from going below the
  // first entry.
  if ((species == 0 || species > kLastSpecies) && species != kEgg) {
    return {std::nullopt, PictureFailure::kNotASpecies};
  }
  try {
    const bool crystal = layout.engine == PictureTables::kCrystal;
    const int side = Side(image, layout, species);
    const auto [start, end] = DataPlace(image, layout, species);
    const std::vector<std::uint8_t> data =
        DecompressAt(image, start, end, crystal ? kCrystalLimit : kGoldSilverLimit);
    // A tile takes 16 bytes, so a side of 5 needs 400 bytes and a side of 7 needs 784.
    const std::size_t needed = static_cast<std::size_t>(side * side * 16);
    // Gold and Silver data is exactly one picture; Crystal's goes on with the
    // frames of its animation.
    if (data.size() < needed || (!crystal && data.size() != needed)) {
      throw Failed{PictureFailure::kBadData};
    }
    // No 1 is taken off here, unlike the other tables, because the palettes begin with species 0.
    // Of the eight bytes an entry holds, the first four are used.
    const std::vector<std::uint8_t> stored = Read(image, Needed(layout.palettes) + species * 8u, 4);
    FrontPicture front{TilesToPixels(data, side),
                       PictureColours(std::span<const std::uint8_t, 4>(stored.data(), 4))};
    return {std::move(front), PictureFailure::kNone};
  } catch (const Failed& failed) {
    return {std::nullopt, failed.failure};
  }
}

}  // namespace

// Scripts that were found outweigh the header's title. Without them, any title but PM_CRYSTAL
// means the Gold and Silver tables.
PictureTables PictureTablesFor(const CartridgeHeader& header, const StarterPlaces& places) {
  if (places.found()) {
    return places.engine == Engine::kCrystal ? PictureTables::kCrystal : PictureTables::kGoldSilver;
  }
  return header.title == "PM_CRYSTAL" ? PictureTables::kCrystal : PictureTables::kGoldSilver;
}

PictureLayout EnglishPictureLayout(PictureTables engine) {
  const Layout& at = engine == PictureTables::kCrystal ? kCrystal : kGoldSilver;
  PictureLayout layout{engine,      at.pointers, at.unown_pointers, at.base_stats,
                       at.palettes, at.bank_fix, std::nullopt,      false};
  // Only Gold and Silver find the egg through code; in Crystal it has an entry in the pointer
  // table like other species.
  if (engine == PictureTables::kGoldSilver) layout.egg_code = kGoldSilverEggCode;
  return layout;
}

FrontPictureResult ReadFrontPicture(const ImageFile& image, const PictureLayout& layout,
                                    std::uint8_t species) {
  return ReadFrom(FileSource(image), layout, species);
}

// The span may hold just the start of an image: a table or pointer past its end gives
// kOutsideTheFile.
FrontPictureResult ReadFrontPicture(std::span<const std::uint8_t> image,
                                    const PictureLayout& layout, std::uint8_t species) {
  return ReadFrom(MemorySource(image), layout, species);
}

FrontPictureResult ReadFrontPicture(const ImageFile& image, PictureTables tables,
                                    std::uint8_t species) {
  return ReadFrontPicture(image, EnglishPictureLayout(tables), species);
}

const FrontPicture* FrontPictures::Get(std::uint8_t species) {
  if (path_.empty()) return nullptr;
  // The empty entry goes in before the file is read, so a species that fails stays empty and is
  // not tried again by this object.
  auto [at, is_new] = pictures_.try_emplace(species);
  if (is_new) {
    try {
      ImageFile image(path_, ImageFile::Mode::kRead);
      at->second = ReadFrontPicture(image, layout_, species).picture;
      image.Close();
    } catch (const StarterError&) {
      // Unreadable now: no picture, and no message while the user types.
    }
  }
  // The pointer stays good while this object lives and is not assigned to, since a std::map does
  // not move its entries when others are added.
  return at->second ? &*at->second : nullptr;
}

}  // namespace tavirn
