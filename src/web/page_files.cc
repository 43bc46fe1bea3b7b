#include "web/page_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "edit/starter_error.h"
#include "image/image_file.h"
#include "image/message_words.h"
#include "words/catalog.h"
#include "words/decimal.h"

namespace tavirn {

namespace {

// The file name the person knows, as the session keeps it: its last part,
// and a plain name in place of one that names no file.
std::string SafeName(const std::string& name) {
  std::string last = FileNameOf(name);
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

// Removes `folder` and the files in it; it holds no folders.
void RemoveFolder(const std::string& folder) {
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
  }
  ::rmdir(folder.c_str());
}

}  // namespace

PageFiles::PageFiles(std::string folder) : folder_(std::move(folder)) {
  // Each part of the path, as mkdir -p makes them; those there already stay.
  for (std::size_t slash = folder_.find('/', 1); slash != std::string::npos;
       slash = folder_.find('/', slash + 1)) {
    ::mkdir(folder_.substr(0, slash).c_str(), 0755);
  }
  ::mkdir(folder_.c_str(), 0755);
}

FilePath PageFiles::Keep(const std::string& name, std::string_view bytes) {
  const std::string folder = folder_ + "/load-" + Decimal(++kept_);
  const std::string shown = SafeName(name);
  const bool made = ::mkdir(folder.c_str(), 0755) == 0;
  const FilePath file(folder + "/" + shown, shown);
  if (!made || !WriteAll(file.path, bytes)) {
    RemoveFolder(folder);
    throw StarterError(CannotHold(name));
  }
  return file;
}

std::string PageFiles::CannotHold(const std::string& name) {
  return Fill(Tr("Could not keep {1} in the page's memory. Close other pages, then load it again."),
              {Quoted(SafeName(name))});
}

void PageFiles::Drop(const FilePath& file) { RemoveFolder(FolderOf(file.path)); }

FilePath PageFiles::Beside(const FilePath& file, const std::string& name) {
  return FilePath(FolderOf(file.path) + "/" + name, name);
}

std::vector<std::uint8_t> PageFiles::ReadAll(const FilePath& file) {
  ImageFile image(file, ImageFile::Mode::kRead);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(image.size()));
  image.ReadAt(0, bytes);
  image.Close();
  return bytes;
}

}  // namespace tavirn
