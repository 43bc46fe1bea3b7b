#include "game/pictures/picture_tables.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/facts/engine.h"
#include "game/facts/species.h"
#include "game/facts/tables.h"
#include "game/pictures/base_stats.h"
#include "game/search/banked_pointers.h"
#include "game/search/byte_scan.h"
#include "game/search/search_work.h"
#include "game/search/table_search.h"
#include "scan/byte_pairs.h"

namespace tavirn {

namespace {

// Species whose pictures must decode for a pointer table found by searching
// to count: spread over the table, so a table read an entry or more off
// meets pictures of the wrong size.
constexpr std::array<std::uint8_t, 18> kSampled{
    1, 2, 3, 4, 5, 6, 7, 8, 0x20, 0x40, 0x60, 0x80, 0x98, 0x9B, 0x9E, 0xC0, 0xE0, 0xFB};

std::size_t PointerEntries(Engine engine) {
  // Crystal's table goes on to the egg.
  return engine == Engine::kCrystal ? 253 : kSpeciesCount;
}

std::size_t BankFixLength(Engine engine) {
  return engine == Engine::kCrystal ? kCrystalBankCount : 2 * kMostBankPairs + 1;
}

// Every colour has its top bit clear.
bool PalettesFit(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kPaletteEntries * kPaletteEntry) return false;
  for (std::size_t at = 1; at < kPaletteEntries * kPaletteEntry; at += 2) {
    if (bytes[at] & 0x80) return false;
  }
  return true;
}

// Palette tables lie among other colour tables, so their shape alone
// cannot tell where one starts; Bulbasaur's colours can.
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
bool BankFixFits(std::span<const std::uint8_t> bytes, Engine engine) {
  if (bytes.size() < BankFixLength(engine)) return false;
  if (engine == Engine::kCrystal) {
    std::array<bool, 256> seen{};
    for (std::size_t i = 0; i < kCrystalBankCount; ++i) {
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
  return bytes.size() >= kEggCodeLength && bytes[0] == kLdHl && bytes[3] == kLdA &&
         IsBankAddress(WordAt(bytes, 1));
}

// The one place among `places`, or nothing when there are none or several.
std::optional<std::uint64_t> OnlyOne(const std::vector<std::uint64_t>& places) {
  OnlyPlace only;
  for (std::uint64_t at : places) only.Add(at);
  return only.Get();
}

// Every place where `needle` stands in `bytes`.
std::vector<std::uint64_t> Occurrences(std::span<const std::uint8_t> bytes,
                                       std::span<const std::uint8_t> needle) {
  std::vector<std::uint64_t> places;
  ForEachPlaceOf(bytes, 0, needle, [&](std::size_t at) {
    places.push_back(at);
    return true;
  });
  return places;
}

// Where a palette table with Bulbasaur's colours starts, if only one does.
OnlyPlace PaletteFits(SearchWindow& search) {
  const std::span<const std::uint8_t> window = search.Bytes();
  OnlyPlace fits;
  auto palettes = MakeRecordRuns<kPaletteEntry>(window, kPaletteEntries, [&](std::size_t at) {
    return ((window[at + 1] | window[at + 3] | window[at + 5] | window[at + 7]) & 0x80) == 0;
  });
  // Bulbasaur's colours, from their first and last bytes; the table starts
  // an entry before them.
  search.Pairs(kBulbasaurColoursPair).ForEachFrom(kPaletteEntry, [&](std::size_t at) {
    if (std::memcmp(window.data() + at, kBulbasaurColours.data(), kBulbasaurColours.size()) != 0) {
      return true;
    }
    if (palettes.At(at - kPaletteEntry)) fits.Add(at - kPaletteEntry);
    return !fits.Twice();
  });
  return fits;
}

std::optional<std::uint64_t> SearchBankFix(std::span<const std::uint8_t> window,
                                           std::uint64_t base_stats, Engine engine) {
  std::array<std::uint8_t, kCrystalBankCount> crystal{};
  for (std::size_t i = 0; i < kCrystalBankCount; ++i)
    crystal[i] = static_cast<std::uint8_t>(kCrystalFirstRealBank + i);
  const std::span<const std::uint8_t> english =
      engine == Engine::kCrystal ? std::span<const std::uint8_t>(crystal)
                                 : std::span<const std::uint8_t>(kGoldSilverBankFix);
  // The game keeps the bank fix and the code that loads the egg beside the
  // base stats, in one bank; a search for them looks there.
  const Bank bank = BankOf(window, base_stats);
  std::optional<std::uint64_t> at = OnlyOne(Occurrences(bank.bytes, english));
  if (at) *at = bank.FileOffset(static_cast<std::size_t>(*at));
  return at;
}

// Decodes the pictures a search tries, the data at each place once, for
// no more than kMostTried tables and kMostDecodes pictures: bytes made to
// look like pointers to pictures everywhere would otherwise have a search
// decode at every place. A search whose checker runs out takes no table at
// all.
class PictureChecker {
 public:
  explicit PictureChecker(std::span<const std::uint8_t> window) : window_(window) {}

  // Counts one more table tried; false once there have been too many.
  bool Try() { return tries_.TakeTable(); }

  // True when `layout` gives `species` data that decodes to its picture.
  bool Decodes(const PictureLayout& layout, std::uint8_t species) {
    const LocatedPicture located = LocateFrontPicture(window_, layout, species);
    if (!located.data) return false;
    const std::optional<std::size_t> decoded = DecodedBytes(layout, *located.data);
    return decoded && FillsPicture(layout.engine, *decoded, located.data->side);
  }

  // True when the Unown entry of `layout` gives a back picture: data that
  // decodes to exactly 6 by 6 tiles, with no frames after it.
  bool DecodesBack(const PictureLayout& layout) {
    const LocatedPicture located = LocateUnownBack(window_, layout);
    if (!located.data) return false;
    const std::optional<std::size_t> decoded = DecodedBytes(layout, *located.data);
    return decoded == static_cast<std::size_t>(kBackSide * kBackSide * 16);
  }

  bool exhausted() const { return decodes_.gave_up() || tries_.gave_up(); }

 private:
  // The bytes the data at `data` decodes to, decoded once; nothing where
  // it does not decode.
  std::optional<std::size_t> DecodedBytes(const PictureLayout& layout, const PictureData& data) {
    auto [at, is_new] = decoded_.try_emplace(data.start, kFailed);
    if (is_new) {
      if (!decodes_.Take()) return std::nullopt;
      ++ThisThreadsSearchWork().pictures;
      const Decompressed result =
          Decompress(window_.subspan(static_cast<std::size_t>(data.start),
                                     static_cast<std::size_t>(data.end - data.start)),
                     PictureOutputLimit(layout.engine));
      if (result.error == DecompressError::kNone) at->second = result.bytes.size();
    }
    if (at->second == kFailed) return std::nullopt;
    return at->second;
  }

  // Far more than finding any game's tables takes: a few tables, a few
  // hundred pictures.
  static constexpr std::size_t kMostTried = 4096;
  static constexpr std::size_t kMostDecodes = 1024;
  static constexpr std::size_t kFailed = ~std::size_t{0};

  std::span<const std::uint8_t> window_;
  std::unordered_map<std::uint64_t, std::size_t> decoded_;  // Data start: bytes decoded.
  Tries tries_{kMostTried};
  Tries decodes_{kMostDecodes};
};

// True when the pointer table of `layout` gives pictures that decode to
// their sizes: every sampled species that has one.
bool PointersCheckOut(std::span<const std::uint8_t> window, const PictureLayout& layout,
                      PictureChecker& checker) {
  for (std::uint8_t species : kSampled) {
    const std::uint64_t entry = *layout.pointers + (species - 1u) * kPointerEntry;
    if (entry + kPointerEntry > window.size()) return false;
    if (window[entry] == 0xFF && window[entry + 1] == 0xFF) continue;  // Unused.
    if (!checker.Decodes(layout, species)) return false;
  }
  return true;
}

// `layout` with the palettes put anywhere: checking a table needs the
// pictures, not their colours.
PictureLayout ForChecking(PictureLayout layout) {
  if (!layout.palettes) layout.palettes = 0;
  return layout;
}

bool UnusedOrPictures(std::span<const std::uint8_t> entry) {
  const EntryShape shape = ShapeOf(entry);
  return shape == EntryShape::kUnused || shape == EntryShape::kPictures;
}

// Every Unown letter has its front and back pictures: a run of unused
// entries, as a hack leaves where the table was, is no such table.
bool HoldsPictures(std::span<const std::uint8_t> entry) {
  return ShapeOf(entry) == EntryShape::kPictures;
}

bool UnownFits(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kUnownLetters * kPointerEntry) return false;
  for (std::size_t letter = 0; letter < kUnownLetters; ++letter) {
    if (!HoldsPictures(bytes.subspan(letter * kPointerEntry, kPointerEntry))) return false;
  }
  return true;
}

// Without the base stats and the banks no picture can be checked, so the
// searches for the pointer tables look only once both are known.
bool CanCheckPictures(const PictureLayout& layout) {
  return layout.base_stats && (layout.bank_fix || layout.banks_as_stored);
}

std::optional<std::uint64_t> SearchPointers(std::span<const std::uint8_t> window,
                                            const MatchingPlaces& three_entries,
                                            const PictureLayout& layout) {
  if (!CanCheckPictures(layout)) return std::nullopt;
  OnlyPlace fits;
  PictureChecker checker(window);
  const std::size_t entries = PointerEntries(layout.engine);
  // Every entry before the egg's holds pictures or none; the egg's, in
  // Crystal's table, is checked on its own.
  const std::size_t before_egg = std::min<std::size_t>(entries, kEgg - 1);
  auto runs = MakeRecordRuns<kPointerEntry>(window, before_egg, [&](std::size_t at) {
    return UnusedOrPictures(window.subspan(at, kPointerEntry));
  });
  // The places where the first three entries hold pictures are the ones
  // worth a look.
  three_entries.ForEach([&](std::size_t at) {
    if (!runs.At(at)) return true;
    if (entries > before_egg) {
      const std::size_t egg = at + before_egg * kPointerEntry;
      if (egg + kPointerEntry > window.size() ||
          ShapeOf(window.subspan(egg, kPointerEntry)) == EntryShape::kNone) {
        return true;
      }
    }
    PictureLayout candidate = ForChecking(layout);
    candidate.pointers = at;
    if (checker.Try() && PointersCheckOut(window, candidate, checker)) fits.Add(at);
    return !fits.Twice() && !checker.exhausted();
  });
  if (checker.exhausted()) return std::nullopt;
  return fits.Get();
}

// True when Unown's table at `at` gives every letter a front picture that
// decodes to its size and a back picture: a table of other pictures read
// two at a time, such as the trainers', has no backs of that size.
bool UnownCheckOut(const PictureLayout& layout, std::uint64_t at, PictureChecker& checker) {
  PictureLayout candidate = ForChecking(layout);
  for (std::size_t letter = 0; letter < kUnownLetters; ++letter) {
    candidate.unown_pointers = at + letter * kPointerEntry;
    if (!checker.Try() || !checker.Decodes(candidate, kUnown) || !checker.DecodesBack(candidate)) {
      return false;
    }
  }
  return true;
}

std::optional<std::uint64_t> SearchUnown(std::span<const std::uint8_t> window,
                                         const MatchingPlaces& three_entries,
                                         const PictureLayout& layout) {
  if (!CanCheckPictures(layout)) return std::nullopt;
  OnlyPlace fits;
  PictureChecker checker(window);
  const std::uint64_t table_end =
      layout.pointers ? *layout.pointers + PointerEntries(layout.engine) * kPointerEntry : 0;
  auto runs = MakeRecordRuns<kPointerEntry>(window, kUnownLetters, [&](std::size_t at) {
    return HoldsPictures(window.subspan(at, kPointerEntry));
  });
  // A hack may add entries of its own after the letters, so the table fits
  // read from its second entry on as well, and its third: a fit one entry
  // after the last is the same table, whose letter A is the first.
  std::optional<std::uint64_t> last_fit;
  three_entries.ForEach([&](std::size_t at) {
    // Runs inside the main table fit the shape as well.
    if ((layout.pointers && at + kUnownLetters * kPointerEntry > *layout.pointers &&
         at < table_end) ||
        !runs.At(at)) {
      return true;
    }
    if (!UnownCheckOut(layout, at, checker)) return !checker.exhausted();
    const bool same_table = last_fit && at == *last_fit + kPointerEntry;
    last_fit = at;
    if (!same_table) fits.Add(at);
    return !fits.Twice() && !checker.exhausted();
  });
  if (checker.exhausted()) return std::nullopt;
  return fits.Get();
}

std::optional<std::uint64_t> SearchEggCode(std::span<const std::uint8_t> window,
                                           const PictureLayout& layout) {
  if (!layout.base_stats) return std::nullopt;
  OnlyPlace fits;
  PictureChecker checker(window);
  // Beside the base stats, as the bank fix is.
  const Bank bank = BankOf(window, *layout.base_stats);
  PictureLayout candidate = ForChecking(layout);
  // ld hl, address; ld a, bank.
  ForEachPlaceWhere(
      bank.bytes, 0,
      {{0, kLdHl, kLdHl}, {2, kFirstBankHigh, kLastBankHigh}, {3, kLdA, kLdA}, {4, 0, 0xFF}},
      [&](std::size_t at) {
        candidate.egg_code = bank.FileOffset(at);
        if (checker.Try() && checker.Decodes(candidate, kEgg)) {
          fits.Add(*candidate.egg_code);
        }
        return !fits.Twice() && !checker.exhausted();
      });
  if (checker.exhausted()) return std::nullopt;
  return fits.Get();
}

// Finds one image's tables, each where the English releases keep it or
// else by its shape, in the order each needs the ones before it: the base
// stats and the bank fix before any picture can be checked.
class LayoutFinder {
 public:
  LayoutFinder(const ImageFile& image, SearchWindow& window, Engine engine,
               const FoundBaseStats* base_stats)
      : image_(image),
        window_(window),
        english_(EnglishPictureLayout(engine)),
        found_base_stats_(base_stats) {
    layout_.engine = engine;
  }

  PictureLayout Find() {
    FoundBaseStats found;
    if (found_base_stats_ != nullptr) {
      found = *found_base_stats_;
    } else {
      found.table = FindBaseStats(image_, window_, layout_.engine, found.searched);
    }
    layout_.searched = layout_.searched || found.searched;
    if (const std::optional<BaseStatsTable>& base_stats = found.table) {
      layout_.base_stats = base_stats->offset;
      layout_.base_stats_entry = base_stats->entry;
    }
    layout_.bank_fix = BankFix();
    // Without a bank fix, the stored banks may be the real ones: the
    // pointer tables are then taken only where their pictures decode.
    layout_.banks_as_stored = !layout_.bank_fix;
    layout_.palettes = Palettes();
    layout_.pointers = Pointers();
    layout_.unown_pointers = UnownPointers();
    if (layout_.engine == Engine::kGoldSilver) layout_.egg_code = EggCode();
    return layout_;
  }

 private:
  // The `length` bytes at a table's English place, where the image holds
  // them.
  std::optional<std::vector<std::uint8_t>> AtEnglishPlace(const std::optional<std::uint64_t>& at,
                                                          std::size_t length) const {
    return image_.ReadIfHeld(*at, length);
  }

  std::optional<std::uint64_t> BankFix() {
    const Engine engine = layout_.engine;
    const auto bytes = AtEnglishPlace(english_.bank_fix, BankFixLength(engine));
    if (bytes && BankFixFits(*bytes, engine)) return english_.bank_fix;
    layout_.searched = true;
    if (!layout_.base_stats) return std::nullopt;
    return SearchBankFix(window_.Bytes(), *layout_.base_stats, engine);
  }

  // Where Bulbasaur's colours say the palettes start; or, in an image that
  // recoloured Bulbasaur, at the English place if that has the shape.
  std::optional<std::uint64_t> Palettes() {
    const auto bytes = AtEnglishPlace(english_.palettes, kPaletteEntries * kPaletteEntry);
    const bool english_shape = bytes && PalettesFit(*bytes);
    if (english_shape && HoldsBulbasaur(*bytes)) return english_.palettes;
    layout_.searched = true;
    const OnlyPlace fits = PaletteFits(window_);
    if (fits.Get()) return fits.Get();
    if (fits.None() && english_shape) return english_.palettes;
    return std::nullopt;
  }

  std::optional<std::uint64_t> Pointers() {
    const std::size_t entries = PointerEntries(layout_.engine);
    const auto bytes = AtEnglishPlace(english_.pointers, entries * kPointerEntry);
    if (bytes && PointersFit(*bytes, entries) && BornOut([&](PictureChecker& checker) {
          PictureLayout candidate = ForChecking(layout_);
          candidate.pointers = english_.pointers;
          return PointersCheckOut(window_.Bytes(), candidate, checker);
        })) {
      return english_.pointers;
    }
    layout_.searched = true;
    return SearchPointers(window_.Bytes(), ThreeEntries(), layout_);
  }

  std::optional<std::uint64_t> UnownPointers() {
    const auto bytes = AtEnglishPlace(english_.unown_pointers, kUnownLetters * kPointerEntry);
    if (bytes && UnownFits(*bytes) && BornOut([&](PictureChecker& checker) {
          return UnownCheckOut(layout_, *english_.unown_pointers, checker);
        })) {
      return english_.unown_pointers;
    }
    layout_.searched = true;
    return SearchUnown(window_.Bytes(), ThreeEntries(), layout_);
  }

  std::optional<std::uint64_t> EggCode() {
    const auto bytes = AtEnglishPlace(english_.egg_code, kEggCodeLength);
    if (bytes && EggCodeFits(*bytes)) return english_.egg_code;
    layout_.searched = true;
    return SearchEggCode(window_.Bytes(), layout_);
  }

  // Whether a table at its English place stands: with a bank fix, by its
  // shape alone; with banks as stored, a guess its pictures must bear out.
  template <typename CheckOut>
  bool BornOut(CheckOut check_out) {
    if (!layout_.banks_as_stored) return true;
    PictureChecker checker(window_.Bytes());
    return CanCheckPictures(layout_) && check_out(checker);
  }

  // Where three entries in a row hold a front and a back picture at bank
  // addresses (the high bytes at 2, 5, ... 17), for both searches of
  // pointer tables: Bulbasaur, Ivysaur and Venusaur have pictures in every
  // release, and so has every Unown letter. Found only for a search, once.
  const MatchingPlaces& ThreeEntries() {
    if (!three_entries_) {
      three_entries_ = MatchingPlaces::Where<2, 5, 8, 11, 14, 17>(
          window_.Bits(kFirstBankHigh, kLastBankHigh), kBankSize);
    }
    return *three_entries_;
  }

  const ImageFile& image_;
  SearchWindow& window_;
  const PictureLayout english_;
  const FoundBaseStats* found_base_stats_;  // Null where the base stats are to be looked for.
  PictureLayout layout_;
  std::optional<MatchingPlaces> three_entries_;
};

}  // namespace

PictureLayout FindPictureLayout(const ImageFile& image, SearchWindow& window, Engine engine,
                                const FoundBaseStats* base_stats) {
  return LayoutFinder(image, window, engine, base_stats).Find();
}

}  // namespace tavirn
