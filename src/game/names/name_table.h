// The names room answers what the image calls its species, in its own
// letters.
//
// The species names the image itself holds, species 1 first: 251 names of
// 10 bytes in the Latin letters of the English, French, German, Italian and
// Spanish releases, each padded with 0x50; or, in the Japanese Gold and
// Silver, 256 entries of five bytes in kana (the egg's among them), padded
// with 0x50 where a name is shorter; or Polished Crystal's 0x124 records of
// 10 bytes, species 0 first, in mixed case, padded with 0x53. Other scripts
// are not read.

#ifndef TAVIRN_GAME_NAMES_NAME_TABLE_H_
#define TAVIRN_GAME_NAMES_NAME_TABLE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/facts/species.h"
#include "game/names/letters.h"
#include "image/cartridge_header.h"
#include "image/image_file.h"
#include "image/search_window.h"

namespace tavirn {

// The name of a 10-byte record in UTF-8, in the game's capitals, such as
// "FARFETCH'D" or "NIDORAN♀"; nothing when the record is no name: empty,
// not padded with 0x50 to its end, not opening with a letter, or holding a
// byte outside A-Z, the digits, space, ', -, ., ♂ and ♀.
std::optional<std::string> DecodeName(std::span<const std::uint8_t> record,
                                      LetterSet letters = LetterSet::kEnglish);

// True when DecodeName gives a name; without making it.
bool IsName(std::span<const std::uint8_t> record, LetterSet letters = LetterSet::kEnglish);

// The name of a five-byte entry of the Japanese releases in UTF-8 (NFC),
// such as "ヒノアラシ" or "ポリゴン２": exactly five bytes read, up to the
// first 0x50; the tiles kana of both scripts share taken as katakana.
// Nothing when the entry is empty or holds a byte the names' font lacks.
std::optional<std::string> DecodeKanaName(std::span<const std::uint8_t> entry);

// The name of a 10-byte record of Polished Crystal in UTF-8, as it stands
// ("Cyndaquil", "FEURIGEL"): up to the first 0x53, or all ten bytes.
// Nothing when the record is empty, not padded with 0x53 to its end, or
// holds a byte outside its letters of both cases, digits, space and ?.
std::optional<std::string> DecodePolishedName(std::span<const std::uint8_t> record);

struct NameTable {
  std::uint64_t offset = 0;        // File offset.
  bool searched = false;           // Elsewhere than where the releases keep it.
  bool kana = false;               // Written in kana, as DecodeKanaName gives them.
  std::vector<std::string> names;  // Species 1 first, as DecodeName gives them.
  // The same names' bytes as the table spells them, up to their padding.
  std::vector<std::vector<std::uint8_t>> spellings;
  LetterSet letters = LetterSet::kEnglish;  // The Latin letters they are written in.
  std::string egg;                          // The egg's name, where the table holds one.
  // The language the names are in where they show it, such as "German".
  std::string language;
};

// For an image whose header is Polished Crystal 3.2's (`polished`), its
// table where the English release keeps it, or else at the only place in
// `window` where its placeholder for species 0 opens 0x124 records; a name
// of characters it does not know is left empty. For an image whose header
// is a Japanese Gold or Silver one, the kana
// table where those releases keep it, or else the only place in `window`
// where 256 entries in a row decode. For any other, the table where the
// English releases keep it, or else the only place in `window` where 251
// names in a row decode. Nothing when none or more than one place fits.
std::optional<NameTable> FindNameTable(const ImageFile& image, SearchWindow& window,
                                       const CartridgeHeader& header, bool polished = false);

// The name the Latin table `table` gives `species` past its first 251, as
// a hack adds: nothing where the record is no name or lies past the image.
std::optional<std::string> NameOf(const ImageFile& image, const NameTable& table, Species species);

}  // namespace tavirn

#endif  // TAVIRN_GAME_NAMES_NAME_TABLE_H_
