/*
 * Walks the numbers upward, so both lists come out in rising order with unnamed numbers left out;
 * each suggestion holds its own copies of the strings.
 */
#include "edit/suggestions.h"

#include "edit/field_text.h"

namespace tavirn {

std::vector<Suggestion> SpeciesSuggestions(const SpeciesNames& names) {
  std::vector<Suggestion> suggestions;
  for (Species species = 1; species <= names.numbers().most; ++species) {
    const std::string_view own = names.Name(species);
    if (own.empty()) continue;
    suggestions.push_back(
        {FormatSpecies(species), std::string(own), std::string(names.English(species))});
  }
  return suggestions;
}

std::vector<Suggestion> ItemSuggestions(const ItemNames& items) {
  std::vector<Suggestion> suggestions;
  // The counter is an int because a std::uint8_t would wrap from 0xFF to 0 and the loop would not
  // end.
  for (int item = 1; item <= 0xFF; ++item) {
    const auto number = static_cast<std::uint8_t>(item);
    const std::string own = items.Name(number);
    if (own.empty() || !items.held().MayHold(number)) continue;
    suggestions.push_back({FormatItem(number), own, items.English(number)});
  }
  return suggestions;
}

}  // namespace tavirn
