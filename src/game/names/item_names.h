// The item names the image itself holds, as the game spells them: in
// Gold, Silver, Crystal and their translations 256 strings of their own
// length, each ended by 0x50, in Latin capitals or, in the Japanese
// releases, in kana, the last "?" (a hack that renumbered its items may
// end its table with that "?" earlier, once every item below TM01 has its
// string); in Polished Crystal 255 strings ended by
// 0x53, in both cases. Found where the table of name pointers says, else by
// its shape, and taken only where exactly one place fits and every string
// decodes. Polished Crystal's Spanish and German translations are told by
// their name pointers, and read in their own letters. A hack may give real items the numbers the
// releases leave to a placeholder.

#ifndef TAVIRN_GAME_NAMES_ITEM_NAMES_H_
#define TAVIRN_GAME_NAMES_ITEM_NAMES_H_

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/names/letters.h"
#include "image/cartridge_header.h"
#include "image/image_file.h"
#include "image/search_window.h"
#include "scan/byte_pairs.h"

namespace tavirn {

struct ItemNameTable {
  std::uint64_t offset = 0;  // File offset.
  bool searched = false;     // Elsewhere than where the name pointers say.
  bool kana = false;         // Written in kana.
  bool polished = false;     // Polished Crystal's, in both cases.
  // A hack's own numbering: the items whose strings the releases' shared
  // placeholder holds have names of their own.
  bool renumbered = false;
  // By item number, as the table spells them: in Gold, Silver and Crystal
  // item k is string k - 1 (item 0 reaches the last, "?"), though from 0xBF
  // on the game makes the names itself; in Polished Crystal item k is
  // string k, and 0xFF has none.
  std::array<std::string, 256> names;
};

// The strings of a table at `bytes[0]`, as the image's header says it is
// written, in the Latin letters of `letters`: nothing where they are not
// all there, or one does not decode.
std::optional<ItemNameTable> ParseItemNames(std::span<const std::uint8_t> bytes, bool kana,
                                            bool polished, LetterSet letters = LetterSet::kEnglish,
                                            PolishedRelease release = PolishedRelease::kEnglish);

// What the search for a table moved from where the pointers say starts
// from: the first letter every opening of the script (`kana` or Latin)
// shares, beside a second that could be one of theirs.
BytePair ItemNamesOpening(bool kana);

// The table of an image whose header is `header` (`polished` for Polished
// Crystal 3.2's).
std::optional<ItemNameTable> FindItemNames(const ImageFile& image, SearchWindow& window,
                                           const CartridgeHeader& header, bool polished);

}  // namespace tavirn

#endif  // TAVIRN_GAME_NAMES_ITEM_NAMES_H_
