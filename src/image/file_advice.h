// Messages for the ways a file can fail a person: what went wrong, in the
// system's words, and what to do about it.

#ifndef TAVIRN_IMAGE_FILE_ADVICE_H_
#define TAVIRN_IMAGE_FILE_ADVICE_H_

#include <string>

#include "words/wording.h"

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

// The refusal of a save whose file `path` no longer holds what its load
// read: `changed` (a message whose {1} is the file, saying what may have
// moved and that nothing was saved), then what to do: load it again, or,
// at the command line, run the command again once nothing else changes it.
Wording ChangedSinceLoad(const char* changed, const std::string& path);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_FILE_ADVICE_H_
