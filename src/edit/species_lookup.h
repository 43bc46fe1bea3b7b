// A species as a person names it on the command line: its number in
// hexadecimal in either case, or its name in the image's language or in
// English, in any case.

#ifndef TAVIRN_EDIT_SPECIES_LOOKUP_H_
#define TAVIRN_EDIT_SPECIES_LOOKUP_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "edit/species_names.h"

namespace tavirn {

struct SpeciesLookup {
  // The species text to save: a number as typed, in capitals, for the save
  // to judge ("9b" gives "9B", "0" stays "0"), or the number of the one
  // species the name fits. Empty when no species or several fit.
  std::string text;
  // When the name fits several species (`several`), those; when it fits
  // none, the closest names. Species numbers, best first.
  std::vector<std::uint8_t> candidates;
  bool several = false;
};

// Looks `typed` up. A text of hexadecimal digits only is a number; any other
// is a name, compared without regard to case, spaces and the marks . - and
// ', against both `names` and the English names.
SpeciesLookup LookUpSpecies(std::string_view typed, const SpeciesNames& names);

// "Pikachu (19), Pichu (AC) and Raichu (1A)", in `names`' language, with
// the English name after a slash where it differs: "Feurigel / Cyndaquil (9B)".
std::string ListSpecies(const std::vector<std::uint8_t>& species, const SpeciesNames& names);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SPECIES_LOOKUP_H_
