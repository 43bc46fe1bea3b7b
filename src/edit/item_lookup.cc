/*
 * Turns the text typed for a held item into an item number, and says in words why a text or a
 * number is not taken. LookUpItem does the reading, and its ItemLookup carries either the number
 * or the evidence for a mistake: a bad number, several fitting names, or the closest ones.
 * ItemLookupMistake words that evidence, while ItemRefusal judges a number already known by its
 * kind. DescribeItemText and ItemText run the look-up themselves, so a field needs no earlier
 * call. All names and kinds come from the ItemNames passed in.
 */
#include "edit/item_lookup.h"

#include <algorithm>
#include <utility>

#include "edit/field_text.h"
#include "edit/name_match.h"
#include "edit/species_names.h"
#include "edit/starter_error.h"
#include "image/message_words.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// How many near names a mistake suggests when none fits.
constexpr std::size_t kClosestShown = 3;

// True for the numbers a name may stand for: every item but those that
// name none.
bool Named(std::uint8_t item, const ItemNames& names) {
  return item != kNoItem && !NamesNoItem(names.KindOf(item));
}

// A TM or HM as "TM01", "tm 1", or in the image's prefix ("CT01"), with
// ASCII or full-width digits.
std::optional<std::uint8_t> Machine(std::string_view text, const ItemNames& names) {
  // For such an image the TM and HM forms are not tried, and LookUpItem goes on to compare whole
  // names.
  if (names.polished()) return std::nullopt;
  const std::string key = NameKey(text, true);
  // The test against 0 ends the loop if the 8-bit counter wraps after 0xFF, which no upper bound
  // could catch.
  for (std::uint8_t item = kFirstTm; item != 0 && item <= kLastHm; ++item) {
    if (names.Name(item).empty()) continue;
    if (key == NameKey(names.Name(item), true) || key == NameKey(names.English(item), true)) {
      return item;
    }
    // "TM1" for "TM01".
    const std::string english = names.English(item);
    // "TM01" loses its third character and is compared as "tm1"; "TM10" has a '1' there and is
    // left alone. The short form is made from the English name only.
    if (english.size() == 4 && english[2] == '0' &&
        key == NameKey(english.substr(0, 2) + english.substr(3), true)) {
      return item;
    }
  }
  return std::nullopt;
}

// The items whose name, the image's or the English one, is `key`.
std::vector<std::uint8_t> NamedSo(const std::string& key, const ItemNames& names) {
  std::vector<std::uint8_t> items;
  // Counted in an int, since an 8-bit counter would never pass 0xFF and the loop would not end.
  for (int item = 1; item <= 0xFF; ++item) {
    const auto number = static_cast<std::uint8_t>(item);
    if (!Named(number, names)) continue;
    const std::string own = names.Name(number);
    const std::string english = names.English(number);
    // Empty names are passed over, or a text of marks alone, such as "-", whose key is empty,
    // would match items without a name. An item is added once even when both its names fit.
    if ((!own.empty() && NameKey(own, true) == key) ||
        (!english.empty() && NameKey(english, true) == key)) {
      items.push_back(number);
    }
  }
  return items;
}

}  // namespace

// Tries the readings from strictest to loosest: "none", a number, a TM or HM, an exact name, then
// the nearest names. The order matters, because a text made only of hexadecimal digits is taken as
// a number before any name is tried.
ItemLookup LookUpItem(std::string_view typed, const ItemNames& names) {
  ItemLookup lookup;
  std::string_view text = Trimmed(typed);
  if (NameKey(text, true) == "none") {
    lookup.item = kNoItem;
    return lookup;
  }
  if (const std::string number = NumberText(text); !number.empty()) {
    lookup.item = ParseItem(number);
    // Hexadecimal digits that name no number may name an item: BACCA.
    if (!lookup.item) {
      const std::vector<std::uint8_t> named = NamedSo(NameKey(text, true), names);
      // A name shared by several items settles nothing here, so the text is then reported as a bad
      // number, without candidates.
      if (named.size() == 1) lookup.item = named.front();
    }
    lookup.bad_number = !lookup.item;
    return lookup;
  }
  text = AsLongAsAName(text);
  if (std::optional<std::uint8_t> machine = Machine(text, names)) {
    lookup.item = machine;
    return lookup;
  }
  const std::string key = NameKey(text, true);
  lookup.candidates = NamedSo(key, names);
  // A single match moves into `item` and the list is emptied, so candidates remain only where no
  // item was settled.
  if (lookup.candidates.size() == 1) {
    lookup.item = lookup.candidates.front();
    lookup.candidates.clear();
    return lookup;
  }
  lookup.several = !lookup.candidates.empty();
  if (lookup.several) return lookup;
  std::vector<std::uint8_t> numbers;
  for (int item = 1; item <= 0xFF; ++item) {
    if (Named(static_cast<std::uint8_t>(item), names))
      numbers.push_back(static_cast<std::uint8_t>(item));
  }
  // `key` was made with genders kept, as Closest makes its own keys, so the distances compare like
  // with like. The list stays empty if no item has a name.
  lookup.candidates = Closest(
      key, numbers,
      [&](std::uint8_t item) { return std::pair(names.Name(item), names.English(item)); },
      kClosestShown);
  return lookup;
}

namespace {

std::string ListItems(const std::vector<std::uint8_t>& items, const ItemNames& names) {
  std::vector<std::string> called;
  for (std::uint8_t item : items) called.push_back(names.Called(item));
  return Listed(called);
}

}  // namespace

