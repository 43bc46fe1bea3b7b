#include "game/picture_tables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "game/banked_pointers.h"
#include "game/table_search.h"

namespace tavirn {

namespace {

constexpr std::size_t kSpecies = 251;
constexpr std::size_t kBaseStatsEntry = 0x20;
constexpr std::size_t kBaseSize = 0x11;
constexpr std::size_t kPaletteEntries = 256;
constexpr std::size_t kPaletteEntry = 8;
constexpr std::size_t kPointerEntry = 6;
constexpr std::size_t kUnownLetters = 26;
constexpr std::size_t kMostBankPairs = 16;
constexpr std::size_t kCrystalBanks = 24;
constexpr std::size_t kEggCodeLength = 5;
constexpr std::uint8_t kEgg = 0xFD;
constexpr std::uint8_t kUnown = 0xC9;

// Bulbasaur's colours, which the English Gold, Silver and Crystal releases
// all give it. Palette tables lie among other colour tables, so their shape
// alone cannot tell where one starts; this entry can.
constexpr std::array<std::uint8_t, 4> kBulbasaurColours{0xEC, 0x2F, 0x5F, 0x19};

// The bank fix of the English releases: Gold and Silver's pairs; Crystal's
// banks are 0x48 on, one a stored bank.
constexpr std::array<std::uint8_t, 7> kGoldSilverBankFix{0x13, 0x1F, 0x14, 0x20, 0x1F, 0x2E, 0xFF};

// Species whose pictures must decode for a pointer table found by searching
// to count: spread over the table, so a table read an entry or more off
// meets pictures of the wrong size.
constexpr std::array<std::uint8_t, 18> kSampled{
    1, 2, 3, 4, 5, 6, 7, 8, 0x20, 0x40, 0x60, 0x80, 0x98, 0x9B, 0x9E, 0xC0, 0xE0, 0xFB};

std::size_t PointerEntries(PictureTables engine) {
  // Crystal's table goes on to the egg.
  return engine == PictureTables::kCrystal ? 253 : kSpecies;
}

std::size_t BankFixLength(PictureTables engine) {
  return engine == PictureTables::kCrystal ? kCrystalBanks : 2 * kMostBankPairs + 1;
}

// The `length` bytes at `offset` of `image`, or nothing past its end.
std::optional<std::vector<std::uint8_t>> ReadIfThere(const ImageFile& image, std::uint64_t offset,
                                                     std::size_t length) {
  if (offset > image.size() || length > image.size() - offset) return std::nullopt;
  std::vector<std::uint8_t> bytes(length);
  image.ReadAt(offset, bytes);
  return bytes;
}

// Each entry names its own species, with a size the game knows.
bool BaseStatsFit(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSpecies * kBaseStatsEntry) return false;
  for (std::size_t k = 0; k < kSpecies; ++k) {
    const std::uint8_t size = bytes[k * kBaseStatsEntry + kBaseSize];
    if (bytes[k * kBaseStatsEntry] != k + 1 || (size != 0x55 && size != 0x66 && size != 0x77)) {
      return false;
    }
  }
  return true;
}

// Every colour has its top bit clear.
bool PalettesFit(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kPaletteEntries * kPaletteEntry) return false;
  for (std::size_t at = 1; at < kPaletteEntries * kPaletteEntry; at += 2) {
    if (bytes[at] & 0x80) return false;
  }
  return true;
}

bool HoldsBulbasaur(std::span<const std::uint8_t> palettes) {
  return std::equal(kBulbasaurColours.begin(), kBulbasaurColours.end(),
                    palettes.begin() + kPaletteEntry);
}

// How a pointer entry is filled, as the game holds its tables: most hold a
// front and a back picture at bank addresses; Unown's entry in the main
// table, and Crystal's 0xFC, are unused (all 0xFF); Crystal's egg has a
// front picture only, its back picture's three bytes 0xFF.
enum class EntryShape { kNone, kUnused, kPictures, kFrontOnly };

