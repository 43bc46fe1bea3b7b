#include "image/file_advice.h"

#include <cerrno>
#include <cstring>

#include "image/message_words.h"
#include "image/starter_error.h"
#include "image/wording.h"

namespace tavirn {

namespace {

// What a person can do about the usual reasons a file cannot be used.
Wording Advice(int error, FileUse use) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return use == FileUse::kWriteNew
                 ? ForAudience("Check the folder's name, then choose it again.",
                               "Check the folder's name, then run the command again.")
                 : ForAudience("Check the file's name and folder, then choose it again.",
                               "Check the file's name and folder, then run the command again.");
    case EISDIR:
      return use == FileUse::kWriteNew
                 ? ForAudience("Choose a file name inside the folder.",
                               "Name a file inside the folder.")
                 : ForAudience("Choose the game image file inside the folder.",
                               "Name the game image file inside the folder.");
    case EACCES:
    case EPERM:
    case EROFS:
      switch (use) {
        case FileUse::kPatch:
          return "Make the file writable, or save a copy you may change, then try again.";
        case FileUse::kWriteNew:
          return ForAudience("Choose a folder you may write to, then try again.",
                             "Name a file in a folder you may write to.");
        case FileUse::kRead:
          break;
      }
      return "Check that you may read the file, then try again.";
    case ENOSPC:
    case EDQUOT:
      return "Free some disk space, then save again.";
    default:
      return "Check the file and the disk it is on, then try again.";
  }
}

}  // namespace

Wording FileFailure(const std::string& verb, const std::string& path, int error, FileUse use,
                    const std::string& purpose) {
  return Wording("Could not " + verb + " " + Quoted(path) + purpose + ": " + std::strerror(error) +
                 ". ") +
         Advice(error, use);
}

Wording ChangedSinceLoaded(const std::string& path, const std::string& what,
                           const std::string& it) {
  return Wording(Quoted(path) + " has changed since it was loaded, so " + what +
                 " may no longer be where Tavirn found " + it + ". Nothing was saved. ") +
         ForAudience("Load the image again, then save.",
                     "Run the command again once no other program is changing it.");
}

}  // namespace tavirn
