/*
 * Encodes names in the game's letters and lays them as tables: ten-byte Latin records through
 * GameText and SetNameTable, five-byte kana entries from a listing on disk. KanaEntries reads that
 * listing once, and JapaneseNameTable and JapaneseNames return its two halves in the same order.
 * JapaneseGoldBytes puts the kana table into a Gold image with a Japanese header.
 */
#include "support/name_image.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "edit/species_names.h"

namespace tavirn::test {

// Letters and digits map by their distance from the first of their run: C is 0x82, c is 0xA2 and 9
// is 0xFF. Any other character throws, so a typing slip can't end up as a wrong byte.
Bytes GameText(const std::string& text) {
  Bytes out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= 'A' && c <= 'Z') {
      out.push_back(static_cast<std::uint8_t>(0x80 + (c - 'A')));
    } else if (c >= 'a' && c <= 'z') {
      out.push_back(static_cast<std::uint8_t>(0xA0 + (c - 'a')));
    } else if (c >= '0' && c <= '9') {
      out.push_back(static_cast<std::uint8_t>(0xF6 + (c - '0')));
    } else if (c == ' ') {
      out.push_back(0x7F);
    } else if (c == '\'') {
      out.push_back(0xE0);
    } else if (c == '-') {
      out.push_back(0xE3);
    } else if (c == '.') {
      out.push_back(0xE8);
    } else if (text.compare(i, 3, "\u2642") == 0) {
      out.push_back(0xEF);
      // The sign is three bytes in UTF-8; two are skipped here and the loop's own step skips the
      // third.
      i += 2;
    } else if (text.compare(i, 3, "\u2640") == 0) {
      out.push_back(0xF5);
      i += 2;
    } else {
      throw std::logic_error("no game letter for " + text);
    }
  }
  return out;
}

void SetNameTable(Bytes& bytes, std::uint64_t at,
                  const std::map<std::uint8_t, std::string>& changed, bool mixed_case) {
  for (int species = 1; species <= 251; ++species) {
    std::string name;
    auto own = changed.find(static_cast<std::uint8_t>(species));
    if (own != changed.end()) {
      // A changed name is used exactly as given; `mixed_case` affects the English names only.
      name = own->second;
    } else {
      for (char c : SpeciesName(static_cast<std::uint8_t>(species))) {
        name += c >= 'a' && c <= 'z' && !mixed_case ? static_cast<char>(c - 'a' + 'A') : c;
      }
    }
    Bytes record = GameText(name);
    if (record.size() > 10) throw std::logic_error("name too long: " + name);
    // Short names are filled up with 0x50, while one of ten letters has no closing byte. The
    // length is checked on the encoded bytes, where ♀ counts as one.
    record.resize(10, 0x50);
    std::copy(record.begin(), record.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(at + (species - 1) * 10));
  }
}

const std::map<std::uint8_t, std::string>& GermanNames() {
  static const std::map<std::uint8_t, std::string> names = {
      {0x98, "ENDIVIE"},   {0x9B, "FEURIGEL"},      {0x9C, "IGELAVAR"},
      {0x9E, "KARNIMANI"}, {0x7A, "PANTIMOS"},      {0xFA, "HO-OH"},
      {0x53, "PORENTA"},   {0x1D, "NIDORAN\u2640"}, {0x20, "NIDORAN\u2642"},
  };
  return names;
}

namespace {

// species, bytes and name of each entry, as the listing has them.
struct KanaEntry {
  Bytes bytes;
  std::string name;
};

const std::vector<KanaEntry>& KanaEntries() {
  static const std::vector<KanaEntry> entries = [] {
    const std::string path = std::string(TAVIRN_TEST_SUPPORT_DIR) + "/japanese_names.tsv";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::vector<KanaEntry> read;
    std::string line;
    std::getline(in, line);  // The columns' names.
    while (std::getline(in, line)) {
      std::istringstream fields(line);
      // The species column is read only to step past it: an entry's place in the file decides its
      // species, so the rows must stay in order.
      std::string species, hex, name;
      std::getline(fields, species, '\t');
      std::getline(fields, hex, '\t');
      std::getline(fields, name, '\t');
      read.push_back({HexBytes(hex), name});
    }
    if (read.size() != 256) throw std::runtime_error(path + " does not list 256 entries");
    return read;
  }();
  return entries;
}

}  // namespace

Bytes JapaneseNameTable() {
  Bytes table;
  for (const KanaEntry& entry : KanaEntries()) {
    table.insert(table.end(), entry.bytes.begin(), entry.bytes.end());
  }
  return table;
}

std::vector<std::string> JapaneseNames() {
  std::vector<std::string> names;
  for (const KanaEntry& entry : KanaEntries()) names.push_back(entry.name);
  return names;
}

Bytes JapaneseGoldBytes(std::uint64_t at) {
  Bytes bytes = GoldImageBytes(kShippedStarters);
  SetHeader(bytes, "POKEMON_GLD", "AAUJ");
  const Bytes table = JapaneseNameTable();
  // `bytes` isn't grown, so the whole table has to fit between `at` and the image's end.
  std::copy(table.begin(), table.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

}  // namespace tavirn::test
