// The items room answers which numbers a starter may hold in an image, and
// why not the others: from the release's own table of item attributes
// where it is found, else from what the English releases hold.

#ifndef TAVIRN_GAME_ITEMS_HELD_ITEMS_H_
#define TAVIRN_GAME_ITEMS_HELD_ITEMS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "game/facts/engine.h"
#include "game/facts/items.h"
#include "game/names/item_names.h"
#include "image/image_file.h"

namespace tavirn {

struct HeldItems {
  std::array<ItemKind, 256> kinds{};  // By item number.
  // The release's own table of attributes said which are key items, TMs
  // and HMs and which name none.
  bool from_image = false;

  ItemKind Of(std::uint8_t item) const { return kinds[item]; }
  // True for a number a creature may be handed over holding.
  bool MayHold(std::uint8_t item) const {
    const ItemKind kind = Of(item);
    return kind == ItemKind::kNothing || kind == ItemKind::kItem || kind == ItemKind::kTm;
  }
  bool operator==(const HeldItems&) const = default;
};

// What the English releases of `engine` hold: Gold and Silver's, Crystal's,
// or Polished Crystal's, whose every item from 01 to FE may be held.
HeldItems EnglishHeldItems(Engine engine);

// The kinds the table of attributes at `bytes` (256 entries of seven bytes)
// gives, the placeholders and mail as `engine`'s; nothing when the bytes do
// not have its shape: a pocket for every item, the TMs and HMs in theirs,
// and the HMs not to be tossed.
std::optional<HeldItems> HeldItemsFromAttributes(std::span<const std::uint8_t> bytes,
                                                 Engine engine);

// For an image of `engine`: its table of attributes where a release keeps
// one and it has its shape, else what the English releases hold.
HeldItems FindHeldItems(const ImageFile& image, Engine engine);

// `held` as the image's own item names (`table`) tell it. Where the image
// numbers its items as the releases do, as it is. Where a hack numbers
// them otherwise, the releases' numbers of mail, and, without the image's
// attributes, of their placeholders, say nothing of its items: mail is
// what its names call mail, and a number with a name of its own is an
// item.
HeldItems WithOwnNames(HeldItems held, const ItemNameTable& table);

}  // namespace tavirn

#endif  // TAVIRN_GAME_ITEMS_HELD_ITEMS_H_
