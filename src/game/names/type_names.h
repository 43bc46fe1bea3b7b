// The names of the creatures' types, as the image spells them: a table of
// two-byte pointers, one a type number, each to a name that ends with 50,
// all in one bank. The releases keep 28 (entries 10 to 18 all NORMAL's, 19
// "???"); hacks number their types otherwise, and some add one. A name a
// table pads with spaces (the Japanese releases' short ones) is taken
// without them.

#ifndef TAVIRN_GAME_NAMES_TYPE_NAMES_H_
#define TAVIRN_GAME_NAMES_TYPE_NAMES_H_

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "game/names/letters.h"
#include "image/cartridge_header.h"
#include "image/image_file.h"

namespace tavirn {

struct TypeNames {
  std::uint64_t offset = 0;                      // File offset of the table.
  std::vector<std::vector<std::uint8_t>> names;  // By type number, without the 50.

  bool operator==(const TypeNames&) const = default;
};

// The table at `offset` in `bytes`, whose first byte is the file's byte
// `bytes_offset`: at least 17 entries in a row whose pointers lead, in the
// table's bank and within `bytes`, to names of text letters (kana where
// `kana`) of no more than 12 bytes; no more than 32 are read.
std::optional<TypeNames> TypeNamesAt(std::span<const std::uint8_t> bytes,
                                     std::uint64_t bytes_offset, std::uint64_t offset, bool kana,
                                     LetterSet letters);

// The table where one of the releases keeps it, that of the release
// `header` names first, or else the only place in the bank they keep it in
// where a table opens.
std::optional<TypeNames> FindTypeNames(const ImageFile& image, const CartridgeHeader& header,
                                       bool kana, LetterSet letters);

// Polished Crystal 3.2's type names, of the release `release`: 19 one-byte
// offsets, each counted from its own byte, to names ended by 53 that use
// the release's letter groups; each given in the hack's letters, the groups
// spelled out. None where the place holds no such table.
std::optional<TypeNames> FindPolishedTypeNames(const ImageFile& image, PolishedRelease release);

}  // namespace tavirn

#endif  // TAVIRN_GAME_NAMES_TYPE_NAMES_H_
