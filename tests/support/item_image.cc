/*
 * Builds item name tables as bytes and places them in images. The listing is parsed on first use
 * into the strings and names of four tables, indexed by the value of ItemTable, and the table's
 * bytes are those strings joined with their ends. Renaming and shortening take such joined bytes
 * and give back the same form, so they can be chained: the short hack's table is the Crystal table
 * renamed, then cut, then given a new tail.
 */
#include "support/item_image.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace tavirn::test {

namespace {

// Each string's bytes, by table, string 0 first, as the listing gives them.
struct Listing {
  std::array<std::vector<Bytes>, 4> strings;
  std::array<std::vector<std::string>, 4> names;
};

// Parsed once and shared by later calls. If reading throws, the static stays unset and the next
// call tries again.
const Listing& Listed() {
  static const Listing listing = [] {
    const std::string path = std::string(TAVIRN_TEST_SUPPORT_DIR) + "/item_names.tsv";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Listing read;
    std::string line;
    bool columns = false;
    while (std::getline(in, line)) {
      if (line.empty() || line.front() == '#') continue;
      if (!columns) {  // The columns' names.
        columns = true;
        continue;
      }
      std::vector<std::string> fields;
      std::istringstream split(line);
      for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
      for (std::size_t table = 0; table < 4; ++table) {
        // After the first column each table has two, bytes then name: table 2 has its bytes in
        // column 5 and its name in column 6.
        const std::size_t column = 1 + 2 * table;
        // An empty cell adds no string, which lets the tables differ in length: 256 strings in the
        // first, 255 in the last.
        if (column >= fields.size() || fields[column].empty()) continue;
        Bytes bytes;
        for (std::size_t i = 0; i + 1 < fields[column].size(); i += 2) {
          bytes.push_back(
              static_cast<std::uint8_t>(std::stoul(fields[column].substr(i, 2), nullptr, 16)));
        }
        read.strings[table].push_back(bytes);
        read.names[table].push_back(column + 1 < fields.size() ? fields[column + 1] : "");
      }
    }
    if (read.strings[0].size() != 256 || read.strings[3].size() != 255) {
      throw std::runtime_error(path + " does not list the tables whole");
    }
    return read;
  }();
  return listing;
}

}  // namespace

const ItemTableFacts& FactsOf(ItemTable table) {
  // The rows stand in the order of ItemTable, whose value is the index.
  static const std::array<ItemTableFacts, 4> facts{{
      {0x1B0000, 0x955, "011c43c242449e060f75663eae70b81ebf511f6c", 0x35EE},
      {0x1C8000, 0x955, "5de059f75564e99476fb203910525b049e953414", 0x33AB},
      {0x7293, 0x758, "38f9abea0e114f2e2926f9e69721a2a83b02535e", 0x3550},
      {0x039608, 0xB15, "245068adab7295f99ad217cb2aa11edf101411e2", 0},
  }};
  return facts[static_cast<std::size_t>(table)];
}

Bytes ItemNameTableBytes(ItemTable table) {
  // WithItemBytes and FirstItemStrings split at 0x50, so they do not fit Polished Crystal's table,
  // whose strings end with 0x53.
  const std::uint8_t end = table == ItemTable::kPolished ? 0x53 : 0x50;
  Bytes bytes;
  for (const Bytes& string : Listed().strings[static_cast<std::size_t>(table)]) {
    bytes.insert(bytes.end(), string.begin(), string.end());
    bytes.push_back(end);
  }
  return bytes;
}

std::string ListedItemName(ItemTable table, std::size_t k) {
  return Listed().names[static_cast<std::size_t>(table)].at(k);
}

void SetItemNames(Bytes& bytes, ItemTable table, std::uint64_t at, std::uint64_t pointers) {
  const Bytes names = ItemNameTableBytes(table);
  // The image must already reach past the table's end, as the copy does not grow it.
  std::copy(names.begin(), names.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  // Its `name_pointers` is 0, so going on would write a pointer near the image's start.
  if (table == ItemTable::kPolished) return;
  // Entries take three bytes, a bank and an address, so the fourth is at offset 9. A table at
  // 0x7293 gets bank 1 and address 0x4000 + 0x3293 = 0x7293.
  bytes.at(pointers + 9) = static_cast<std::uint8_t>(at / 0x4000);
  PutWord(bytes, pointers + 10, static_cast<std::uint16_t>(0x4000 + at % 0x4000));
}

void SetItemNames(Bytes& bytes, ItemTable table) {
  SetItemNames(bytes, table, FactsOf(table).at, FactsOf(table).name_pointers);
}

Bytes WithItemBytes(const Bytes& table, const std::map<std::uint8_t, Bytes>& renamed) {
  std::vector<Bytes> strings(1);
  for (std::uint8_t byte : table) {
    if (byte == 0x50) {
      strings.emplace_back();
    } else {
      strings.back().push_back(byte);
    }
  }
  strings.pop_back();  // After the last end.
  // With 256 strings, item 1 gives (1 + 255) % 256 = 0 and item 0 gives 255.
  for (const auto& [item, name] : renamed) {
    // Item k's string is string k - 1; item 0 reaches the last.
    strings.at((item + strings.size() - 1) % strings.size()) = name;
  }
  Bytes bytes;
  for (const Bytes& string : strings) {
    bytes.insert(bytes.end(), string.begin(), string.end());
    bytes.push_back(0x50);
  }
  return bytes;
}

Bytes WithItemStrings(const Bytes& table, const std::map<std::uint8_t, std::string>& renamed) {
  std::map<std::uint8_t, Bytes> bytes;
  for (const auto& [item, name] : renamed) {
    Bytes& string = bytes[item];
    for (char c : name) {
      // Capitals count up from 0x80, so BERRY becomes 81 84 91 91 98.
      string.push_back(c == ' ' ? 0x7F : static_cast<std::uint8_t>(0x80 + c - 'A'));
    }
  }
  return WithItemBytes(table, bytes);
}

Bytes FirstItemStrings(const Bytes& table, std::size_t count) {
  Bytes bytes;
  std::size_t strings = 0;
  // A table with fewer than `count` strings comes back whole.
  for (std::size_t at = 0; at < table.size() && strings < count; ++at) {
    bytes.push_back(table[at]);
    if (table[at] == 0x50) ++strings;
  }
  return bytes;
}

Bytes ShortHackItemTable(std::size_t strings) {
  const Bytes renumbered = WithItemStrings(
      ItemNameTableBytes(ItemTable::kCrystalEnglish),
      {{0x19, "DOME FOSSIL"}, {0x2D, "MAX REPEL"}, {0x32, "X ATTACK"}, {0x9E, "BERRY"}});
  Bytes table = FirstItemStrings(renumbered, strings);
  table.insert(table.end(), {0xE6, 0x50});  // "?"
  table.insert(table.end(), {0xC9, 0x3E, 0x01, 0xCD, 0x12, 0x34, 0x00, 0x18, 0xFE});
  return table;
}

void SetShortHackItemNames(Bytes& bytes, const Bytes& table) {
  std::copy(table.begin(), table.end(), bytes.begin() + kShortHackItemNames);
  // Bank 0x72 and address 0x4000, low byte first, lead to 0x72 * 0x4000 = 0x1C8000, so these bytes
  // must change along with kShortHackItemNames.
  bytes[kShortHackNamePointers + 9] = 0x72;
  bytes[kShortHackNamePointers + 10] = 0x00;
  bytes[kShortHackNamePointers + 11] = 0x40;
}

}  // namespace tavirn::test
