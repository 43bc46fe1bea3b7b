// Writing a whole new file so that it is never seen half written: the bytes
// go to a new file beside the chosen name, which replaces the name only once
// it is complete and synced.

#ifndef TAVIRN_IMAGE_NEW_FILE_H_
#define TAVIRN_IMAGE_NEW_FILE_H_

#include <cstdint>
#include <span>
#include <string>

#include "image/file_path.h"

namespace tavirn {

// Writes `bytes` as the file `file`, replacing any file of that name. On
// failure throws FileError, naming the file as `file` says, and leaves
// no new file behind; a file that was there keeps its old contents.
void WriteNewFile(const FilePath& file, std::span<const std::uint8_t> bytes);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_NEW_FILE_H_