// Meant for a look-up that left `item` empty; for a settled one it would fall through to "no item
// is called". `several` is tested before the closest names because both use `candidates`, and it
// ensures that front() has an element.
std::string ItemLookupMistake(std::string_view typed, const ItemLookup& lookup,
                              const ItemNames& names) {
  const std::string quoted = Quoted(Trimmed(typed));
  if (lookup.bad_number) {
    return Fill(Tr("{1} is no item number: give a hexadecimal number from 0 to {2} ({3}), an "
                   "item's name, or 0 for nothing."),
                {quoted, FormatItem(names.most()), NumberForms("AD")});
  }
  if (lookup.several) {
    return Fill(
        Tr("{1} names more than one item: {2}. Give its number instead, such as {3}."),
        {quoted, ListItems(lookup.candidates, names), FormatItem(lookup.candidates.front())});
  }
  if (lookup.candidates.empty()) {
    return Fill(Tr("no item is called {1}. Give its number, such as AD, or 0 for nothing."),
                {quoted});
  }
  return Fill(Tr("no item is called {1}. The closest names are {2}; or give its number, such as "
                 "AD, or 0 for nothing."),
              {quoted, ListItems(lookup.candidates, names)});
}

std::string ItemRefusal(std::uint8_t item, const ItemNames& names) {
  const std::string called = names.Called(item);
  switch (names.KindOf(item)) {
    case ItemKind::kNothing:
    case ItemKind::kItem:
    case ItemKind::kTm:
      return "";
    case ItemKind::kKeyItem:
      return Fill(Tr("{1} is a key item: a creature holding it would carry it out of the bag, "
                     "and the player could have it twice. Choose an item that is not a key "
                     "item, or 0 for nothing."),
                  {called});
    case ItemKind::kHm:
      return Fill(Tr("{1} is an HM, which the game lets no creature hold. Choose another item, a "
                     "TM, or 0 for nothing."),
                  {called});
    case ItemKind::kMail:
      return Fill(Tr("{1} is mail, whose message another command must give. Choose an item that "
                     "is not mail, or 0 for nothing."),
                  {called});
    // From here on the kinds stand for no item, so the sentences give the number instead of a
    // name.
    case ItemKind::kListEnd:
      return Fill(Tr("{1} ends the bag's lists in the game, so a creature holding it would break "
                     "the bag. Choose an item from 0 to {2}, or 0 for nothing."),
                  {FormatItem(item), FormatItem(names.most())});
    case ItemKind::kPlaceholder:
      return Fill(Tr("{1} names no item in this image. Choose an item, such as AD, or 0 for "
                     "nothing."),
                  {FormatItem(item)});
    case ItemKind::kPastRange:
      return Fill(Tr("{1} is past Polished Crystal's items, which go up to {2}. Choose an item "
                     "from 0 to {2}, or 0 for nothing."),
                  {FormatItem(item), FormatItem(names.most())});
  }
  return "";
}

std::string HeldItemText(std::uint8_t item, const ItemNames& names) {
  if (item == kNoItem) return Tr("nothing");
  // Only numbers without an item are marked; a key item or an HM is listed by name like any other,
  // since this reports what is held and refuses nothing.
  if (NamesNoItem(names.KindOf(item))) return Fill(Tr("{1} (not an item)"), {FormatItem(item)});
  const std::string shown = names.Shown(item);
  if (shown.empty()) return Fill(Tr("{1} (name not known)"), {FormatItem(item)});
  return Fill(Tr("{1} ({2})"), {shown, FormatItem(item)});
}

ItemNote DescribeItemText(std::string_view typed, const ItemNames& names) {
  // An empty field is not yet a mistake; without this it would find no item and be flagged as a
  // problem.
  if (Trimmed(typed).empty()) return {"", false};
  const ItemLookup lookup = LookUpItem(typed, names);
  if (!lookup.item) {
    return {Fill(Tr("{1} to {2}, or a name"), {FormatItem(0), FormatItem(names.most())}), true};
  }
  const std::uint8_t item = *lookup.item;
  const std::string shown = names.Shown(item);
  switch (names.KindOf(item)) {
    case ItemKind::kNothing:
      return {Tr("holds nothing"), false};
    case ItemKind::kItem:
    case ItemKind::kTm:
      // A missing name is no problem: the item may still be held.
      return {shown.empty() ? Tr("name not known") : shown, false};
    case ItemKind::kKeyItem:
      return {Fill(Tr("{1}: a key item"), {shown}), true};
    case ItemKind::kHm:
      return {Fill(Tr("{1}: an HM"), {shown}), true};
    case ItemKind::kMail:
      return {Fill(Tr("{1}: mail"), {shown}), true};
    case ItemKind::kListEnd:
    case ItemKind::kPlaceholder:
    case ItemKind::kPastRange:
      return {Tr("not an item"), true};
  }
  return {"", false};
}

std::string ItemText(std::string_view typed, const ItemNames& names) {
  const ItemLookup lookup = LookUpItem(typed, names);
  // `item` is tested first because the second test reads its value. With Berry numbered AD, both
  // "berry" and "$ad" come out as "AD" if it may be held.
  if (!lookup.item || !names.held().MayHold(*lookup.item)) return "";
  return FormatItem(*lookup.item);
}

}  // namespace tavirn
