// The patch folder: the patch formats people share changes in, and a change
// written as a patch instead of into the image. It builds on the edit folder.
//
// Saving a change as a patch instead of in the image: the patch turns the
// image, as it is on disk now, into what a save (SaveSlots) would make of
// it, the checksum included. The image itself is not changed.

#ifndef TAVIRN_PATCH_PATCH_FILE_H_
#define TAVIRN_PATCH_PATCH_FILE_H_

#include <string>

#include "edit/field_text.h"
#include "edit/save_plan.h"
#include "edit/starter_save.h"
#include "game/starters/starter_places.h"
#include "image/file_path.h"

namespace tavirn {

// Makes the same checks as a save, in the same order, then writes a
// BPS or IPS patch, as `patch_file`'s extension says, to `patch_file`.
// Returns the number of bytes the patch changes; when the image already
// holds every value, 0, and no patch is written. Throws a Refusal,
// having written nothing, when a check fails; the patch file appears only
// complete.
std::size_t SaveStarterPatch(const FilePath& image_file, const StarterTexts& texts,
                             const StarterPlaces& places, const SaveOptions& options,
                             const FilePath& patch_file);

// The same for slots already parsed.
std::size_t SaveStarterPatch(const FilePath& image_file,
                             const std::array<StarterSlot, kSlotCount>& slots,
                             const StarterPlaces& places, const SaveOptions& options,
                             const FilePath& patch_file);

// The same for a save that is ready: its slots, places and options.
std::size_t SaveStarterPatch(const StarterSave& save, const FilePath& patch_file);

}  // namespace tavirn

#endif  // TAVIRN_PATCH_PATCH_FILE_H_
