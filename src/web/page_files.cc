#include "web/page_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "image/message_words.h"
#include "image/starter_error.h"

namespace tavirn {

namespace {

namespace fs = std::filesystem;

// The file name the person knows, as the session keeps it: its last part,
// and a plain name in place of one that names no file.
std::string SafeName(const std::string& name) {
  std::string last = fs::path(name).filename().string();
  if (last.empty() || last == "." || last == "..") last = "image.gbc";
  return last;
}

// False when the file could not be written whole. One write for all of
// it: the browser's files in memory grow with every write.
bool WriteAll(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return ::close(fd) == 0 && done == bytes.size();
}

}  // namespace

PageFiles::PageFiles(std::string folder) : folder_(std::move(folder)) {
  fs::create_directories(folder_);
}

FilePath PageFiles::Keep(const std::string& name, std::string_view bytes) {
  const fs::path folder = fs::path(folder_) / ("load-" + std::to_string(++kept_));
  const std::string shown = SafeName(name);
  std::error_code error;
  fs::create_directory(folder, error);
  const FilePath file((folder / shown).string(), shown);
  if (error || !WriteAll(file.path, bytes)) {
    fs::remove_all(folder, error);
    throw StarterError("Could not keep " + Quoted(shown) +
                       " in the page's memory. Close other pages, then load it again.");
  }
  return file;
}

void PageFiles::Drop(const FilePath& file) {
  std::error_code error;
  fs::remove_all(fs::path(file.path).parent_path(), error);
}

FilePath PageFiles::Beside(const FilePath& file, const std::string& name) {
  return FilePath((fs::path(file.path).parent_path() / name).string(), name);
}

std::vector<std::uint8_t> PageFiles::ReadAll(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    std::uint8_t buffer[1 << 14];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
      bytes.insert(bytes.end(), buffer, buffer + n);
    }
    std::fclose(file);
  }
  return bytes;
}

}  // namespace tavirn
