/*
 * Builds the message shown when a file fails: what was attempted and why it failed, then what to
 * do next. FileFailure picks a sentence by the act, fills in the path and the system's reason, and
 * adds advice chosen by the same error and the file's use. ChangedSinceLoad joins its caller's
 * sentence to advice that depends on the audience alone.
 */
#include "image/file_advice.h"

#include <cerrno>
#include <cstring>

#include "image/file_error.h"
#include "image/message_words.h"
#include "words/catalog.h"
#include "words/wording.h"

namespace tavirn {

namespace {

// What a person can do about the usual reasons a file cannot be used.
Wording Advice(int error, FileUse use) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      // A new file need not exist yet, so for kWriteNew a missing path points to the folder; for
      // the other uses the file's own name may be wrong too.
      return use == FileUse::kWriteNew
                 ? ForAudience(Tr("Check the folder's name, then choose it again."),
                               Tr("Check the folder's name, then run the command again."))
                 : ForAudience(Tr("Check the file's name and folder, then choose it again."),
                               Tr("Check the file's name and folder, then run the command again."));
    case EISDIR:
      return use == FileUse::kWriteNew
                 ? ForAudience(Tr("Choose a file name inside the folder."),
                               Tr("Name a file inside the folder."))
                 : ForAudience(Tr("Choose the game image file inside the folder."),
                               Tr("Name the game image file inside the folder."));
    case EACCES:
    case EPERM:
    case EROFS:
      switch (use) {
        case FileUse::kPatch:
          return Tr("Make the file writable, or save a copy you may change, then try again.");
        case FileUse::kWriteNew:
          return ForAudience(Tr("Choose a folder you may write to, then try again."),
                             Tr("Name a file in a folder you may write to."));
        // Leaves only the inner switch, for the return just below it. Without that return, a
        // refused read would fall through to the advice about disk space.
        case FileUse::kRead:
          break;
      }
      return Tr("Check that you may read the file, then try again.");
    case ENOSPC:
    case EDQUOT:
      return Tr("Free some disk space, then save again.");
    default:
      return Tr("Check the file and the disk it is on, then try again.");
  }
}

// "Could not open {1}: {2}." and the like, one whole sentence for each act
// so that each language may word it as its own.
const char* Failed(FileAct act) {
  switch (act) {
    case FileAct::kOpen:
      return Tr("Could not open {1}: {2}.");
    case FileAct::kOpenForSaving:
      return Tr("Could not open {1} for saving: {2}.");
    case FileAct::kExamine:
      return Tr("Could not examine {1}: {2}.");
    case FileAct::kRead:
      return Tr("Could not read {1}: {2}.");
    case FileAct::kWrite:
      return Tr("Could not write {1}: {2}.");
    case FileAct::kWriteTo:
      return Tr("Could not write to {1}: {2}.");
    case FileAct::kSync:
      return Tr(
          "The new values were written to {1}, but the system did not confirm that they "
          "reached the disk: {2}.");
    case FileAct::kClose:
      return Tr("Could not close {1}: {2}.");
    case FileAct::kSave:
      return Tr("Could not save {1}: {2}.");
  }
  // Reached only by a value outside the enum, as every named act returns above.
  return Tr("Could not open {1}: {2}.");
}

}  // namespace

std::string SystemReason(int error) {
  // The C library's own words for these, which each language words anew.
  switch (error) {
    case ENOENT:
      return Tr("No such file or directory");
    case EACCES:
      return Tr("Permission denied");
    case EROFS:
      return Tr("Read-only file system");
    case EISDIR:
      return Tr("Is a directory");
    case ENOSPC:
      return Tr("No space left on device");
    case EIO:
      return Tr("Input/output error");
    case EFBIG:
      return Tr("File too large");
    case ENAMETOOLONG:
      return Tr("File name too long");
    default:
      // EPERM, ENOTDIR and EDQUOT land here although Advice knows them: their reason is in the
      // system's words, their advice in the program's.
      return std::strerror(error);
  }
}

Wording FileFailure(FileAct act, const std::string& path, int error, FileUse use) {
  // At the window, ENOENT on opening gold.gbc to read gives, untranslated: Could not open
  // "gold.gbc": No such file or directory. Check the file's name and folder, then choose it again.
  return Wording(Fill(Failed(act), {Quoted(path), SystemReason(error)}) + " ") + Advice(error, use);
}

Wording ChangedSinceLoad(const char* changed, const std::string& path) {
  // Only {1} is filled, so `changed` must not hold a {2}; the space added here parts it from the
  // advice.
  return Wording(Fill(changed, {Quoted(path)}) + " ") +
         ForAudience(Tr("Load the image again, then save."),
                     Tr("Run the command again once no other program is changing it."));
}

}  // namespace tavirn
