/*
 * Turns the texts typed for each slot into numbers, or into a message for each field at fault.
 * CheckFields goes through all slots before it returns, so the mistakes are told together; a
 * number in the result's `slots` counts only if its field has no error. CheckTypedFields first
 * rewrites species the look-up knows into the form CheckFields reads, and afterwards rewords
 * species errors. Where `held` is given, a species or item the slot already has is let through
 * even if it would be refused as a new choice.
 */
#include "edit/field_check.h"

#include <optional>
#include <string>

#include "edit/item_lookup.h"
#include "edit/name_match.h"
#include "edit/species_lookup.h"
#include "image/message_words.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// "Pokémon #1 species "9b"" or "Pokémon #1 species is empty".
std::string FieldLead(std::size_t slot, FieldKind field, std::string_view text) {
  // Emptiness is judged on the raw text, so a text of blanks is quoted, not called empty. The held
  // item leaves the switch and is worded by the return below it.
  const std::string caption = SlotCaption(slot);
  switch (field) {
    case FieldKind::kSpecies:
      return text.empty() ? Fill(Tr("{1} species is empty"), {caption})
                          : Fill(Tr("{1} species {2}"), {caption, Quoted(text)});
    case FieldKind::kLevel:
      return text.empty() ? Fill(Tr("{1} level is empty"), {caption})
                          : Fill(Tr("{1} level {2}"), {caption, Quoted(text)});
    case FieldKind::kItem:
      break;
  }
  return text.empty() ? Fill(Tr("{1} held item is empty"), {caption})
                      : Fill(Tr("{1} held item {2}"), {caption, Quoted(text)});
}

// A field's lead and what is wrong with it: "Pokémon #1 level "300": type
// a whole number from 0 to 255".
std::string Faulted(const std::string& lead, const std::string& reason) {
  return Fill(Tr("{1}: {2}"), {lead, reason});
}

// An example in the right form; for "9b" the text the user most likely meant.
std::string SpeciesExample(std::string_view text, const SpeciesNumbers& numbers) {
  // Only a to f are raised, and ParseSpecies decides: 9b gives 9B, while a text it still refuses
  // gives the fixed example.
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return ParseSpecies(upper, numbers) ? upper : "9B";
}

// An `unused` of 0 means the range has no gap; otherwise the message names the number left out, as
// in the help's 1 to 123 but 100. The window asks for capital letters, while the command line also
// takes other forms and names, hence two wordings.
Wording SpeciesMistake(std::size_t slot, std::string_view text, const SpeciesNumbers& numbers) {
  const std::string lead = FieldLead(slot, FieldKind::kSpecies, text);
  const std::string most = FormatSpecies(numbers.most);
  const std::string unused = FormatSpecies(numbers.unused);
  const std::string example = SpeciesExample(text, numbers);
  const std::string window =
      numbers.unused == 0
          ? Fill(Tr("type a hexadecimal number from 1 to {1} in capital letters, such as {2}"),
                 {most, example})
          : Fill(Tr("type a hexadecimal number from 1 to {1} but {2} in capital letters, such "
                    "as {3}"),
                 {most, unused, example});
  const std::string command_line =
      numbers.unused == 0
          ? Fill(Tr("give a hexadecimal number from 1 to {1} ({2}) or a species' name"),
                 {most, NumberForms("9B")})
          : Fill(Tr("give a hexadecimal number from 1 to {1} but {2} ({3}) or a species' name"),
                 {most, unused, NumberForms("9B")});
  return ForAudience(Faulted(lead, window), Faulted(lead, command_line));
}

// Why a species number the slot takes names no creature the game can hand
// over, or empty where it names one or the egg.
std::string NoCreatureRefusal(Species species, const SpeciesNumbers& numbers) {
  if (numbers.IsCreature(species) || species == numbers.egg) return "";
  const std::string last = FormatSpecies(numbers.last_creature);
  const std::string egg = FormatSpecies(numbers.egg);
  // This reason fits only where the numbers end at FF. Where `most` is larger, an FF that names no
  // creature gets the general wording below.
  if (species == 0xFF && numbers.most == 0xFF) {
    return Fill(Tr("FF ends the party's list of species in the game, so a creature of that "
                   "number would break the party. Choose a species from 1 to {1}, or {2} for an "
                   "egg"),
                {last, egg});
  }
  return Fill(Tr("{1} names no creature in this image, so the game would hand over a glitch. "
                 "Choose a species from 1 to {2}, or {3} for an egg"),
              {FormatSpecies(species), last, egg});
}