// Looks at the addresses' high bytes first, without branching on each: a
// search asks this of many places.
EntryShape ShapeOf(std::span<const std::uint8_t> entry) {
  const bool front = (entry[2] & 0xC0) == 0x40;
  const bool back = (entry[5] & 0xC0) == 0x40;
  if (front & back) return EntryShape::kPictures;
  const bool no_back = (entry[3] & entry[4] & entry[5]) == 0xFF;
  if (front & no_back) return EntryShape::kFrontOnly;
  if (no_back & ((entry[0] & entry[1] & entry[2]) == 0xFF)) return EntryShape::kUnused;
  return EntryShape::kNone;
}

// Any shape an entry of a pointer table may have; which entry may have
// which is PointersFit's to judge.
bool PointerEntryFits(std::span<const std::uint8_t> entry) {
  return ShapeOf(entry) != EntryShape::kNone;
}

// `entries` entries as the game holds them: only the egg's entry may lack
// a back picture.
bool PointersFit(std::span<const std::uint8_t> bytes, std::size_t entries) {
  if (bytes.size() < entries * kPointerEntry) return false;
  for (std::size_t k = 0; k < entries; ++k) {
    const EntryShape shape = ShapeOf(bytes.subspan(k * kPointerEntry));
    const bool egg = k + 1 == kEgg;
    if (shape == EntryShape::kNone || (shape == EntryShape::kFrontOnly && !egg)) return false;
  }
  return true;
}

// Gold and Silver: pairs of two different banks, each stored bank once,
// ending in 0xFF. Crystal: 24 different banks, none 0.
bool BankFixFits(std::span<const std::uint8_t> bytes, PictureTables engine) {
  if (bytes.size() < BankFixLength(engine)) return false;
  if (engine == PictureTables::kCrystal) {
    std::array<bool, 256> seen{};
    for (std::size_t i = 0; i < kCrystalBanks; ++i) {
      if (bytes[i] == 0 || seen[bytes[i]]) return false;
      seen[bytes[i]] = true;
    }
    return true;
  }
  std::array<bool, 256> stored{};
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    if (bytes[i] == 0xFF) return true;
    if (bytes[i + 1] == 0xFF || stored[bytes[i]]) return false;
    stored[bytes[i]] = true;
  }
  return bytes[2 * kMostBankPairs] == 0xFF;
}

// ld hl, address; ld a, bank.
bool EggCodeFits(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= kEggCodeLength && bytes[0] == 0x21 && bytes[3] == 0x3E &&
         IsBankAddress(WordAt(bytes, 1));
}

// The one place among `places`, or nothing when there are none or several.
std::optional<std::uint64_t> OnlyOne(const std::vector<std::uint64_t>& places) {
  OnlyPlace only;
  for (std::uint64_t at : places) only.Add(at);
  return only.Get();
}

// Every place where `needle` stands in `bytes`: its first byte found by
// memchr, which is many times faster than comparing at every place.
std::vector<std::uint64_t> PlacesOf(std::span<const std::uint8_t> bytes,
                                    std::span<const std::uint8_t> needle) {
  std::vector<std::uint64_t> places;
  if (needle.empty() || bytes.size() < needle.size()) return places;
  const std::uint8_t* data = bytes.data();
  const std::size_t last = bytes.size() - needle.size();
  for (std::size_t at = 0; at <= last; ++at) {
    const void* hit = std::memchr(data + at, needle[0], last + 1 - at);
    if (hit == nullptr) break;
    at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - data);
    if (std::memcmp(data + at, needle.data(), needle.size()) == 0) places.push_back(at);
  }
  return places;
}

std::optional<std::uint64_t> SearchBaseStats(std::span<const std::uint8_t> window) {
  OnlyPlace fits;
  // Runs of entries with a size the game knows, then the species in each.
  ForEachRecordRun(
      window, 0, kBaseStatsEntry, kSpecies,
      [&](std::size_t at) {
        const std::uint8_t size = window[at + kBaseSize];
        return size == 0x55 || size == 0x66 || size == 0x77;
      },
      [&](std::size_t at) {
        if (!fits.Twice() && BaseStatsFit(window.subspan(at))) fits.Add(at);
      });
  return fits.Get();
}

