// The names of the items one image has, as a person writes them: its own
// where it holds them (game/names/item_names.h), the English releases'
// built in otherwise, the TMs and HMs by its language's prefixes; and what
// each number is as a held item.

#ifndef TAVIRN_EDIT_IMAGE_ITEM_NAMES_H_
#define TAVIRN_EDIT_IMAGE_ITEM_NAMES_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/facts/engine.h"
#include "game/facts/items.h"
#include "game/items/held_items.h"
#include "game/names/item_names.h"

namespace tavirn {

class ItemNames {
 public:
  // English Gold and Silver's.
  ItemNames();
  // The English releases' names for `engine` (none in Polished Crystal),
  // with the kinds `held` gives.
  explicit ItemNames(const HeldItems& held, Engine engine = Engine::kGoldSilver);
  // `table`'s names where the image holds one (null: none), the kinds
  // `held` gives, the TMs and HMs named as the game code's last letter
  // `region` says.
  ItemNames(const ItemNameTable* table, const HeldItems& held, Engine engine, char region);

  // "Berry", "Baie", "きのみ", "TM01", "CT01": the image's own name, made
  // as the game makes it from 0xBF on; the English one where the image's
  // are not known; empty where none is known.
  std::string Name(std::uint8_t item) const;
  // The English releases' name; empty in Polished Crystal.
  std::string English(std::uint8_t item) const;
  // The same where a reader of English can read it; else with the English
  // name after a slash: "きのみ / Berry".
  std::string Shown(std::uint8_t item) const;
  // "Berry (AD)", as messages name an item.
  std::string Called(std::uint8_t item) const;
  ItemKind KindOf(std::uint8_t item) const { return held_.Of(item); }
  const HeldItems& held() const { return held_; }
  bool polished() const { return engine_ == Engine::kPolishedCrystal; }
  const MachinePrefixes& prefixes() const { return prefixes_; }
  // The numbers an item field takes: 0 to FF, or to FE in Polished Crystal.
  std::uint8_t most() const { return polished() ? kPolishedLastItem : 0xFF; }

 private:
  // The TM or HM `item` names, with `prefixes`; empty for another number.
  static std::string MachineName(std::uint8_t item, const MachinePrefixes& prefixes,
                                 bool full_width);

  std::array<std::string, 256> own_{};  // Empty: not known from the image.
  bool other_script_ = false;
  Engine engine_ = Engine::kGoldSilver;
  HeldItems held_;
  MachinePrefixes prefixes_ = MachinePrefixesOf('E');
};

}  // namespace tavirn

#endif  // TAVIRN_EDIT_IMAGE_ITEM_NAMES_H_
