// The edit folder: the user's change. The field texts and their conversions,
// the species names, what a load shows and what a save writes and checks.
// It builds on the game and image folders.
//
// Reading the three starters from a game image and writing them back.
//
// Both routines open the file by path, touch only the bytes they need and
// close it again before returning; nothing stays open between calls. Every
// failure throws a Refusal, and a save that throws has changed nothing,
// unless its message says it stopped partway.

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

// The nine field texts of the image at `path`, which is opened read-only, so
// a write-protected image can be viewed. InspectImage tells more.
StarterTexts LoadStarters(const std::string& path);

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

// Checks every text first, then that the image is still as the load found
// it (`places`), then patches the bytes of PlanSave in place, syncs and
// closes. Returns the number of bytes written: 0, and the file untouched,
// when it already holds every value. The file is never truncated,
// lengthened, created or replaced, so it keeps its identity, owner,
// permissions and links.
std::size_t SaveStarters(const FilePath& file, const StarterTexts& texts,
                         const StarterPlaces& places, const SaveOptions& options = {});

// The same for slots already parsed, as a save's fields give them.
std::size_t SaveSlots(const FilePath& file, const std::array<StarterSlot, kSlotCount>& slots,
                      const StarterPlaces& places, const SaveOptions& options = {});

// The same for a caller that did not load the image first: the starters are
// looked for in the same open as the writes.
std::size_t SaveStarters(const FilePath& file, const StarterTexts& texts,
                         const SaveOptions& options = {});

}  // namespace tavirn

#endif  // TAVIRN_EDIT_STARTER_FILE_H_
