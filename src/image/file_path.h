// A file as the program opens it, by its path, and as messages name it: by
// the same path, or, where a front end keeps the file under a path of its
// own (the browser page keeps each image in its memory), by the name the
// person knows it by.

#ifndef TAVIRN_IMAGE_FILE_PATH_H_
#define TAVIRN_IMAGE_FILE_PATH_H_

#include <string>
#include <utility>

namespace tavirn {

struct FilePath {
  // A path names itself.
  FilePath(std::string path) : path(path), shown(std::move(path)) {}  // NOLINT
  FilePath(const char* path) : FilePath(std::string(path)) {}         // NOLINT
  FilePath(std::string path, std::string shown) : path(std::move(path)), shown(std::move(shown)) {}

  std::string path;
  std::string shown;
};

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_FILE_PATH_H_
