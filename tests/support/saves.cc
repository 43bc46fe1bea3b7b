/*
 * Parses the field texts into slots and hands them to SaveSlots, with the checks done before the
 * write. The overload without places tries the texts on their own first, then loads the image for
 * its places and goes on through the other overload.
 */
#include "support/saves.h"

#include "edit/image_summary.h"
#include "edit/save_refusals.h"
#include "edit/starter_file.h"
#include "game/facts/items.h"
#include "game/facts/species.h"
#include "words/refusal.h"

namespace tavirn::test {

StarterTexts LoadStarters(const std::string& path) { return InspectImage(path).starters; }

std::size_t SaveStarters(const FilePath& file, const StarterTexts& texts,
                         const StarterPlaces& places, const SaveOptions& options) {
  CheckChangeable(file.shown, places);
  const HeldSlots held = HeldSlotsOf(places);
  // Nothing is opened until every text has converted, so a refused save
  // leaves the file exactly as it was.
  return SaveSlots(file, ParseStarterTexts(texts, places.numbers(), ItemsOf(places), &held), places,
                   options);
}

std::size_t SaveStarters(const FilePath& file, const StarterTexts& texts,
                         const SaveOptions& options) {
  const ItemNames polished_items(EnglishHeldItems(Engine::kPolishedCrystal),
                                 Engine::kPolishedCrystal);
  try {
    ParseStarterTexts(texts, kByteSpecies, ItemNames());
  } catch (const Refusal&) {
    bool polished_takes = true;
    try {
      ParseStarterTexts(texts, kPolishedSpecies, polished_items);
    } catch (const Refusal&) {
      polished_takes = false;
    }
    // With the inner handler already left, this rethrows the first parse's refusal, not the one
    // Polished Crystal's numbers gave. Texts that either parse takes go on, and the image's own
    // numbers may still refuse them.
    if (!polished_takes) throw;
  }
  return SaveStarters(file, texts, InspectImage(file).places, options);
}

}  // namespace tavirn::test
