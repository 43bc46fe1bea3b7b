// The files of the page's session: each image the person loads kept as a
// file in a folder of its own inside the session's (in the browser, a
// folder in memory), so that the library works on it exactly as on a file
// on disk, and a load that fails leaves the image before as it was. C's
// files, whole: the streams of C++ would add much to what the page loads.

#ifndef TAVIRN_WEB_PAGE_FILES_H_
#define TAVIRN_WEB_PAGE_FILES_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "image/file_path.h"

namespace tavirn {

class PageFiles {
 public:
  explicit PageFiles(std::string folder);

  // Keeps `bytes` as a file named as the person's `name` (its last part) in
  // a folder of its own. Throws StarterError when it cannot be kept whole.
  FilePath Keep(const std::string& name, std::string_view bytes);
  // Why the file the person calls `name` cannot be kept: the page's
  // memory cannot hold it.
  static std::string CannotHold(const std::string& name);
  // Drops the folder of a file Keep gave.
  void Drop(const FilePath& file);

  // A file beside `file`, named `name`, shown by that name.
  static FilePath Beside(const FilePath& file, const std::string& name);
  // The whole of `file`. Throws FileError, naming it, where it cannot
  // be read whole.
  static std::vector<std::uint8_t> ReadAll(const FilePath& file);

 private:
  std::string folder_;
  int kept_ = 0;
};

}  // namespace tavirn

#endif  // TAVIRN_WEB_PAGE_FILES_H_
