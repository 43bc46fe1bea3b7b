/*
 * Gives each item number a name for display, from the image's own table where there is one and
 * from a built-in English list otherwise. The constructors settle the engine, prefixes and own
 * names; after that the lookups build on each other, Called on Shown, and Shown on Name and
 * English. TM and HM names are computed from the number, except in Polished Crystal. An empty
 * string means no name is known, and each step passes that on.
 */
#include "edit/image_item_names.h"

#include <algorithm>

#include "edit/field_text.h"
#include "edit/species_names.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// The list as shipped in assets/item-names.txt, compiled in at build time.
constexpr std::string_view kItemList =
// clang-format off
#include "item_names.inc"
    // clang-format on
    ;

// Gold and Silver's names, and Crystal's where they differ, in capitals.
struct EnglishItems {
  // Indexed by item number. The views point into kItemList, which lasts as long as the program, so
  // nothing is copied.
  std::array<std::string_view, 256> gold_silver{};
  std::array<std::string_view, 256> crystal{};
};

// Parsed on the first call and kept.
const EnglishItems& EnglishNames() {
  static const EnglishItems names = [] {
    EnglishItems items;
    std::string_view rest = kItemList;
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      std::string_view line = rest.substr(0, end);
      // A last line without a line end leaves nothing, which ends the loop.
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      const std::size_t tab = line.find('\t');
      if (line.empty() || line.front() == '#' || tab == std::string_view::npos) continue;
      const std::optional<Species> number = ParseSpecies(line.substr(0, tab));
      // Keeps the index within the 256 entries.
      if (!number || *number > 0xFF) continue;
      std::string_view names = line.substr(tab + 1);
      const std::size_t second = names.find('\t');
      // With no second tab, substr takes the whole rest and both releases share that name.
      items.gold_silver[*number] = names.substr(0, second);
      items.crystal[*number] = second == std::string_view::npos ? names : names.substr(second + 1);
    }
    return items;
  }();
  return names;
}

// A TM's or HM's number in two digits, "01"; full width ("０１") as the
// Japanese releases write them.
std::string TwoDigits(int number, bool full_width) {
  // Strings, not characters: a full-width digit takes several bytes in UTF-8.
  static constexpr std::string_view kFullWidth[] = {"０", "１", "２", "３", "４",
                                                    "５", "６", "７", "８", "９"};
  std::string digits;
  for (int digit : {number / 10 % 10, number % 10}) {
    if (full_width) {
      digits += kFullWidth[digit];
    } else {
      digits += static_cast<char>('0' + digit);
    }
  }
  return digits;
}

}  // namespace

ItemNames::ItemNames() : ItemNames(EnglishHeldItems(Engine::kGoldSilver)) {}

ItemNames::ItemNames(const HeldItems& held, Engine engine) : engine_(engine), held_(held) {}

ItemNames::ItemNames(const ItemNameTable* table, const HeldItems& held, Engine engine, char region)
    : engine_(engine), held_(held), prefixes_(MachinePrefixesOf(region)) {
  // With no table `own_` stays empty, and Name falls back to the English names.
  if (table == nullptr) return;
  other_script_ = table->kana;
  for (std::size_t item = 1; item < own_.size(); ++item) {
    const std::string& name = table->names[item];
    // Polished Crystal's are written in both cases already, kana as they
    // stand, capitals as a person writes them.
    if (table->polished || table->kana) {
      own_[item] = name;
    } else {
      // English reads `engine_`, which the initializer list has already set.
      own_[item] = PersonName(name, English(static_cast<std::uint8_t>(item)));
    }
  }
}

std::string ItemNames::MachineName(std::uint8_t item, const MachinePrefixes& prefixes,
                                   bool full_width) {
  if (item >= kFirstHm && item <= kLastHm) {
    return std::string(prefixes.hm) + TwoDigits(item - kFirstHm + 1, full_width);
  }
  if (item < kFirstTm || item >= kFirstHm ||
      std::find(kTmGaps.begin(), kTmGaps.end(), item) != kTmGaps.end()) {
    return "";
  }
  // Numbers inside the TM range that are no TM must not be counted. The item two past kFirstTm
  // starts as 3; with one gap below it, it becomes 2.
  int number = item - kFirstTm + 1;
  for (std::uint8_t gap : kTmGaps) {
    if (item > gap) --number;
  }
  return std::string(prefixes.tm) + TwoDigits(number, full_width);
}

std::string ItemNames::English(std::uint8_t item) const {
  if (polished() || item == kNoItem) return "";
  // Also keeps the index below within Written, which has kMadeNames entries.
  if (item >= kMadeNames) return MachineName(item, MachinePrefixesOf('E'), false);
  // As a person writes them, made once: every load names every item.
  using Written = std::array<std::string, kMadeNames>;
  const auto write = [](const std::array<std::string_view, 256>& capitals) {
    Written written;
    for (std::size_t i = 0; i < written.size(); ++i) written[i] = PersonName(capitals[i], "");
    return written;
  };
  static const Written gold_silver = write(EnglishNames().gold_silver);
  static const Written crystal = write(EnglishNames().crystal);
  return engine_ == Engine::kCrystal ? crystal[item] : gold_silver[item];
}

std::string ItemNames::Name(std::uint8_t item) const {
  if (item == kNoItem) return "";
  // Comes before `own_`, so table entries from kMadeNames on are used only for Polished Crystal.
  if (!polished() && item >= kMadeNames) {
    return MachineName(item, prefixes_, other_script_);
  }
  if (!own_[item].empty()) return own_[item];
  return English(item);
}

std::string ItemNames::Shown(std::uint8_t item) const {
  const std::string name = Name(item);
  const std::string english = English(item);
  // The English beside a kana name is for readers of other languages.
  if (!other_script_ || name == english || english.empty() || Language() == "ja") return name;
  return name + " / " + english;
}

std::string ItemNames::Called(std::uint8_t item) const {
  const std::string shown = Shown(item);
  const std::string number = FormatItem(item);
  // Without a name the bare number stands, with no empty brackets.
  return shown.empty() ? number : Fill(Tr("{1} ({2})"), {shown, number});
}

}  // namespace tavirn