// Every place a palette table with Bulbasaur's colours could start.
std::vector<std::uint64_t> PaletteFits(std::span<const std::uint8_t> window) {
  std::vector<std::uint64_t> fits;
  ForEachRecordRun(
      window, 0, kPaletteEntry, kPaletteEntries,
      [&](std::size_t at) {
        return ((window[at + 1] | window[at + 3] | window[at + 5] | window[at + 7]) & 0x80) == 0;
      },
      [&](std::size_t at) {
        if (HoldsBulbasaur(window.subspan(at))) fits.push_back(at);
      });
  return fits;
}

std::optional<std::uint64_t> SearchBankFix(std::span<const std::uint8_t> window,
                                           std::uint64_t base_stats, PictureTables engine) {
  std::array<std::uint8_t, kCrystalBanks> crystal{};
  for (std::size_t i = 0; i < kCrystalBanks; ++i) crystal[i] = static_cast<std::uint8_t>(0x48 + i);
  const std::span<const std::uint8_t> english =
      engine == PictureTables::kCrystal ? std::span<const std::uint8_t>(crystal)
                                        : std::span<const std::uint8_t>(kGoldSilverBankFix);
  // The game keeps the bank fix and the code that loads the egg beside the
  // base stats, in one bank; a search for them looks there.
  const Bank bank = BankOf(window, base_stats);
  std::optional<std::uint64_t> at = OnlyOne(PlacesOf(bank.bytes, english));
  if (at) *at = bank.FileOffset(static_cast<std::size_t>(*at));
  return at;
}

// True when the pointer table of `layout` gives pictures that decode to
// their sizes: every sampled species that has one, and at least one.
bool PointersCheckOut(std::span<const std::uint8_t> window, const PictureLayout& layout) {
  int pictures = 0;
  for (std::uint8_t species : kSampled) {
    const std::uint64_t entry = *layout.pointers + (species - 1u) * kPointerEntry;
    if (entry + kPointerEntry > window.size()) return false;
    if (window[entry] == 0xFF && window[entry + 1] == 0xFF) continue;  // Unused.
    if (ReadFrontPicture(window, layout, species).failure != PictureFailure::kNone) return false;
    ++pictures;
  }
  return pictures > 0;
}

// `layout` with the palettes put anywhere: checking a table needs the
// pictures, not their colours.
PictureLayout ForChecking(PictureLayout layout) {
  if (!layout.palettes) layout.palettes = 0;
  return layout;
}

std::optional<std::uint64_t> SearchPointers(std::span<const std::uint8_t> window,
                                            const PictureLayout& layout) {
  OnlyPlace fits;
  const std::size_t entries = PointerEntries(layout.engine);
  ForEachRecordRun(
      window, kBankSize, kPointerEntry, entries,
      [&](std::size_t at) { return PointerEntryFits(window.subspan(at, kPointerEntry)); },
      [&](std::size_t at) {
        if (fits.Twice() || !PointersFit(window.subspan(at), entries)) return;
        PictureLayout candidate = ForChecking(layout);
        candidate.pointers = at;
        if (PointersCheckOut(window, candidate)) fits.Add(at);
      });
  return fits.Get();
}

std::optional<std::uint64_t> SearchUnown(std::span<const std::uint8_t> window,
                                         const PictureLayout& layout) {
  OnlyPlace fits;
  const std::uint64_t table_end =
      layout.pointers ? *layout.pointers + PointerEntries(layout.engine) * kPointerEntry : 0;
  ForEachRecordRun(
      window, kBankSize, kPointerEntry, kUnownLetters,
      [&](std::size_t at) { return PointerEntryFits(window.subspan(at, kPointerEntry)); },
      [&](std::size_t at) {
        // Runs inside the main table fit the shape as well.
        if (fits.Twice() ||
            (layout.pointers && at + kUnownLetters * kPointerEntry > *layout.pointers &&
             at < table_end) ||
            !PointersFit(window.subspan(at), kUnownLetters)) {
          return;
        }
        PictureLayout candidate = ForChecking(layout);
        for (std::size_t letter = 0; letter < kUnownLetters; ++letter) {
          candidate.unown_pointers = at + letter * kPointerEntry;
          if (ReadFrontPicture(window, candidate, kUnown).failure != PictureFailure::kNone) return;
        }
        fits.Add(at);
      });
  return fits.Get();
}

