// Messages for the ways a file can fail a person: what went wrong, in the
// system's words, and what to do about it.

#ifndef TAVIRN_IMAGE_FILE_ADVICE_H_
#define TAVIRN_IMAGE_FILE_ADVICE_H_

#include <string>

#include "image/wording.h"

namespace tavirn {

enum class FileUse {
  kRead,     // Loading an image.
  kPatch,    // Changing an image in place.
  kWriteNew  // Writing a new file, such as a patch.
};

// "Could not <verb> "<path>"<purpose>: <reason>. <what to do>"
Wording FileFailure(const std::string& verb, const std::string& path, int error, FileUse use,
                    const std::string& purpose = "");

// The refusal of a save whose file no longer holds what the load read:
// ""PATH" has changed since it was loaded, so WHAT may no longer be where
// Tavirn found IT. Nothing was saved." and what to do.
Wording ChangedSinceLoaded(const std::string& path, const std::string& what, const std::string& it);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_FILE_ADVICE_H_
