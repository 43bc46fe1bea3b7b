// The names a field suggests as the user types, the same in the window and
// the page: each species or item the image has a name for, its number,
// its name in the image's language and in English.

#ifndef TAVIRN_EDIT_SUGGESTIONS_H_
#define TAVIRN_EDIT_SUGGESTIONS_H_

#include <string>
#include <vector>

#include "edit/image_item_names.h"
#include "edit/species_names.h"

namespace tavirn {

struct Suggestion {
  std::string number;   // As the field holds it: "9B".
  std::string own;      // "Feurigel".
  std::string english;  // "Cyndaquil"; the same as `own` in an English image.
};

// Every species the image names.
std::vector<Suggestion> SpeciesSuggestions(const SpeciesNames& names);

// Every item a starter may hold, but nothing: a name for each.
std::vector<Suggestion> ItemSuggestions(const ItemNames& items);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SUGGESTIONS_H_
