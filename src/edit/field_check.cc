#include "edit/field_check.h"

#include <optional>
#include <string>

#include "edit/species_lookup.h"

namespace tavirn {

namespace {

// "Pokémon #1 species "9b"" or "Pokémon #1 species is empty".
std::string FieldLead(std::size_t slot, std::string_view field, std::string_view text) {
  std::string lead = SlotCaption(slot) + " " + std::string(field);
  return text.empty() ? lead + " is empty" : lead + " " + Quoted(text);
}

// An example in the right form; for "9b" the text the user most likely meant.
std::string SpeciesExample(std::string_view text, const SpeciesNumbers& numbers) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return ParseSpecies(upper, numbers) ? upper : "9B";
}

Wording SpeciesMistake(std::size_t slot, std::string_view text, const SpeciesNumbers& numbers) {
  const std::string range = SpeciesRange(numbers);
  return FieldLead(slot, "species", text) +
         ForAudience(": type a hexadecimal number from " + range + " in capital letters, such as " +
                         SpeciesExample(text, numbers),
                     ": give a hexadecimal number from " + range + " (" +
                         std::string(kSpeciesNumberForms) + ") or a species' name");
}

Wording LevelMistake(std::size_t slot, std::string_view text) {
  return FieldLead(slot, "level", text) + ": type a whole number from 0 to 255";
}

}  // namespace

std::vector<FieldRef> FieldCheck::Fields() const {
  std::vector<FieldRef> fields;
  for (const FieldError& error : errors) fields.push_back(error.field);
  return fields;
}

Wording FieldCheck::Lines() const {
  Wording lines("");
  for (const FieldError& error : errors) {
    if (!lines.empty()) lines += "\n";
    lines += error.words;
  }
  return lines;
}

FieldCheck CheckFields(const StarterTexts& texts, const SpeciesNumbers& numbers) {
  FieldCheck check;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const SlotTexts& slot = texts.slots[i];
    if (std::optional<Species> species = ParseSpecies(slot.species, numbers)) {
      check.slots[i].species = *species;
    } else {
      check.errors.push_back({{i, FieldKind::kSpecies}, SpeciesMistake(i, slot.species, numbers)});
    }
    if (std::optional<std::uint8_t> level = ParseLevel(slot.level)) {
      check.slots[i].level = *level;
    } else {
      check.errors.push_back({{i, FieldKind::kLevel}, LevelMistake(i, slot.level)});
    }
  }
  return check;
}

FieldCheck CheckTypedFields(const StarterTexts& typed, const SpeciesNames& names,
                            StarterTexts& texts) {
  texts = typed;
  for (SlotTexts& slot : texts.slots) {
    const SpeciesLookup lookup = LookUpSpecies(slot.species, names);
    if (!lookup.text.empty()) slot.species = lookup.text;
  }
  FieldCheck check = CheckFields(texts, names.numbers());
  // A species the page takes in more forms than the window is refused in
  // the words of the look-up that could not take it.
  for (FieldError& error : check.errors) {
    const std::string& text = typed.slots[error.field.slot].species;
    if (error.field.kind != FieldKind::kSpecies || text.empty()) continue;
    error.words = SlotCaption(error.field.slot) +
                  " species: " + SpeciesLookupMistake(text, LookUpSpecies(text, names), names);
  }
  return check;
}

}  // namespace tavirn
