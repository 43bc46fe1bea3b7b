// A file as the program opens it, by its path, and as messages name it: by
// the same path, or, where a front end keeps the file under a path of its
// own (the browser page keeps each image in its memory), by the name the
// person knows it by.

#ifndef TAVIRN_IMAGE_FILE_PATH_H_
#define TAVIRN_IMAGE_FILE_PATH_H_

#include <string>
#include <string_view>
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

// The last part of `path`, after its last slash: "gold.gbc" of
// "games/gold.gbc".
inline std::string FileNameOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The folder `path` names a file in: "games" of "games/gold.gbc", "." of
// "gold.gbc", "/" of "/gold.gbc".
inline std::string FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  return slash == 0 ? "/" : std::string(path.substr(0, slash));
}

// `name` without its last extension: "gold" of "gold.gbc"; a name that
// opens with its only dot, such as ".gbc", is its own.
inline std::string StemOf(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_FILE_PATH_H_
