#include "image/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "image/file_advice.h"
#include "image/starter_error.h"

namespace tavirn {

namespace {

std::string FolderOf(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  return folder.empty() ? "." : folder;
}

std::string NameOf(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

[[noreturn]] void Fail(const std::string& path, int error) {
  throw StarterError(FileFailure("write", path, error, FileUse::kWriteNew));
}

// The new file, removed again unless Keep() was called.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& beside) {
    // A hidden name in the same folder, so the rename cannot cross disks.
    path_ = FolderOf(beside) + "/." + NameOf(beside) + ".XXXXXX";
    fd_ = ::mkstemp(path_.data());
    if (fd_ < 0) Fail(beside, errno);
    // mkstemp makes the file private; a patch is as readable as any new file.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  int Close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 || errno == EINTR ? 0 : errno;
  }
  void Keep() { kept_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

void WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Fail(path, EISDIR);

  TemporaryFile file(path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(file.fd(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(path, n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(file.fd()) != 0) Fail(path, errno);
  if (int error = file.Close()) Fail(path, error);
  if (::rename(file.path().c_str(), path.c_str()) != 0) Fail(path, errno);
  file.Keep();
  // Make the rename itself durable; the file is complete either way.
  int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

}  // namespace tavirn