std::optional<std::uint64_t> SearchEggCode(std::span<const std::uint8_t> window,
                                           const PictureLayout& layout) {
  if (!layout.base_stats) return std::nullopt;
  OnlyPlace fits;
  // Beside the base stats, as the bank fix is.
  const Bank bank = BankOf(window, *layout.base_stats);
  PictureLayout candidate = ForChecking(layout);
  for (std::size_t at = 0; at + kEggCodeLength <= bank.bytes.size() && !fits.Twice(); ++at) {
    if (!EggCodeFits(bank.bytes.subspan(at))) continue;
    candidate.egg_code = bank.FileOffset(at);
    if (ReadFrontPicture(window, candidate, kEgg).failure == PictureFailure::kNone) {
      fits.Add(*candidate.egg_code);
    }
  }
  return fits.Get();
}

// The table at `english` when `fits` holds for the bytes there, or else
// where `search` finds it.
std::optional<std::uint64_t> AtEnglishPlaceOrSearched(
    const ImageFile& image, std::uint64_t english, std::size_t length,
    const std::function<bool(std::span<const std::uint8_t>)>& fits,
    const std::function<std::optional<std::uint64_t>()>& search, bool& searched) {
  if (std::optional<std::vector<std::uint8_t>> bytes = ReadIfThere(image, english, length)) {
    if (fits(*bytes)) return english;
  }
  searched = true;
  return search();
}

}  // namespace

PictureLayout FindPictureLayout(const ImageFile& image, SearchWindow& window,
                                PictureTables engine) {
  const PictureLayout english = EnglishPictureLayout(engine);
  PictureLayout layout;
  layout.engine = engine;
  bool& searched = layout.searched;

  layout.base_stats = AtEnglishPlaceOrSearched(
      image, *english.base_stats, kSpecies * kBaseStatsEntry, BaseStatsFit,
      [&] { return SearchBaseStats(window.Bytes()); }, searched);
  layout.bank_fix = AtEnglishPlaceOrSearched(
      image, *english.bank_fix, BankFixLength(engine),
      [&](std::span<const std::uint8_t> bytes) { return BankFixFits(bytes, engine); },
      [&]() -> std::optional<std::uint64_t> {
        if (!layout.base_stats) return std::nullopt;
        return SearchBankFix(window.Bytes(), *layout.base_stats, engine);
      },
      searched);

  // The palettes: where Bulbasaur's colours say they start; or, in an image
  // that recoloured Bulbasaur, at the English place if that has the shape.
  const std::size_t palettes_length = kPaletteEntries * kPaletteEntry;
  const std::optional<std::vector<std::uint8_t>> english_palettes =
      ReadIfThere(image, *english.palettes, palettes_length);
  const bool english_shape = english_palettes && PalettesFit(*english_palettes);
  if (english_shape && HoldsBulbasaur(*english_palettes)) {
    layout.palettes = english.palettes;
  } else {
    searched = true;
    const std::vector<std::uint64_t> fits = PaletteFits(window.Bytes());
    if (fits.size() == 1) {
      layout.palettes = fits.front();
    } else if (fits.empty() && english_shape) {
      layout.palettes = english.palettes;
    }
  }

  layout.pointers = AtEnglishPlaceOrSearched(
      image, *english.pointers, PointerEntries(engine) * kPointerEntry,
      [&](std::span<const std::uint8_t> bytes) {
        return PointersFit(bytes, PointerEntries(engine));
      },
      [&] { return SearchPointers(window.Bytes(), layout); }, searched);
  layout.unown_pointers = AtEnglishPlaceOrSearched(
      image, *english.unown_pointers, kUnownLetters * kPointerEntry,
      [](std::span<const std::uint8_t> bytes) { return PointersFit(bytes, kUnownLetters); },
      [&] { return SearchUnown(window.Bytes(), layout); }, searched);
  if (engine == PictureTables::kGoldSilver) {
    layout.egg_code = AtEnglishPlaceOrSearched(
        image, *english.egg_code, kEggCodeLength, EggCodeFits,
        [&] { return SearchEggCode(window.Bytes(), layout); }, searched);
  }
  return layout;
}

}  // namespace tavirn
