// The English names of the species numbers, and the short note the window
// shows under each slot's species field.

#ifndef TAVIRN_EDIT_SPECIES_NAMES_H_
#define TAVIRN_EDIT_SPECIES_NAMES_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace tavirn {

// "Cyndaquil" for 0x9B, "Egg" for 0xFD; empty for numbers that name no
// species (0, FC, FE, FF).
std::string_view SpeciesName(std::uint8_t species);

struct SpeciesNote {
  enum class Kind { kEmpty, kName, kNotASpecies, kInvalid };
  Kind kind;
  std::string text;  // What the window shows; empty for kEmpty.
};

// What a species field's text stands for: a name, "not a species" for a
// number the save accepts but the game has no creature for, or a hint of
// what to type for a text the save would refuse.
SpeciesNote DescribeSpeciesText(std::string_view text);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_SPECIES_NAMES_H_
