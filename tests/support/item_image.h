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

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_ITEM_IMAGE_H_
