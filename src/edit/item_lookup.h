// A held item as a person names it in any front end: its number in
// hexadecimal in any of the ways people write them (AD, ad, 0AD, 0xAD,
// $AD), 0, 00 or "none" for nothing, a TM or HM as TM01 or in the image's
// own prefix (CT01), or its name in the image's language or in English,
// whatever its case, accents, blanks and kana. And what a field says of a
// number the game would mishandle.

#ifndef TAVIRN_EDIT_ITEM_LOOKUP_H_
#define TAVIRN_EDIT_ITEM_LOOKUP_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/image_item_names.h"

namespace tavirn {

struct ItemLookup {
  std::optional<std::uint8_t> item;  // The number typed or named.
  bool bad_number = false;           // A number was typed, but none the image takes.
  // When the name fits several items (`several`), those; when it fits
  // none, the closest names; best first.
  std::vector<std::uint8_t> candidates;
  bool several = false;
};

ItemLookup LookUpItem(std::string_view typed, const ItemNames& names);

// Why `typed` was not taken, as a sentence: the forms a number may take,
// the items a name fits, or the closest names.
std::string ItemLookupMistake(std::string_view typed, const ItemLookup& lookup,
                              const ItemNames& names);

// Why a creature may not be handed over holding `item`, and what to type
// instead; empty for one it may hold.
std::string ItemRefusal(std::uint8_t item, const ItemNames& names);

// What a creature handed over with `item` holds, as a listing says it:
// "Berry (AD)", "nothing", and for a number the image gives no name,
// "44 (name not known)" or "6 (not an item)".
std::string HeldItemText(std::uint8_t item, const ItemNames& names);

// What an item field's text stands for, beside the field: the item's name,
// "nothing", or, where it is refused or not taken, why in a few words.
struct ItemNote {
  std::string text;
  bool problem = false;
};
ItemNote DescribeItemText(std::string_view typed, const ItemNames& names);

// The number an item field's text stands for, as a save takes it: "AD",
// or "0"; empty when `typed` names no item or one it refuses.
std::string ItemText(std::string_view typed, const ItemNames& names);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_ITEM_LOOKUP_H_
