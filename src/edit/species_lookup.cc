/*
 * Turns what a person typed into a species, and explains the text when it cannot. LookUpSpecies
 * does the work: it tries the text as a number, then as a name with gender signs, then without
 * them, and at last gathers the closest names. SpeciesLookupMistake turns a failed lookup into a
 * sentence, and DescribeSpeciesText turns any text into the short note beside a field. Both rest
 * on the rule that a non-empty `text` in the lookup means success.
 */
#include "edit/species_lookup.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

#include "edit/field_text.h"
#include "edit/name_match.h"
#include "edit/starter_error.h"
#include "game/facts/species.h"
#include "image/message_words.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// Every species that `key`, made with or without genders, fits.
std::vector<Species> Fitting(const std::string& key, bool genders, const SpeciesNames& names) {
  // Goes through the numbers in rising order and adds a species once even if both its names fit.
  // Empty names are passed over, so a number without a name fits no key.
  std::vector<Species> fitting;
  for (Species species = 1; species <= names.numbers().most; ++species) {
    const std::string_view own = names.Name(species);
    const std::string_view english = names.English(species);
    if ((!own.empty() && NameKey(own, genders) == key) ||
        (!english.empty() && NameKey(english, genders) == key)) {
      fitting.push_back(species);
    }
  }
  return fitting;
}

constexpr std::size_t kClosestShown = 3;

}  // namespace

std::string SpeciesTextHint(const SpeciesNumbers& numbers) {
  // As short as the held item's, to fit beside the field in every language.
  if (numbers.unused == 0) {
    return Fill(Tr("{1} to {2}, or a name"), {FormatSpecies(1), FormatSpecies(numbers.most)});
  }
  return Fill(Tr("{1} to {2} but {3}, or a name"),
              {FormatSpecies(1), FormatSpecies(numbers.most), FormatSpecies(numbers.unused)});
}

SpeciesLookup LookUpSpecies(std::string_view typed, const SpeciesNames& names) {
  SpeciesLookup lookup;
  const std::string_view whole = Trimmed(typed);
  // Numbers come first and end the lookup either way: a word made of hexadecimal digits alone,
  // such as "DEAD", is never tried as a name, even when the image does not take that number.
  if (const std::string number = NumberText(whole); !number.empty()) {
    if (std::optional<Species> species = ParseSpecies(number, names.numbers())) {
      // Written out again from the parsed number, so that "$9b" and "9B" leave the same text.
      lookup.text = FormatSpecies(*species);
    } else {
      lookup.bad_number = true;
    }
    return lookup;
  }
  const std::string_view text = AsLongAsAName(whole);
  // With ♂ and ♀ first, so that "Nidoran♀" names one species; then
  // without, so that "nidoran" names both.
  for (bool genders : {true, false}) {
    // The typed key and the names' keys must be made with the same `genders`, or they could not be
    // compared. "nidoran" fits nothing in the first pass and both species in the second, which
    // sets `several` below.
    lookup.candidates = Fitting(NameKey(text, genders), genders, names);
    if (!lookup.candidates.empty()) break;
  }
  if (lookup.candidates.size() == 1) {
    lookup.text = FormatSpecies(lookup.candidates.front());
    // Candidates are kept only for a lookup that failed; a single fit is told by `text` alone.
    lookup.candidates.clear();
    return lookup;
  }
  lookup.several = !lookup.candidates.empty();
  if (lookup.several) return lookup;
  // No name fits, so every number is offered to Closest with both its names, and at most three
  // come back. `several` stays false, which tells these guesses from real fits.
  std::vector<Species> numbers;
  for (Species species = 1; species <= names.numbers().most; ++species) numbers.push_back(species);
  lookup.candidates = Closest(
      NameKey(text, true), numbers,
      [&](Species species) { return std::pair(names.Name(species), names.English(species)); },
      kClosestShown);
  return lookup;
}

// Meant for a lookup whose `text` is empty, made from the same `typed`. One that succeeded would
// fall through to the last sentence with no names to list.
std::string SpeciesLookupMistake(std::string_view typed, const SpeciesLookup& lookup,
                                 const SpeciesNames& names) {
  const std::string quoted = Quoted(Trimmed(typed));
  if (lookup.bad_number) {
    const SpeciesNumbers& numbers = names.numbers();
    const std::string most = FormatSpecies(numbers.most);
    return numbers.unused == 0
               ? Fill(Tr("{1} is no species number: give a hexadecimal number from 1 to {2}, in "
                         "either case and with or without leading zeros, 0x or $ before it "
                         "({3}), or the species' name."),
                      {quoted, most, NumberForms("9B")})
               : Fill(Tr("{1} is no species number: give a hexadecimal number from 1 to {2} but "
                         "{3}, in either case and with or without leading zeros, 0x or $ before "
                         "it ({4}), or the species' name."),
                      {quoted, most, FormatSpecies(numbers.unused), NumberForms("9B")});
  }
  // Set only when there are candidates, so front() below has an element to give.
  if (lookup.several) {
    return Fill(
        Tr("{1} names more than one species: {2}. Give its number instead, such as {3}."),
        {quoted, ListSpecies(lookup.candidates, names), FormatSpecies(lookup.candidates.front())});
  }
  return Fill(Tr("no species is called {1}. The closest names are {2}; or give the number, such "
                 "as 9B."),
              {quoted, ListSpecies(lookup.candidates, names)});
}

std::string ListSpecies(const std::vector<Species>& species, const SpeciesNames& names) {
  std::vector<std::string> shown;
  for (Species number : species) {
    const std::string_view own = names.Name(number);
    const std::string_view english = names.English(number);
    // Name falls back to the English name when the image has none of its own; the two are then
    // equal, and no slash is added.
    std::string one(own);
    if (!english.empty() && english != own) one += " / " + std::string(english);
    shown.push_back(Fill(Tr("{1} ({2})"), {one, FormatSpecies(number)}));
  }
  return Listed(shown);
}

SpeciesNote DescribeSpeciesText(std::string_view typed, const SpeciesNames& names) {
  if (Trimmed(typed).empty()) return {SpeciesNote::Kind::kEmpty, "", std::nullopt};
  const SpeciesLookup lookup = LookUpSpecies(typed, names);
  // A lookup that failed leaves `text` empty, which parses to no species, so a bad number, an
  // unknown name and a name that fits several all end as kInvalid with the same hint.
  const std::optional<Species> species = ParseSpecies(lookup.text, names.numbers());
  if (!species)
    return {SpeciesNote::Kind::kInvalid, SpeciesTextHint(names.numbers()), std::nullopt};
  // No name can mean two things: a creature whose name is not known, which still counts as kName,
  // or a number that stands for no creature. Both keep the number in the note, since a save takes
  // it.
  if (names.Name(*species).empty()) {
    return {names.Unnamed(*species) ? SpeciesNote::Kind::kName : SpeciesNote::Kind::kNotASpecies,
            names.Note(*species), species};
  }
  return {SpeciesNote::Kind::kName, names.Shown(*species), species};
}

}  // namespace tavirn
