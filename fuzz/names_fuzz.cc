// The readers of names in every script the images write them in: species
// names in Latin capitals, in kana and in Polished Crystal's letters, and
// whole item name tables of each; then what a person may type, matched
// against them. Decoding is total: every input gives a name, or none where
// it is no name, and never a crash. Besides that, it stops where:
// - a name given is empty or not UTF-8;
// - the quick test for a name disagrees with its decoding;
// - a name read in capitals, made into the name a person reads, is not UTF-8.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "edit/item_lookup.h"
#include "edit/name_match.h"
#include "edit/species_lookup.h"
#include "edit/species_names.h"
#include "fuzz/fuzz_support.h"
#include "game/names/item_names.h"
#include "game/names/name_table.h"

namespace tavirn {
namespace {

using fuzz::Check;

// True for well-formed UTF-8 without overlong forms or surrogates.
bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || at + length > text.size()) return false;
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      if ((next >> 6) != 0x2) return false;
      code = code << 6 | (next & 0x3F);
    }
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    at += length;
  }
  return true;
}

void CheckName(const std::optional<std::string>& name) {
  if (!name) return;  // Not known.
  Check(!name->empty(), "a name given is not empty");
  Check(IsUtf8(*name), "a name given is UTF-8");
}

void CheckItemTable(const std::optional<ItemNameTable>& table) {
  if (!table) return;
  for (const std::string& name : table->names) Check(IsUtf8(name), "an item's name is UTF-8");
}

}  // namespace
}  // namespace tavirn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tavirn;
  const std::span<const std::uint8_t> bytes(data, size);
  for (std::size_t at = 0; at + 10 <= size && at < 4096; at += 5) {
    const std::span<const std::uint8_t> record = bytes.subspan(at, 10);
    const std::optional<std::string> latin = DecodeName(record);
    CheckName(latin);
    Check(IsName(record) == latin.has_value(), "the quick test for a name agrees with reading it");
    if (latin) Check(IsUtf8(PersonName(*latin, "")), "a name as a person reads it is UTF-8");
    CheckName(DecodeKanaName(record.first(5)));
    CheckName(DecodePolishedName(record));
  }
  CheckItemTable(ParseItemNames(bytes, false, false));
  CheckItemTable(ParseItemNames(bytes, true, false));
  CheckItemTable(ParseItemNames(bytes, false, true));

  // The first bytes as what a person typed into a species or an item
  // field, as long as names are and a little more.
  const std::string typed(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 24));
  Check(IsUtf8(NameKey(typed, true)) || !IsUtf8(typed), "a name's key from UTF-8 is UTF-8");
  static const SpeciesNames species_names;
  LookUpSpecies(typed, species_names);
  static const ItemNames item_names;
  const ItemLookup item = LookUpItem(typed, item_names);
  if (!item.item) ItemLookupMistake(typed, item, item_names);
  DescribeItemText(typed, item_names);
  return 0;
}
