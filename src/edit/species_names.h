// The names of the species numbers: the English ones built in, and those an
// image holds in its own language, as a person writes them; and the short
// note the window shows under each slot's species field.

#ifndef TAVIRN_EDIT_SPECIES_NAMES_H_
#define TAVIRN_EDIT_SPECIES_NAMES_H_

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/facts/species.h"

namespace tavirn {

// "Cyndaquil" for 0x9B, "Egg" for 0xFD; empty for numbers that name no
// species (0, FC, FE, FF, and all past a byte).
std::string_view SpeciesName(Species species);

// "Chikorita (98)": the English name and the number, as messages that
// name a species write it; "species FC" for a number without a name.
std::string SpeciesCalled(Species species);

// A name as the game writes it, in capitals ("FEURIGEL", "HO-OH"), as a
// person writes it: a capital at the start of every word and after - or .,
// the rest small ("Feurigel", "Ho-Oh", "M.Mime"). Where it is `english`
// letter for letter, ignoring case and spaces, `english` as it stands, so
// "MR.MIME" gives "Mr. Mime". Accented capitals are made small as the
// others ("SÚPER BALL" gives "Súper Ball"), and the abbreviations the games
// write in capitals stay so ("HP Up", "GS Ball").
std::string PersonName(std::string_view capitals, std::string_view english);

// The names one image gives its species: its own where it holds them (see
// game/names/name_table.h), the English ones otherwise and for the egg.
class SpeciesNames {
 public:
  SpeciesNames() = default;  // The English names.
  // `image_names`, species 1 first, as the game writes them; fewer than
  // the species `numbers` take leave the rest English. `egg`, where the
  // image names it; `other_script` for names not written in Latin letters,
  // such as kana.
  explicit SpeciesNames(const std::vector<std::string>& image_names, const std::string& egg = "",
                        bool other_script = false, const SpeciesNumbers& numbers = kByteSpecies);
  // The English names of the species `numbers` take.
  explicit SpeciesNames(const SpeciesNumbers& numbers) : numbers_(numbers) {}

  // As SpeciesName, in the image's language.
  std::string_view Name(Species species) const;
  // The English name, for the image's numbers: empty for those the
  // built-in names do not cover, Polished Crystal's own species.
  std::string_view English(Species species) const;
  // The same where a reader of English can read it; else with the English
  // name after a slash: "ヒノアラシ / Cyndaquil".
  std::string Shown(Species species) const;
  bool from_image() const { return from_image_; }
  // The species numbers the image takes.
  const SpeciesNumbers& numbers() const { return numbers_; }
  // What a person is shown for `species`: its name (Shown), "not a
  // species", or, for one of a hack's own (Polished Crystal's, or one a
  // hack adds) whose name the image does not give in letters Tavirn
  // reads, that its name is not known.
  std::string Note(Species species) const;
  // True for a creature of the image's whose name is not known.
  bool Unnamed(Species species) const;

 private:
  std::array<std::string, kPolishedSpecies.most + 1> names_{};  // Empty: the English name.
  bool from_image_ = false;
  bool other_script_ = false;
  SpeciesNumbers numbers_ = kByteSpecies;
};

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SPECIES_NAMES_H_
