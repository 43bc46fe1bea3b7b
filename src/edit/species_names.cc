#include "edit/species_names.h"

#include <algorithm>
#include <array>
#include <optional>

#include "edit/field_text.h"
#include "game/facts/species.h"
#include "words/ascii.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// The list as shipped in assets/species-names.txt, compiled in at build time.
constexpr std::string_view kSpeciesList =
// clang-format off
#include "species_names.inc"
    // clang-format on
    ;

// Parses the list once: lines of "HEX<tab>Name"; '#' starts a comment.
std::array<std::string_view, 256> BuildNames() {
  // The entries are views into the string literal, which lives as long as the program, so no name
  // is copied.
  std::array<std::string_view, 256> names{};
  std::string_view rest = kSpeciesList;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a line break is still read: `line` then takes all that is left, and the
    // emptied `rest` ends the loop.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    std::size_t tab = line.find('\t');
    if (line.empty() || line.front() == '#' || tab == std::string_view::npos) continue;
    if (std::optional<Species> number = ParseSpecies(line.substr(0, tab))) {
      names[*number] = line.substr(tab + 1);
    }
  }
  return names;
}

}  // namespace

std::string_view SpeciesName(Species species) {
  static const std::array<std::string_view, 256> names = BuildNames();
  return species < names.size() ? names[species] : std::string_view();
}

std::string SpeciesCalled(Species species) {
  const std::string_view name = SpeciesName(species);
  if (name.empty()) return Fill(Tr("species {1}"), {FormatSpecies(species)});
  return Fill(Tr("{1} ({2})"), {name, FormatSpecies(species)});
}

namespace {

// True where the names are alike in small letters and without spaces:
// compared a letter at a time, since every load compares each name.
bool SameFolded(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  for (;;) {
    while (i < a.size() && a[i] == ' ') ++i;
    while (j < b.size() && b[j] == ' ') ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (AsciiLower(a[i]) != AsciiLower(b[j])) return false;
    ++i;
    ++j;
  }
}

}  // namespace

std::string PersonName(std::string_view capitals, std::string_view english) {
  if (!english.empty() && SameFolded(capitals, english)) return std::string(english);
  // Written in both cases already, as a hack may: as it stands.
  if (std::any_of(capitals.begin(), capitals.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
    return std::string(capitals);
  }
  // The abbreviations the games write in capitals stay so: "HP Up", "GS Ball",
  // "PV+" (HP in French), "KP-Plus" (German), "PS Max" (Spanish, Italian).
  constexpr std::string_view kAbbreviations[] = {"HP", "PP", "GS", "TM", "HM",
                                                 "PV", "KP", "AP", "PS"};
  std::string name;
  bool word_start = true;
  for (std::size_t at = 0; at < capitals.size(); ++at) {
    const char c = capitals[at];
    if (word_start) {
      const std::string_view rest = capitals.substr(at);
      const std::string_view word =
          rest.substr(0, std::find_if(rest.begin(), rest.end(), [](char letter) {
                           return letter < 'A' || letter > 'Z';
                         }) - rest.begin());
      if (std::find(std::begin(kAbbreviations), std::end(kAbbreviations), word) !=
          std::end(kAbbreviations)) {
        name += word;
        at += word.size() - 1;
        word_start = false;
        continue;
      }
      name += c;
    } else if (const unsigned next =
                   at + 1 < capitals.size() ? static_cast<unsigned char>(capitals[at + 1]) : 0;
               c == '\xC3' && next >= 0x80 && next <= 0x9E && next != 0x97) {
      // A capital with an accent, À to Þ but ×, in UTF-8: its small letter.
      name += c;
      name += static_cast<char>(next + 0x20);
      ++at;
      continue;
    } else {
      name += AsciiLower(c);
    }
    // Bytes of ♂ and ♀ start no word; ASCII letters and digits go on one.
    word_start = c == ' ' || c == '-' || c == '.';
  }
  return name;
}

SpeciesNames::SpeciesNames(const std::vector<std::string>& image_names, const std::string& egg,
                           bool other_script, const SpeciesNumbers& numbers)
    : other_script_(other_script), numbers_(numbers) {
  // The list starts at species 1, so entry 0 goes to number 1. Names beyond `numbers.most` are
  // ignored.
  for (std::size_t i = 0; i < image_names.size() && i < numbers.most; ++i) {
    const auto species = static_cast<Species>(i + 1);
    // Capitals are Latin letters' alone: other scripts' names as they stand.
    names_[species] = other_script ? image_names[i] : PersonName(image_names[i], English(species));
  }
  // Set after the loop, so it replaces whatever the list held at the egg's number; an empty `egg`
  // brings back the English name.
  names_[numbers.egg] = egg;
  // Zero means that there is no unused number.
  if (numbers.unused != 0) names_[numbers.unused].clear();
  from_image_ = !image_names.empty();
}

std::string_view SpeciesNames::English(Species species) const {
  // Tested before the range below, which would leave an egg numbered past kSpeciesCount without a
  // name. The image's own egg number is mapped to kEgg, where the built-in list has it.
  if (species == numbers_.egg) return SpeciesName(kEgg);
  // Past Crystal's species, Polished Crystal numbers its own.
  if (numbers_.most > 0xFF && species > kSpeciesCount) return {};
  return SpeciesName(species);
}

// The view may point into this object, so it must not outlive it. The size is checked before the
// array is indexed.
std::string_view SpeciesNames::Name(Species species) const {
  if (species >= names_.size() || !numbers_.Takes(species)) return {};
  return names_[species].empty() ? English(species) : std::string_view(names_[species]);
}

std::string SpeciesNames::Shown(Species species) const {
  const std::string_view name = Name(species);
  const std::string_view english = English(species);
  // The English beside a kana name is for readers of other languages.
  if (!other_script_ || name == english || english.empty() || Language() == "ja") {
    return std::string(name);
  }
  return std::string(name) + " / " + std::string(english);
}

bool SpeciesNames::Unnamed(Species species) const {
  return Name(species).empty() && numbers_.IsCreature(species);
}

std::string SpeciesNames::Note(Species species) const {
  if (!Name(species).empty()) return Shown(species);
  return Unnamed(species) ? Tr("name not known") : Tr("not a species");
}

}  // namespace tavirn
