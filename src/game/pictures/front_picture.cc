#include "game/pictures/front_picture.h"

#include <algorithm>
#include <vector>

#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/pictures/polished_codec.h"
#include "game/search/banked_pointers.h"
#include "image/file_error.h"

namespace tavirn {

namespace {

// A step of reading a picture: its result, or why there is none. Failures
// are plain values rather than exceptions, since a search meets many.
template <typename T>
struct Step {
  std::optional<T> value;
  PictureFailure failure = PictureFailure::kNone;

  Step(T v) : value(std::move(v)) {}          // NOLINT: a step that succeeded.
  Step(PictureFailure why) : failure(why) {}  // NOLINT: a step that failed.
  explicit operator bool() const { return value.has_value(); }
};

// The bytes pictures are read from: an open image, or the first bytes of one
// held in memory.
class Source {
 public:
  virtual ~Source() = default;
  virtual std::uint64_t size() const = 0;
  // The `length` bytes at `offset`, or none past the end; valid until the
  // next call.
  virtual std::optional<std::span<const std::uint8_t>> Bytes(std::uint64_t offset,
                                                             std::size_t length) = 0;

 protected:
  bool Inside(std::uint64_t offset, std::size_t length) const {
    return offset <= size() && length <= size() - offset;
  }
};

class FileSource : public Source {
 public:
  explicit FileSource(const ImageFile& image) : image_(image) {}
  std::uint64_t size() const override { return image_.size(); }
  std::optional<std::span<const std::uint8_t>> Bytes(std::uint64_t offset,
                                                     std::size_t length) override {
    if (!Inside(offset, length)) return std::nullopt;
    buffer_.resize(length);
    image_.ReadAt(offset, buffer_);
    return std::span<const std::uint8_t>(buffer_);
  }

