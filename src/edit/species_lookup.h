// A species as a person names it in the window, on the command line or in
// the browser:
// its number in hexadecimal, in either case, with or without leading zeros,
// "0x" or "$" before it; or its name in the image's language or in English,
// whatever the case, accents, blanks and marks.

#ifndef TAVIRN_EDIT_SPECIES_LOOKUP_H_
#define TAVIRN_EDIT_SPECIES_LOOKUP_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "edit/species_names.h"

namespace tavirn {

// What a species field that takes these forms says of a text it cannot
// take, in a few words beside the field: "1 to FF, or a name".
std::string SpeciesTextHint(const SpeciesNumbers& numbers);

struct SpeciesLookup {
  // The species text to save, as the window's fields hold it ("9B"); empty
  // when the text is a number the image does not take, or names no
  // species or several.
  std::string text;
  // A number was typed, but none the image takes.
  bool bad_number = false;
  // When the name fits several species (`several`), those; when it fits
  // none, the closest names. Species numbers, best first.
  std::vector<Species> candidates;
  bool several = false;
};

// Looks `typed` up. Blanks around it are ignored. A text of hexadecimal
// digits, with "0x", "0X" or "$" before them or not, is a number. Any other
// is a name, compared against both `names` and the English names without
// regard to case, accents, blanks and the marks . - ' and ’; a name that
// fits none with ♂ and ♀ but fits without them ("nidoran") fits all those.
SpeciesLookup LookUpSpecies(std::string_view typed, const SpeciesNames& names);

// Why `typed` was not taken, as a sentence: the forms a number may take,
// the species a name fits, or the closest names.
std::string SpeciesLookupMistake(std::string_view typed, const SpeciesLookup& lookup,
                                 const SpeciesNames& names);

struct SpeciesNote {
  enum class Kind { kEmpty, kName, kNotASpecies, kInvalid };
  Kind kind;
  std::string text;                // What the field shows beside it; empty for kEmpty.
  std::optional<Species> species;  // The number `text` names; none for kEmpty and kInvalid.
};

// What a species field holding `typed` shows beside it, every front end
// alike, the text taken as LookUpSpecies takes it: the species' name,
// "not a species" for a number a save takes but the game has no creature
// for, or, for a text no save takes, what to type (SpeciesTextHint).
// Blanks alone show nothing.
SpeciesNote DescribeSpeciesText(std::string_view typed, const SpeciesNames& names = {});

// "Pikachu (19), Pichu (AC) and Raichu (1A)", in `names`' language, with
// the English name after a slash where it differs: "Feurigel / Cyndaquil (9B)".
std::string ListSpecies(const std::vector<Species>& species, const SpeciesNames& names);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SPECIES_LOOKUP_H_
