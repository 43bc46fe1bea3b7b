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

// What Tavirn was doing with a file when it failed. kSync: asking the
// system to put bytes already written on the disk.
enum class FileAct {
  kOpen,
  kOpenForSaving,
  kExamine,
  kRead,
  kWrite,
  kWriteTo,
  kSync,
  kClose,
  kSave
};

// Why the system refused, for `error` (an errno): in the language in use
// for the errors a person meets (no such file, permission denied, a
// read-only file system, a folder, no space left, an input/output error, a
// file or a name too long), in the system's own words for the rest.
std::string SystemReason(int error);

// "Could not <act> "<path>": <reason>. <what to do>", the reason as
// SystemReason gives it.
Wording FileFailure(FileAct act, const std::string& path, int error, FileUse use);

// What a save found changed in its file since the load.
enum class LoadedPart { kStarters, kRivalTeam };

// The refusal of a save whose file no longer holds what the load read:
// ""PATH" has changed since it was loaded, so its starters may no longer be
// where Tavirn found them. Nothing was saved." and what to do.
Wording ChangedSinceLoaded(const std::string& path, LoadedPart part);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_FILE_ADVICE_H_