 private:
  const ImageFile& image_;
  std::vector<std::uint8_t> buffer_;
};

// Reads nothing: every span is a view of the bytes held.
class MemorySource : public Source {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  std::optional<std::span<const std::uint8_t>> Bytes(std::uint64_t offset,
                                                     std::size_t length) override {
    if (!Inside(offset, length)) return std::nullopt;
    return bytes_.subspan(static_cast<std::size_t>(offset), length);
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

Step<std::uint8_t> ReadByte(Source& image, std::uint64_t offset) {
  const auto bytes = image.Bytes(offset, 1);
  if (!bytes) return PictureFailure::kOutsideTheFile;
  return (*bytes)[0];
}

// The tiles a side of `species`' picture, after checking that the base
// stats are this species' own.
Step<int> Side(Source& image, const PictureLayout& layout, Species species) {
  if (!layout.base_stats) return PictureFailure::kTablesDoNotCheckOut;
  // The egg has no base stats; species 1's show that the table is there.
  const std::uint8_t entry = species == kEgg ? 1 : species;
  const std::uint64_t base = *layout.base_stats + (entry - 1) * layout.base_stats_entry;
  const Step<std::uint8_t> named = ReadByte(image, base);
  if (!named) return named.failure;
  if (*named.value != entry) return PictureFailure::kTablesDoNotCheckOut;
  if (species == kEgg) return kEggSide;
  const Step<std::uint8_t> size = ReadByte(image, base + kBaseSize);
  if (!size) return size.failure;
  const int side = *size.value & 0x0F;  // The game reads the low half.
  if (side < 1 || side > 7) return PictureFailure::kBadData;
  return side;
}

Step<std::uint8_t> RealBank(Source& image, const PictureLayout& layout, std::uint8_t stored) {
  if (layout.banks_as_stored) return stored;
  if (!layout.bank_fix) return PictureFailure::kTablesDoNotCheckOut;
  const std::uint64_t fix = *layout.bank_fix;
  if (layout.engine == Engine::kCrystal) {
    if (stored < kCrystalFirstStored || stored >= kCrystalFirstStored + kCrystalBankCount) {
      return PictureFailure::kBadData;
    }
    return ReadByte(image, fix + (stored - kCrystalFirstStored));
  }
  const auto pairs = image.Bytes(fix, 2 * kMostBankPairs + 1);
  if (!pairs) return PictureFailure::kOutsideTheFile;
  for (std::size_t i = 0; i + 1 < pairs->size() && (*pairs)[i] != 0xFF; i += 2) {
    if ((*pairs)[i] == stored) return (*pairs)[i + 1];
  }
  return stored;
}

// The bank and address of the compressed data.
Step<std::pair<std::uint8_t, std::uint16_t>> DataPointer(Source& image, const PictureLayout& layout,
                                                         Species species) {
  if (species == kEgg && layout.engine == Engine::kGoldSilver) {
    if (!layout.egg_code) return PictureFailure::kTablesDoNotCheckOut;
    const auto code = image.Bytes(*layout.egg_code, kEggCodeLength);
    if (!code) return PictureFailure::kOutsideTheFile;
    if ((*code)[0] != kLdHl || (*code)[3] != kLdA) return PictureFailure::kTablesDoNotCheckOut;
    // Used as it stands: the egg's bank is not fixed.
    return std::pair{(*code)[4], static_cast<std::uint16_t>((*code)[1] | (*code)[2] << 8)};
  }
  const std::optional<std::uint64_t>& table =
      species == kUnown ? layout.unown_pointers : layout.pointers;
  if (!table) return PictureFailure::kTablesDoNotCheckOut;
  const std::uint64_t entry = species == kUnown ? *table : *table + (species - 1) * 6;
  const auto pointer = image.Bytes(entry, 3);
  if (!pointer) return PictureFailure::kOutsideTheFile;
  const auto address = static_cast<std::uint16_t>((*pointer)[1] | (*pointer)[2] << 8);
  const Step<std::uint8_t> bank = RealBank(image, layout, (*pointer)[0]);
  if (!bank) return bank.failure;
  return std::pair{*bank.value, address};
}

// Polished Crystal's entries of `species` in `form`: its picture's and its
// palette's, past the species' own where the list of forms names it.
Step<std::pair<std::size_t, std::size_t>> PolishedEntries(Source& image,
                                                          const PictureLayout& layout,
                                                          Species species, std::uint8_t form) {
  const std::size_t own = species == kPolishedSpecies.egg ? kPolishedEggPicture : species - 1u;
  if (!layout.forms) {
    // Without the list, only the plain form is known to be the species' own.
    if ((form & kFormBits) > kPlainForm) return PictureFailure::kTablesDoNotCheckOut;
    return std::pair{own, own + 1};
  }
  const auto forms = image.Bytes(*layout.forms, 2 * (kCosmeticForms + kVariantForms));
  if (!forms) return PictureFailure::kOutsideTheFile;
  const auto low = static_cast<std::uint8_t>(species & 0xFF);
  const auto wanted = static_cast<std::uint8_t>(form & 0x3F);
  for (std::size_t i = 0; i < kCosmeticForms + kVariantForms; ++i) {
    if ((*forms)[2 * i] != low || (*forms)[2 * i + 1] != wanted) continue;
    const std::size_t picture = kPolishedSpecies.most + i;
    // Only the second kind changes the colours.
    const std::size_t colours =
        i < kCosmeticForms ? own + 1 : kPolishedSpecies.most + (i - kCosmeticForms) + 1;
    return std::pair{picture, colours};
  }
  return std::pair{own, own + 1};
}

// Polished Crystal's: the entry of the species in its form, its side from
// the table of sides, its bank as stored.
Step<PictureData> LocatePolished(Source& image, const PictureLayout& layout, Species species,
                                 std::uint8_t form) {
  if (!kPolishedSpecies.Takes(species)) return PictureFailure::kNotASpecies;
  if (!layout.pointers || !layout.sides) return PictureFailure::kTablesDoNotCheckOut;
  const Step<std::pair<std::size_t, std::size_t>> entries =
      PolishedEntries(image, layout, species, form);
  if (!entries) return entries.failure;
  const auto [entry, colours] = *entries.value;
  if (entry >= kPolishedPictureEntries || colours >= kPolishedPaletteEntries) {
    return PictureFailure::kBadData;
  }
  const Step<std::uint8_t> sides = ReadByte(image, *layout.sides + entry / 2);
  if (!sides) return sides.failure;
  const int side = entry % 2 == 0 ? *sides.value >> 4 : *sides.value & 0x0F;
  if (side < 1 || side > 7) return PictureFailure::kBadData;
  const auto pointer = image.Bytes(*layout.pointers + entry * kPolishedPictureEntry, 3);
  if (!pointer) return PictureFailure::kOutsideTheFile;
  const auto address = static_cast<std::uint16_t>((*pointer)[1] | (*pointer)[2] << 8);
  if ((*pointer)[0] == 0 || !IsBankAddress(address)) return PictureFailure::kBadData;
  const BankedAddress data{(*pointer)[0], address};
  const std::uint64_t start = data.FileOffset();
  if (start >= image.size()) return PictureFailure::kOutsideTheFile;
  return PictureData{start, std::min<std::uint64_t>(data.BankEnd(), image.size()), side, colours};
}

Step<PictureData> Locate(Source& image, const PictureLayout& layout, Species species,
                         std::uint8_t form) {
  if (layout.engine == Engine::kPolishedCrystal) {
    return LocatePolished(image, layout, species, form);
  }
  if ((species == 0 || species > layout.creatures) && species != kEgg) {
    return PictureFailure::kNotASpecies;
  }
  const Step<int> side = Side(image, layout, species);
  if (!side) return side.failure;
  const auto pointer = DataPointer(image, layout, species);
  if (!pointer) return pointer.failure;
  const auto [bank, address] = *pointer.value;
  if (!IsBankAddress(address)) return PictureFailure::kBadData;
  const BankedAddress data{bank, address};
  const std::uint64_t start = data.FileOffset();
  if (start >= image.size()) return PictureFailure::kOutsideTheFile;
  // The data never crosses its bank's end.
  return PictureData{start, std::min<std::uint64_t>(data.BankEnd(), image.size()), *side.value,
                     species};
}

FrontPictureResult ReadFrom(Source& image, const PictureLayout& layout, Species species,
                            std::uint8_t form) {
  const Step<PictureData> place = Locate(image, layout, species, form);
  if (!place) return {std::nullopt, place.failure};
  // The rest of the bank holds all of the data: one read.
  const auto input = image.Bytes(place.value->start, place.value->end - place.value->start);
  if (!input) return {std::nullopt, PictureFailure::kOutsideTheFile};
  const Decompressed data = layout.engine == Engine::kPolishedCrystal
                                ? DecompressPolished(*input, PictureOutputLimit(layout.engine))
                                : Decompress(*input, PictureOutputLimit(layout.engine));
  if (data.error != DecompressError::kNone ||
      !FillsPicture(layout.engine, data.bytes.size(), place.value->side)) {
    return {std::nullopt, PictureFailure::kBadData};  // Past its bank, or the file, counts as bad.
  }
  if (!layout.palettes) return {std::nullopt, PictureFailure::kTablesDoNotCheckOut};
  const auto stored = image.Bytes(*layout.palettes + place.value->colours * kPaletteEntry, 4);
  if (!stored) return {std::nullopt, PictureFailure::kOutsideTheFile};
  FrontPicture front{TilesToPixels(data.bytes, place.value->side),
                     PictureColours(std::span<const std::uint8_t, 4>(stored->data(), 4))};
  return {std::move(front), PictureFailure::kNone};
}

}  // namespace

PictureLayout EnglishPictureLayout(Engine engine) {
  const EnglishPlaces& at = EnglishPlacesOf(engine);
  PictureLayout layout;
  layout.engine = engine;
  layout.pointers = at.pictures;
  layout.palettes = at.palettes;
  if (engine == Engine::kPolishedCrystal) {
    layout.sides = kPolishedPictureSides[0];
    return layout;
  }
  layout.unown_pointers = at.unown_pictures;
  layout.base_stats = at.base_stats;
  layout.bank_fix = at.bank_fix;
  if (engine == Engine::kGoldSilver) layout.egg_code = at.egg_code;
  return layout;
}

std::size_t PictureOutputLimit(Engine engine) {
  return OfEngine(engine, kGoldSilverPictureBuffer, kCrystalPictureBuffer, kPolishedPictureBuffer);
}

bool FillsPicture(Engine engine, std::size_t decoded, int side) {
  const auto needed = static_cast<std::size_t>(side * side * 16);
  // Gold and Silver data is exactly one picture; Crystal's and Polished
  // Crystal's go on with the frames of its animation.
  return engine == Engine::kGoldSilver ? decoded == needed : decoded >= needed;
}

LocatedPicture LocateUnownBack(std::span<const std::uint8_t> image, const PictureLayout& layout) {
  if (layout.engine == Engine::kPolishedCrystal || !layout.unown_pointers) {
    return {std::nullopt, PictureFailure::kTablesDoNotCheckOut};
  }
  MemorySource source(image);
  // The back's pointer follows the front's in the entry.
  PictureLayout back = layout;
  back.unown_pointers = *layout.unown_pointers + 3;
  const auto pointer = DataPointer(source, back, kUnown);
  if (!pointer) return {std::nullopt, pointer.failure};
  const auto [bank, address] = *pointer.value;
  if (!IsBankAddress(address)) return {std::nullopt, PictureFailure::kBadData};
  const BankedAddress data{bank, address};
  const std::uint64_t start = data.FileOffset();
  if (start >= image.size()) return {std::nullopt, PictureFailure::kOutsideTheFile};
  return {
      PictureData{start, std::min<std::uint64_t>(data.BankEnd(), image.size()), kBackSide, kUnown},
      PictureFailure::kNone};
}

LocatedPicture LocateFrontPicture(std::span<const std::uint8_t> image, const PictureLayout& layout,
                                  Species species, std::uint8_t form) {
  MemorySource source(image);
  Step<PictureData> located = Locate(source, layout, species, form);
  return {located.value, located.failure};
}

FrontPictureResult ReadFrontPicture(const ImageFile& image, const PictureLayout& layout,
                                    Species species, std::uint8_t form) {
  FileSource source(image);
  return ReadFrom(source, layout, species, form);
}

FrontPictureResult ReadFrontPicture(std::span<const std::uint8_t> image,
                                    const PictureLayout& layout, Species species,
                                    std::uint8_t form) {
  MemorySource source(image);
  return ReadFrom(source, layout, species, form);
}

FrontPictureResult ReadFrontPicture(const ImageFile& image, Engine tables, Species species) {
  return ReadFrontPicture(image, EnglishPictureLayout(tables), species);
}

const FrontPicture* FrontPictures::Get(Species species, std::uint8_t form) {
  if (path_.empty()) return nullptr;
  auto [at, is_new] = pictures_.try_emplace({species, form});
  if (is_new) {
    try {
      ImageFile image(path_, ImageFile::Mode::kRead);
      at->second = ReadFrontPicture(image, layout_, species, form).picture;
      image.Close();
    } catch (const FileError&) {
      // Unreadable now: no picture, and no message while the user types.
    }
  }
  return at->second ? &*at->second : nullptr;
}

}  // namespace tavirn
