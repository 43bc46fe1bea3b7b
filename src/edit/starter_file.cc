/*
 * Turns the starter bytes a load kept into texts and values, turns typed texts back into values,
 * and patches values into a file. The reading functions use what StarterPlaces holds and open no
 * file, so they show the image as it was at load time. SaveSlots opens the file, plans against it
 * as it is now, and only then writes. Index i means the same starter in texts, held values and
 * slots.
 */
#include "edit/starter_file.h"

#include <optional>
#include <vector>

#include "edit/field_check.h"
#include "edit/image_summary.h"
#include "edit/species_lookup.h"
#include "edit/starter_error.h"
#include "game/facts/species.h"
#include "words/catalog.h"
#include "words/decimal.h"
#include "words/wording.h"

namespace tavirn {

StarterTexts ReadStarterTexts(const StarterPlaces& places) {
  StarterTexts texts;
  if (!places.changeable()) return texts;  // Nothing there is the starters.
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    texts.slots[i].species = FormatSpecies(places.HeldSpecies(places.SpeciesOffset(i)));
    texts.slots[i].level = FormatLevel(places.HeldByte(places.LevelOffset(i)));
    texts.slots[i].item = FormatItem(places.HeldByte(places.ItemOffset(i)));
  }
  return texts;
}

// Where the places are not changeable the result is all zeros, which look like held values, so
// test changeable() first, as StarterSave does.
HeldSlots HeldSlotsOf(const StarterPlaces& places) {
  HeldSlots held{};
  if (!places.changeable()) return held;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    held[i].species = places.HeldSpecies(places.SpeciesOffset(i));
    held[i].level = places.HeldByte(places.LevelOffset(i));
    held[i].item = places.HeldByte(places.ItemOffset(i));
  }
  return held;
}

// The engine counts only once the starters were found; until then the items are judged as for
// kGoldSilver.
ItemNames ItemsOf(const StarterPlaces& places) {
  return ItemNames(places.held_items, places.found() ? places.engine : Engine::kGoldSilver);
}

std::array<StarterSlot, kSlotCount> ParseStarterTexts(const StarterTexts& texts,
                                                      const SpeciesNumbers& numbers,
                                                      const ItemNames& items,
                                                      const HeldSlots* held) {
  FieldCheck check = CheckFields(texts, numbers, items, held);
  if (!check.ok()) throw FieldsRefused(std::move(check));
  return check.slots;
}

std::size_t SaveSlots(const FilePath& file, const std::array<StarterSlot, kSlotCount>& slots,
                      const StarterPlaces& places, const SaveOptions& options) {
  ImageFile image(file, ImageFile::Mode::kPatch);
  // The plan is complete before the first write, so a refusal here leaves the file untouched.
  const std::vector<ByteWrite> writes = PlanSave(image, places, slots, options);
  if (writes.empty()) {
    // Every byte holds its value already: the file, and its time, stay.
    image.Close();
    return 0;
  }
  try {
    for (const ByteWrite& write : writes) image.WriteByte(write.offset, write.value);
  } catch (const Refusal& e) {
    // The image's own count tells how far the loop came: with three bytes written when the fourth
    // fails, n is 3 and the message says so.
    std::size_t n = image.bytes_written();
    if (n == 0) throw;  // The file is still as it was; the reason says it all.
    // Otherwise say plainly that the file is no longer as it was.
    throw StarterError(
        e.message() + " " +
        Fill(TrN("The save stopped partway, after {1} byte, so the file may hold some of the new "
                 "values: save again once the problem is solved, or restore your backup copy.",
                 "The save stopped partway, after {1} bytes, so the file may hold some of the new "
                 "values: save again once the problem is solved, or restore your backup copy.",
                 n),
             {Grouped(n)}));
  }
  // Every byte is written: a failure from here on says so itself.
  image.SyncAndClose();
  // Reached only when syncing and closing did not throw.
  return image.bytes_written();
}

}  // namespace tavirn
