// The species names the image itself holds: 251 names of 10 bytes in the
// game's text, each padded with 0x50, species 1 first. Read only where the
// names are written in the Latin letters of the English, French, German,
// Italian and Spanish releases; the others write names otherwise.

#ifndef TAVIRN_GAME_NAME_TABLE_H_
#define TAVIRN_GAME_NAME_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/release_facts.h"
#include "image/image_file.h"
#include "image/search_window.h"

namespace tavirn {

// The name of a 10-byte record in UTF-8, in the game's capitals, such as
// "FARFETCH'D" or "NIDORAN♀"; nothing when the record is no name: empty,
// not padded with 0x50 to its end, not opening with a letter, or holding a
// byte outside A-Z, the digits, space, ', -, ., ♂ and ♀.
std::optional<std::string> DecodeName(std::span<const std::uint8_t> record);

// True when DecodeName gives a name; without making it.
bool IsName(std::span<const std::uint8_t> record);

struct NameTable {
  std::uint64_t offset = 0;        // File offset.
  bool searched = false;           // Elsewhere than where the English releases keep it.
  std::vector<std::string> names;  // Species 1 first, as DecodeName gives them.
};

// The table where the English releases keep it, or else the only place in
// `window` where 251 names in a row decode; nothing when none or more than
// one does.
std::optional<NameTable> FindNameTable(const ImageFile& image, SearchWindow& window);

}  // namespace tavirn

#endif  // TAVIRN_GAME_NAME_TABLE_H_
