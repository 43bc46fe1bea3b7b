// Item name tables placed in synthetic images, byte for byte as the four
// tables item_names.tsv beside this file lists (a test checks them against
// the sums it gives), with the table of name pointers that leads to them.

#ifndef TAVIRN_TESTS_SUPPORT_ITEM_IMAGE_H_
#define TAVIRN_TESTS_SUPPORT_ITEM_IMAGE_H_

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "support/temp_image.h"

namespace tavirn::test {

enum class ItemTable { kGoldEnglish, kCrystalEnglish, kGoldJapanese, kPolished };

struct ItemTableFacts {
  std::uint64_t at;             // Where its release keeps it.
  std::size_t length;           // Its bytes.
  std::string sha1;             // As the listing gives it.
  std::uint64_t name_pointers;  // The release's table of name pointers; 0 in Polished Crystal.
};

// What the listing says of `table`.
const ItemTableFacts& FactsOf(ItemTable table);

// The table's bytes, every string with its end.
Bytes ItemNameTableBytes(ItemTable table);

// The names the listing gives string k of `table`, k from 0.
std::string ListedItemName(ItemTable table, std::size_t k);

// Puts `table` at `at` and, but for Polished Crystal's, points the name
// pointers at `pointers` (at their fourth entry) to it.
void SetItemNames(Bytes& bytes, ItemTable table, std::uint64_t at, std::uint64_t pointers);
// The same where its release keeps it.
void SetItemNames(Bytes& bytes, ItemTable table);

// `table` (as ItemNameTableBytes gives it) with the strings of `renamed`
// (by item number, in capitals and blanks) put instead of its own, as a
// hack writes them.
Bytes WithItemStrings(const Bytes& table, const std::map<std::uint8_t, std::string>& renamed);
// The same with each string's bytes as the game writes them.
Bytes WithItemBytes(const Bytes& table, const std::map<std::uint8_t, Bytes>& renamed);

// The first `count` strings of `table`, each with its end.
Bytes FirstItemStrings(const Bytes& table, std::size_t count);

// A Crystal hack with items of its own: its names at 0x1C8000, the names'
// pointers at 0x33C7 giving 72 00 40, and 248 strings: items 01 to F7 (of
// which 9E is BERRY and the releases' shared placeholders are named), then
// "?" for F8, then code.
inline constexpr std::uint64_t kShortHackItemNames = 0x1C8000;
inline constexpr std::uint64_t kShortHackNamePointers = 0x33C7;
// The table with `strings` strings before its "?" (0xF7 in the hack), and
// the code after it.
Bytes ShortHackItemTable(std::size_t strings = 0xF7);
// Puts `table` where the hack keeps it, and the pointer to it.
void SetShortHackItemNames(Bytes& bytes, const Bytes& table);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_ITEM_IMAGE_H_
