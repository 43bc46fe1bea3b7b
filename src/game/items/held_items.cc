/*
 * Gives each of the 256 item numbers a kind, either from a table of attributes in the image or
 * from fixed lists for the engine. FindHeldItems tries the bytes at each known place, and the
 * first that HeldItemsFromAttributes accepts wins; with no match it falls back on
 * EnglishHeldItems. Outside Polished Crystal both sources end in SetShared, which writes mail and
 * the two ends over the kinds set before. WithOwnNames takes such a finished table and corrects it
 * by the image's own names.
 */
#include "game/items/held_items.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tavirn {

namespace {

bool Among(std::span<const std::uint8_t> set, std::uint8_t item) {
  return std::find(set.begin(), set.end(), item) != set.end();
}

bool IsTmNumber(std::uint8_t item) {
  return item >= kFirstTm && item < kFirstHm && !Among(kTmGaps, item);
}

bool IsHmNumber(std::uint8_t item) { return item >= kFirstHm && item <= kLastHm; }

bool IsMail(std::uint8_t item) {
  return item == kFlowerMail || (item >= kFirstMail && item <= kLastMail);
}

// The kinds every table of Gold, Silver and Crystal's kind shares: none at
// 0, the end of the lists at FF, mail.
void SetShared(HeldItems& held) {
  for (std::size_t item = 1; item < 0xFF; ++item) {
    if (IsMail(static_cast<std::uint8_t>(item))) held.kinds[item] = ItemKind::kMail;
  }
  held.kinds[kNoItem] = ItemKind::kNothing;
  held.kinds[0xFF] = ItemKind::kListEnd;
}

HeldItems MakeEnglishHeldItems(Engine engine) {
  HeldItems held;
  held.kinds.fill(ItemKind::kItem);
  if (engine == Engine::kPolishedCrystal) {
    held.kinds[kNoItem] = ItemKind::kNothing;
    // Returning here leaves out SetShared, so this engine's table marks no mail, and FF counts as
    // past the range instead of as a list's end.
    held.kinds[0xFF] = ItemKind::kPastRange;
    return held;
  }
  for (std::size_t item = 0; item < held.kinds.size(); ++item) {
    const auto number = static_cast<std::uint8_t>(item);
    // Later checks overwrite earlier ones: a number both in the TM range and among the
    // placeholders ends as a placeholder, and a placeholder that is also a key item ends as a key
    // item.
    if (IsTmNumber(number)) held.kinds[item] = ItemKind::kTm;
    if (IsHmNumber(number)) held.kinds[item] = ItemKind::kHm;
    if (Among(kGoldSilverPlaceholders, number)) held.kinds[item] = ItemKind::kPlaceholder;
    if (Among(kGoldSilverKeyItems, number)) held.kinds[item] = ItemKind::kKeyItem;
    // Crystal gives four of the placeholders key items of its own.
    if (engine == Engine::kCrystal && Among(kCrystalItemsOfPlaceholders, number)) {
      held.kinds[item] = ItemKind::kKeyItem;
    }
  }
  SetShared(held);
  return held;
}

}  // namespace

HeldItems EnglishHeldItems(Engine engine) {
  // The same for every load of an engine's images: made once for each.
  static const HeldItems gold_silver = MakeEnglishHeldItems(Engine::kGoldSilver);
  static const HeldItems crystal = MakeEnglishHeldItems(Engine::kCrystal);
  static const HeldItems polished = MakeEnglishHeldItems(Engine::kPolishedCrystal);
  return OfEngine(engine, gold_silver, crystal, polished);
}

std::optional<HeldItems> HeldItemsFromAttributes(std::span<const std::uint8_t> bytes,
                                                 Engine engine) {
  if (engine == Engine::kPolishedCrystal ||
      bytes.size() < kItemAttributesEntry * kItemAttributesEntries) {
    return std::nullopt;
  }
  HeldItems held;
  held.from_image = true;
  // Item 1 has the entry at offset 0 and item FF the one at 254 * 7 = 1778; item 0 has none and
  // gets its kind from SetShared.
  for (std::size_t item = 1; item < held.kinds.size(); ++item) {
    const std::span<const std::uint8_t> entry =
        bytes.subspan((item - 1) * kItemAttributesEntry, kItemAttributesEntry);
    const std::uint8_t pocket = entry[kPocket];
    const bool fixed = (entry[kPermissions] & kCannotToss) != 0;
    const auto number = static_cast<std::uint8_t>(item);
    // One pocket out of range refuses the whole table, which is how other bytes at a release's
    // place are told from attributes.
    if (pocket < kItemPocket || pocket > kTmPocket) return std::nullopt;
    // The numbers the game names as TMs and HMs lie in their pocket.
    if ((IsTmNumber(number) || IsHmNumber(number)) && pocket != kTmPocket) return std::nullopt;
    if (IsHmNumber(number) && !fixed) return std::nullopt;
    ItemKind& kind = held.kinds[item];
    // Tested before the pocket, since a placeholder has passed the pocket check too and would
    // otherwise be given an ordinary kind.
    if (std::equal(entry.begin(), entry.end(), kPlaceholderAttributes.begin())) {
      kind = ItemKind::kPlaceholder;
    } else if (pocket == kKeyPocket) {
      kind = ItemKind::kKeyItem;
    } else if (pocket == kTmPocket) {
      kind = fixed ? ItemKind::kHm : ItemKind::kTm;
    } else {
      kind = ItemKind::kItem;
    }
  }
  SetShared(held);
  return held;
}

HeldItems FindHeldItems(const ImageFile& image, Engine engine) {
  if (engine == Engine::kPolishedCrystal) return EnglishHeldItems(engine);
  // The releases keep their tables within a few thousand bytes of bank 1:
  // one read holds every place.
  const std::size_t length = kItemAttributesEntry * kItemAttributesEntries;
  const auto [first, last] = std::minmax_element(kItemAttributes.begin(), kItemAttributes.end());
  const std::uint64_t end = std::min<std::uint64_t>(image.size(), *last + length);
  // An image that ends by the first place has nothing to read, and the unsigned difference below
  // would wrap.
  if (end <= *first) return EnglishHeldItems(engine);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end - *first));
  image.ReadAt(*first, bytes);
  for (std::uint64_t place : kItemAttributes) {
    const auto at = static_cast<std::size_t>(place - *first);
    // A short image may hold only the earlier places; the first test keeps the second's
    // subtraction from wrapping.
    if (at > bytes.size() || bytes.size() - at < length) continue;
    if (std::optional<HeldItems> held = HeldItemsFromAttributes(
            std::span<const std::uint8_t>(bytes).subspan(at, length), engine)) {
      return *held;
    }
  }
  return EnglishHeldItems(engine);
}

HeldItems WithOwnNames(HeldItems held, const ItemNameTable& table) {
  if (!table.renumbered || table.polished || table.kana) return held;
  // The game names the numbers from TM01 on itself; the table names the rest.
  for (std::size_t item = 1; item < kMadeNames; ++item) {
    const std::string& name = table.names[item];
    ItemKind& kind = held.kinds[item];
    if (kind == ItemKind::kMail) kind = ItemKind::kItem;
    std::string capitals = name;
    for (char& c : capitals) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    if (capitals.ends_with("MAIL")) kind = ItemKind::kMail;
    // Only a name that occurs once in the table makes a placeholder an item; a name two numbers
    // share does not.
    if (kind == ItemKind::kPlaceholder && !held.from_image &&
        std::count(table.names.begin(), table.names.end(), name) == 1) {
      kind = ItemKind::kItem;
    }
  }
  return held;
}

}  // namespace tavirn
