// The edit folder: the user's change. The field texts and their conversions,
// the species names, what a load shows and what a save writes and checks.
// It builds on the game and image folders.
//
// The starters as a load found them, their texts parsed, and the writes of
// a save made into the file: what the one save (starter_save.h) is made of.
// A write opens the file by path, touches only the bytes it needs and
// closes it again before returning. Every failure throws a Refusal, and a
// save that throws has changed nothing, unless its message says it stopped
// partway.

#ifndef TAVIRN_EDIT_STARTER_FILE_H_
#define TAVIRN_EDIT_STARTER_FILE_H_

#include <array>
#include <cstddef>
#include <string>

#include "edit/field_check.h"
#include "edit/field_text.h"
#include "edit/image_item_names.h"
#include "edit/save_plan.h"
#include "game/facts/slots.h"
#include "game/starters/starter_places.h"
#include "image/image_file.h"

namespace tavirn {

// The nine texts at `places`, as the load that found them read them.
StarterTexts ReadStarterTexts(const StarterPlaces& places);

// What a save knows of the image's items from `places` alone, without
// their names: which numbers a starter may hold.
ItemNames ItemsOf(const StarterPlaces& places);

// What each slot holds at `places`, as the load that found them read it.
HeldSlots HeldSlotsOf(const StarterPlaces& places);

// Turns every text into values, species those `numbers` take and items
// those `items` let a starter hold (as CheckFields judges them against
// `held`), or throws FieldsRefused naming every field that does not
// convert, in slot order.
std::array<StarterSlot, kSlotCount> ParseStarterTexts(const StarterTexts& texts,
                                                      const SpeciesNumbers& numbers,
                                                      const ItemNames& items,
                                                      const HeldSlots* held = nullptr);

// Checks that the image is still as the load found it (`places`), then
// patches the bytes of PlanSave for `slots` in place, syncs and closes.
// Returns the number of bytes written: 0, and the file untouched, when it
// already holds every value. The file is never truncated, lengthened,
// created or replaced, so it keeps its identity, owner, permissions and
// links.
std::size_t SaveSlots(const FilePath& file, const std::array<StarterSlot, kSlotCount>& slots,
                      const StarterPlaces& places, const SaveOptions& options = {});

}  // namespace tavirn

#endif  // TAVIRN_EDIT_STARTER_FILE_H_
