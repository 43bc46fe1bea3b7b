// The fields of a save as the user typed them, checked: the values of each
// slot, or what is wrong with each field, as data that every front end
// shows its own way (the window moves to the field, the page marks it, the
// command line names the slot).

#ifndef TAVIRN_EDIT_FIELD_CHECK_H_
#define TAVIRN_EDIT_FIELD_CHECK_H_

#include <array>
#include <cstddef>
#include <vector>

#include "edit/field_text.h"
#include "edit/image_item_names.h"
#include "edit/species_names.h"
#include "edit/starter_error.h"
#include "game/facts/slots.h"
#include "game/facts/species.h"
#include "words/wording.h"

namespace tavirn {

enum class FieldKind { kSpecies, kLevel, kItem };

// A field: slot index 0..2 in SlotTable order, and which of its fields.
struct FieldRef {
  std::size_t slot;
  FieldKind kind;

  bool operator==(const FieldRef&) const = default;
};

// The field as a screen reader names it, the frame's caption not being
// read with it: "Pokémon #1 species (hexadecimal)", "Pokémon #2 level",
// "Pokémon #3 held item".
std::string FieldName(const FieldRef& field);

// A slot's picture box while it shows nothing: "Pokémon #1: no picture".
std::string NoPictureName(std::size_t slot);

// What is wrong with one field, as a line that names it: "Pokémon #1
// species "9b": type a hexadecimal number ...".
struct FieldError {
  FieldRef field;
  Wording words;
};

struct FieldCheck {
  std::array<StarterSlot, kSlotCount> slots{};  // Where every field converts.
  // The texts a save takes: each species and item as its number.
  StarterTexts texts;
  std::vector<FieldError> errors;  // In slot order: species, level, then held item.

  bool ok() const { return errors.empty(); }
  std::vector<FieldRef> Fields() const;
  // Each error's words, one a line.
  Wording Lines() const;
};

// What each slot of an image holds, as its load read it. The game already
// hands these over, so a save that keeps one is never refused for it: only
// the values a person changes are judged.
using HeldSlots = std::array<StarterSlot, kSlotCount>;

// The texts as the window holds them: species exactly as FormatSpecies
// gives the numbers `numbers` take, levels in decimal, held items as
// LookUpItem takes them. A species changed from what `held` says must name
// a creature or the egg, and an item changed must be one a creature may
// hold as `items` says; without `held`, every value is judged.
FieldCheck CheckFields(const StarterTexts& texts, const SpeciesNumbers& numbers,
                       const ItemNames& items = ItemNames(), const HeldSlots* held = nullptr);

// The same for texts typed as the page takes them: a species as a number
// in any of its forms or a name (LookUpSpecies), refused in the look-up's
// own words.
FieldCheck CheckTypedFields(const StarterTexts& typed, const SpeciesNames& names,
                            const ItemNames& items, const HeldSlots* held = nullptr);

// A save refused for its fields, with the check that refused it.
class FieldsRefused : public StarterError {
 public:
  explicit FieldsRefused(FieldCheck check)
      : StarterError(check.Lines()), check_(std::move(check)) {}
  const FieldCheck& check() const { return check_; }
  std::vector<FieldRef> fields() const { return check_.Fields(); }

 private:
  FieldCheck check_;
};

}  // namespace tavirn

#endif  // TAVIRN_EDIT_FIELD_CHECK_H_
