#include "edit/field_check.h"

#include <optional>
#include <string>

#include "edit/item_lookup.h"
#include "edit/name_match.h"
#include "edit/species_lookup.h"
#include "image/message_words.h"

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

// Why a species number the slot takes names no creature the game can hand
// over, or empty where it names one or the egg.
std::string NoCreatureRefusal(Species species, const SpeciesNumbers& numbers) {
  if (numbers.IsCreature(species) || species == numbers.egg) return "";
  const std::string choose = ". Choose a species from 1 to " +
                             FormatSpecies(numbers.last_creature) + ", or " +
                             FormatSpecies(numbers.egg) + " for an egg";
  if (species == 0xFF && numbers.most == 0xFF) {
    return "FF ends the party's list of species in the game, so a creature of that number "
           "would break the party" +
           choose;
  }
  return FormatSpecies(species) +
         " names no creature in this image, so the game would hand over a glitch" + choose;
}

Wording LevelMistake(std::size_t slot, std::string_view text) {
  return FieldLead(slot, "level", text) + ": type a whole number from 0 to 255";
}

// The held item `text` stands for, or its error.
// `kept` is the item the image holds there, which is never refused.
std::optional<std::uint8_t> CheckItem(std::size_t slot, const std::string& text,
                                      const ItemNames& items, std::optional<std::uint8_t> kept,
                                      FieldCheck& check) {
  const FieldRef field{slot, FieldKind::kItem};
  const std::string lead = FieldLead(slot, "held item", text);
  if (Trimmed(text).empty()) {
    check.errors.push_back(
        {field, lead + ": type an item's number, such as AD, its name, or 0 for nothing"});
    return std::nullopt;
  }
  const ItemLookup lookup = LookUpItem(text, items);
  if (!lookup.item) {
    check.errors.push_back({field, lead + ": " + ItemLookupMistake(text, lookup, items)});
    return std::nullopt;
  }
  if (lookup.item == kept) return lookup.item;
  if (const std::string refusal = ItemRefusal(*lookup.item, items); !refusal.empty()) {
    check.errors.push_back({field, lead + ": " + refusal});
    return std::nullopt;
  }
  return lookup.item;
}

}  // namespace

std::string FieldName(const FieldRef& field) {
  const std::string caption = SlotCaption(field.slot);
  switch (field.kind) {
    case FieldKind::kSpecies:
      return caption + " species (hexadecimal)";
    case FieldKind::kLevel:
      return caption + " level";
    case FieldKind::kItem:
      return caption + " held item";
  }
  return caption;
}

std::string NoPictureName(std::size_t slot) { return SlotCaption(slot) + ": no picture"; }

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

FieldCheck CheckFields(const StarterTexts& texts, const SpeciesNumbers& numbers,
                       const ItemNames& items, const HeldSlots* held) {
  FieldCheck check;
  check.texts = texts;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const SlotTexts& slot = texts.slots[i];
    const std::optional<Species> species = ParseSpecies(slot.species, numbers);
    const bool kept = held != nullptr && species == (*held)[i].species;
    if (const std::string refusal = species && !kept ? NoCreatureRefusal(*species, numbers) : "";
        !refusal.empty()) {
      check.errors.push_back(
          {{i, FieldKind::kSpecies}, FieldLead(i, "species", slot.species) + ": " + refusal});
    } else if (species) {
      check.slots[i].species = *species;
    } else {
      check.errors.push_back({{i, FieldKind::kSpecies}, SpeciesMistake(i, slot.species, numbers)});
    }
    if (std::optional<std::uint8_t> level = ParseLevel(slot.level)) {
      check.slots[i].level = *level;
    } else {
      check.errors.push_back({{i, FieldKind::kLevel}, LevelMistake(i, slot.level)});
    }
    if (slot.item) {
      check.slots[i].item =
          CheckItem(i, *slot.item, items, held ? (*held)[i].item : std::nullopt, check);
      if (check.slots[i].item) check.texts.slots[i].item = FormatItem(*check.slots[i].item);
    }
  }
  return check;
}

FieldCheck CheckTypedFields(const StarterTexts& typed, const SpeciesNames& names,
                            const ItemNames& items, const HeldSlots* held) {
  StarterTexts texts = typed;
  for (SlotTexts& slot : texts.slots) {
    const SpeciesLookup lookup = LookUpSpecies(slot.species, names);
    if (!lookup.text.empty()) slot.species = lookup.text;
  }
  FieldCheck check = CheckFields(texts, names.numbers(), items, held);
  // A species the page takes in more forms than the window is refused in
  // the words of the look-up that could not take it.
  for (FieldError& error : check.errors) {
    const std::string& text = typed.slots[error.field.slot].species;
    if (error.field.kind != FieldKind::kSpecies || text.empty()) continue;
    if (ParseSpecies(texts.slots[error.field.slot].species, names.numbers())) continue;
    error.words = SlotCaption(error.field.slot) +
                  " species: " + SpeciesLookupMistake(text, LookUpSpecies(text, names), names);
  }
  return check;
}

}  // namespace tavirn
