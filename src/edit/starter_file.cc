#include "edit/starter_file.h"

#include <optional>
#include <vector>

#include "edit/image_summary.h"
#include "edit/species_lookup.h"
#include "game/facts/species.h"
#include "image/starter_error.h"
#include "image/wording.h"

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

}  // namespace

StarterTexts ReadStarterTexts(const StarterPlaces& places) {
  StarterTexts texts;
  if (!places.changeable()) return texts;  // Nothing there is the starters.
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    texts.slots[i].species = FormatSpecies(places.HeldSpecies(places.SpeciesOffset(i)));
    texts.slots[i].level = FormatLevel(places.HeldByte(places.LevelOffset(i)));
  }
  return texts;
}

StarterTexts LoadStarters(const std::string& path) { return InspectImage(path).starters; }

std::array<StarterSlot, kSlotCount> ParseStarterTexts(const StarterTexts& texts,
                                                      const SpeciesNumbers& numbers) {
  std::array<StarterSlot, kSlotCount> slots{};
  std::vector<FieldRef> bad;
  Wording message("");
  auto complain = [&](FieldRef field, const Wording& line) {
    bad.push_back(field);
    if (!message.empty()) message += "\n";
    message += line;
  };
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    const SlotTexts& slot = texts.slots[i];
    if (std::optional<Species> species = ParseSpecies(slot.species, numbers)) {
      slots[i].species = *species;
    } else {
      const std::string range = SpeciesRange(numbers);
      complain({i, FieldKind::kSpecies},
               FieldLead(i, "species", slot.species) +
                   ForAudience(": type a hexadecimal number from " + range +
                                   " in capital letters, such as " +
                                   SpeciesExample(slot.species, numbers),
                               ": give a hexadecimal number from " + range + " (" +
                                   std::string(kSpeciesNumberForms) + ") or a species' name"));
    }
    if (std::optional<std::uint8_t> level = ParseLevel(slot.level)) {
      slots[i].level = *level;
    } else {
      complain({i, FieldKind::kLevel},
               FieldLead(i, "level", slot.level) + ": type a whole number from 0 to 255");
    }
  }
  if (!bad.empty()) throw StarterError(message, std::move(bad));
  return slots;
}

namespace {

// Patches `image` with the plan that `plan` makes from it, then syncs.
template <typename Plan>
std::size_t PatchImage(const std::string& path, const StarterTexts& texts,
                       const SpeciesNumbers& numbers, Plan plan) {
  // Nothing is opened until every text has converted, so a refused save
  // leaves the file exactly as it was.
  const std::array<StarterSlot, kSlotCount> slots = ParseStarterTexts(texts, numbers);
  ImageFile image(path, ImageFile::Mode::kPatch);
  const std::vector<ByteWrite> writes = plan(image, slots);
  if (writes.empty()) {
    // Every byte holds its value already: the file, and its time, stay.
    image.Close();
    return 0;
  }
  try {
    for (const ByteWrite& write : writes) image.WriteByte(write.offset, write.value);
    image.SyncAndClose();
  } catch (const StarterError& e) {
    std::size_t n = image.bytes_written();
    if (n == 0) throw;  // The file is still as it was; the reason says it all.
    // Otherwise say plainly that the file is no longer as it was.
    throw StarterError(e.message() + " The save stopped partway, after " + std::to_string(n) +
                       (n == 1 ? " byte" : " bytes") +
                       ", so the file may hold some of the new values: save again once "
                       "the problem is solved, or restore your backup copy.");
  }
  return image.bytes_written();
}

}  // namespace

std::size_t SaveStarters(const std::string& path, const StarterTexts& texts,
                         const StarterPlaces& places, const SaveOptions& options) {
  CheckChangeable(path, places);
  return PatchImage(path, texts, places.numbers(), [&](const ImageFile& image, const auto& slots) {
    return PlanSave(image, places, slots, options);
  });
}

std::size_t SaveStarters(const std::string& path, const StarterTexts& texts,
                         const SaveOptions& options) {
  // Texts that no engine takes are refused before the file is opened, in
  // the words of the engines whose species are bytes; then the image's
  // own numbers count.
  try {
    ParseStarterTexts(texts, kByteSpecies);
  } catch (const StarterError&) {
    bool polished_takes = true;
    try {
      ParseStarterTexts(texts, kPolishedSpecies);
    } catch (const StarterError&) {
      polished_takes = false;
    }
    if (!polished_takes) throw;
  }
  return PatchImage(path, texts, kPolishedSpecies, [&](const ImageFile& image, const auto&) {
    const StarterPlaces places = FindStarters(image);
    return PlanSave(image, places, ParseStarterTexts(texts, places.numbers()), options);
  });
}

}  // namespace tavirn