Wording LevelMistake(std::size_t slot, std::string_view text) {
  return Faulted(FieldLead(slot, FieldKind::kLevel, text), Tr("type a whole number from 0 to 255"));
}

// The held item `text` stands for, or its error.
// `kept` is the item the image holds there, which is never refused.
std::optional<std::uint8_t> CheckItem(std::size_t slot, const std::string& text,
                                      const ItemNames& items, std::optional<std::uint8_t> kept,
                                      FieldCheck& check) {
  const FieldRef field{slot, FieldKind::kItem};
  const std::string lead = FieldLead(slot, FieldKind::kItem, text);
  if (Trimmed(text).empty()) {
    check.errors.push_back(
        {field,
         Faulted(lead, Tr("type an item's number, such as AD, its name, or 0 for nothing"))});
    return std::nullopt;
  }
  const ItemLookup lookup = LookUpItem(text, items);
  if (!lookup.item) {
    check.errors.push_back({field, Faulted(lead, ItemLookupMistake(text, lookup, items))});
    return std::nullopt;
  }
  // This has to come before ItemRefusal: a slot that already holds, say, a key item then passes
  // with it unchanged. An empty `kept` equals no item found, so every item is judged.
  if (lookup.item == kept) return lookup.item;
  if (const std::string refusal = ItemRefusal(*lookup.item, items); !refusal.empty()) {
    check.errors.push_back({field, Faulted(lead, refusal)});
    return std::nullopt;
  }
  return lookup.item;
}

}  // namespace

std::string FieldName(const FieldRef& field) {
  const std::string caption = SlotCaption(field.slot);
  switch (field.kind) {
    case FieldKind::kSpecies:
      return Fill(Tr("{1} species (hexadecimal)"), {caption});
    case FieldKind::kLevel:
      return Fill(Tr("{1} level"), {caption});
    case FieldKind::kItem:
      return Fill(Tr("{1} held item"), {caption});
  }
  return caption;
}

std::string NoPictureName(std::size_t slot) {
  return Fill(Tr("{1}: no picture"), {SlotCaption(slot)});
}

// Follows the order of `errors`: slot by slot, and within a slot species, level, item. CheckFields
// adds at most one error for a field, so none comes twice.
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
    // A kept species skips the refusal, so an odd number already in the image does not stop a
    // change elsewhere. The branches are, in turn, a number that names no creature, a usable
    // number, and a text that does not parse.
    if (const std::string refusal = species && !kept ? NoCreatureRefusal(*species, numbers) : "";
        !refusal.empty()) {
      check.errors.push_back({{i, FieldKind::kSpecies},
                              Faulted(FieldLead(i, FieldKind::kSpecies, slot.species), refusal)});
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
    // An item not given is no mistake and is not checked.
    if (slot.item) {
      check.slots[i].item =
          CheckItem(i, *slot.item, items, held ? (*held)[i].item : std::nullopt, check);
      // An accepted item's text is replaced by the form FormatItem gives, so the result's `texts`
      // may differ from those passed in; a refused one stays as typed.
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
    // If the look-up gives no text, the typed one stays and CheckFields judges it.
    if (!lookup.text.empty()) slot.species = lookup.text;
  }
  FieldCheck check = CheckFields(texts, names.numbers(), items, held);
  // A species the page takes in more forms than the window is refused in
  // the words of the look-up that could not take it.
  for (FieldError& error : check.errors) {
    // The new message is about what was typed, not the text it may have been rewritten to.
    const std::string& text = typed.slots[error.field.slot].species;
    // An empty species keeps the wording of CheckFields.
    if (error.field.kind != FieldKind::kSpecies || text.empty()) continue;
    // A text that parses was refused for naming no creature, and the error already says so.
    if (ParseSpecies(texts.slots[error.field.slot].species, names.numbers())) continue;
    error.words = Fill(Tr("{1} species: {2}"),
                       {SlotCaption(error.field.slot),
                        SpeciesLookupMistake(text, LookUpSpecies(text, names), names)});
  }
  return check;
}

}  // namespace tavirn
