// Saving a change as a patch instead of in the image: the patch turns the
// image, as it is on disk now, into what SaveStarters would make of it, the
// checksum included. The image itself is not changed.

#ifndef TAVIRN_STARTER_PATCH_FILE_H_
#define TAVIRN_STARTER_PATCH_FILE_H_

#include <string>

#include "starter/field_text.h"
#include "starter/save_plan.h"
#include "starter/starter_places.h"

namespace tavirn {

// Makes the same checks as SaveStarters, in the same order, then writes a
// BPS or IPS patch, as `patch_path`'s extension says, to `patch_path`.
// Throws StarterError, having written nothing, when a check fails; the patch
// file appears only complete.
void SaveStarterPatch(const std::string& image_path, const StarterTexts& texts,
                      const StarterPlaces& places, const SaveOptions& options,
                      const std::string& patch_path);

}  // namespace tavirn

#endif  // TAVIRN_STARTER_PATCH_FILE_H_
