#include "game/pictures/polished_picture_tables.h"

#include <algorithm>
#include <optional>

#include "game/facts/engine.h"
#include "game/facts/english_places.h"
#include "game/facts/tables.h"
#include "game/search/banked_pointers.h"
#include "game/search/search_work.h"
#include "game/search/table_search.h"
#include "scan/byte_pairs.h"

namespace tavirn {

namespace {

// An entry of the pointer table: a bank the image has, and three bank
// addresses.
bool IsPointerEntry(std::span<const std::uint8_t> image, std::size_t at) {
  if (at + kPolishedPictureEntry > image.size()) return false;
  const std::uint8_t bank = image[at];
  if (bank == 0 || std::uint64_t{bank} * kBankSize >= image.size()) return false;
  for (std::size_t address = at + 1; address < at + kPolishedPictureEntry; address += 2) {
    if (!IsBankAddress(WordAt(image, address))) return false;
  }
  return true;
}

// The table at `image[at]`: every entry one, and the egg's two alike in
// bank, front and back, its front picture serving as its back.
bool PointersFit(std::span<const std::uint8_t> image, std::size_t at) {
  if (at > image.size() || (image.size() - at) / kPolishedPictureEntry < kPolishedPictureEntries) {
    return false;
  }
  for (std::size_t i = 0; i < kPolishedPictureEntries; ++i) {
    if (!IsPointerEntry(image, at + i * kPolishedPictureEntry)) return false;
  }
  const std::size_t egg = at + kPolishedEggPicture * kPolishedPictureEntry;
  return std::equal(image.begin() + static_cast<std::ptrdiff_t>(egg),
                    image.begin() + static_cast<std::ptrdiff_t>(egg + 5),
                    image.begin() + static_cast<std::ptrdiff_t>(egg + kPolishedPictureEntry)) &&
         WordAt(image, egg + 1) == WordAt(image, egg + 3);
}

bool IsSide(std::uint8_t nybble) { return nybble >= 5 && nybble <= 7; }
bool IsSides(std::uint8_t byte) { return IsSide(byte >> 4) && IsSide(byte & 0x0F); }

// The table of sides at `image[at]`: a side for every picture, the egg's
// two 5 by 5.
bool SidesFit(std::span<const std::uint8_t> image, std::size_t at) {
  if (at > image.size() || image.size() - at < kPolishedSidesLength) return false;
  for (std::size_t i = 0; i < kPolishedSidesLength; ++i) {
    if (!IsSides(image[at + i])) return false;
  }
  return image[at + kPolishedEggPicture / 2] == 0x55;
}

// The palettes at `image[at]`: every colour word's top bit clear.
bool PalettesFit(std::span<const std::uint8_t> image, std::size_t at) {
  const std::size_t length = kPolishedPaletteEntries * kPaletteEntry;
  if (at > image.size() || image.size() - at < length) return false;
  for (std::size_t i = 1; i < length; i += 2) {
    if ((image[at + i] & 0x80) != 0) return false;
  }
  return true;
}

bool HoldsCyndaquil(std::span<const std::uint8_t> image, std::size_t palettes) {
  const std::size_t at = palettes + std::size_t{0x9B} * kPaletteEntry;
  return std::equal(kCyndaquilColours.begin(), kCyndaquilColours.end(),
                    image.begin() + static_cast<std::ptrdiff_t>(at));
}

// The list of forms at `image[at]`: every pair a species and a form past
// the plain one, ended by 00.
bool FormsFit(std::span<const std::uint8_t> image, std::size_t at) {
  const std::size_t pairs = kCosmeticForms + kVariantForms;
  if (at >= kBankSize || kBankSize - at < 2 * pairs + 1 || image.size() < kBankSize) return false;
  for (std::size_t i = 0; i < pairs; ++i) {
    const std::uint8_t species = image[at + 2 * i];
    const std::uint8_t form = image[at + 2 * i + 1];
    if (species == 0 || (form & 0xC0) != 0 || (form & kFormBits) <= kPlainForm) return false;
  }
  return image[at + 2 * pairs] == 0x00;
}

// The only place in bank 0 the list fits.
std::optional<std::uint64_t> SearchForms(std::span<const std::uint8_t> image) {
  OnlyPlace found;
  for (std::size_t at = 0; at < kBankSize && !found.Twice(); ++at) {
    if (FormsFit(image, at)) found.Add(at);
  }
  return found.Get();
}

// The most places a search tries as a whole table.
constexpr std::size_t kMostTried = 4096;

// Where two entries in a row hold bank addresses, the only table that fits.
std::optional<std::uint64_t> SearchPointers(SearchWindow& window) {
  const std::span<const std::uint8_t> image = window.Bytes();
  constexpr std::size_t kHighs[] = {2, 4, 6, 9, 11, 13};
  return OnlyTableWhere<kPolishedPictureEntry>(
      window, kHighs, 0, kPolishedPictureEntries, kMostTried,
      [&](std::size_t at) { return IsPointerEntry(image, at); },
      [&](std::size_t at) { return PointersFit(image, at); });
}

// A run of sides exactly the table's length, its egg's 5 by 5. Every run
// that long holds one of the bytes a run's length apart, so only those are
// looked at, and a run measured only where one of them is a side: a
// hundredth of the bytes, where looking at each was most of a fuzzed load.
std::optional<std::uint64_t> SearchSides(std::span<const std::uint8_t> image) {
  OnlyPlace found;
  std::size_t measured = kBankSize;  // Runs start here at the earliest.
  std::size_t next = measured + kPolishedSidesLength - 1;
  while (next < image.size()) {
    if (!IsSides(image[next])) {
      next += kPolishedSidesLength;
      continue;
    }
    std::size_t start = next;
    while (start > measured && IsSides(image[start - 1])) --start;
    std::size_t end = next + 1;
    while (end < image.size() && IsSides(image[end])) ++end;
    if (end - start == kPolishedSidesLength && SidesFit(image, start)) found.Add(start);
    if (found.Twice()) return std::nullopt;
    // The byte at `end` is none; a run after it that is long enough holds
    // the byte a run's length on.
    measured = end;
    next = end + kPolishedSidesLength;
  }
  return found.Get();
}

// Where Cyndaquil's colours, found once, put the palettes.
std::optional<std::uint64_t> SearchPalettes(std::span<const std::uint8_t> image) {
  OnlyPlace found;
  const std::size_t before = std::size_t{0x9B} * kPaletteEntry;
  ForEachPlaceOf(image, 0, kCyndaquilColours, [&](std::size_t at) {
    if (at >= before && PalettesFit(image, at - before)) found.Add(at - before);
    return !found.Twice();
  });
  return found.Get();
}

}  // namespace

PictureLayout FindPolishedPictureLayout(SearchWindow& window) {
  const std::span<const std::uint8_t> image = window.Bytes();
  PictureLayout layout;
  layout.engine = Engine::kPolishedCrystal;
  const std::uint64_t pointers[] = {kPolishedPlaces.pictures};
  layout.pointers = FirstPlaceWhere(image, pointers, PointersFit);
  layout.sides = FirstPlaceWhere(image, kPolishedPictureSides, SidesFit);
  // The palettes: where Cyndaquil's colours say, at a release's place or
  // elsewhere; in an image that recoloured Cyndaquil, at a release's place
  // that has their shape.
  layout.palettes = FirstPlaceWhere(image, kPolishedPalettes, [](auto bytes, std::size_t at) {
    return PalettesFit(bytes, at) && HoldsCyndaquil(bytes, at);
  });
  if (!layout.palettes) layout.palettes = SearchPalettes(image);
  if (!layout.palettes) layout.palettes = FirstPlaceWhere(image, kPolishedPalettes, PalettesFit);
  if (layout.palettes != kPolishedPalettes[0] && layout.palettes != kPolishedPalettes[1] &&
      layout.palettes != kPolishedPalettes[2]) {
    layout.searched = true;
  }
  layout.forms = FirstPlaceWhere(image, kPolishedForms, FormsFit);
  if (!layout.forms) {
    layout.forms = SearchForms(image);
    layout.searched = true;
  }
  if (!layout.pointers) {
    layout.pointers = SearchPointers(window);
    layout.searched = true;
  }
  if (!layout.sides) {
    layout.sides = SearchSides(image);
    layout.searched = true;
  }
  return layout;
}

}  // namespace tavirn
