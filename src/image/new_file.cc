#include "image/new_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "image/file_advice.h"
#include "image/file_error.h"
#include "image/file_path.h"
#include "image/message_words.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

[[noreturn]] void Fail(const FilePath& file, int error) {
  throw FileError(FileFailure(FileAct::kWrite, file.shown, error, FileUse::kWriteNew));
}

// A name for the new file in the same folder, so the rename cannot cross
// disks, hidden, and unlikely to be taken.
std::string TemporaryName(const std::string& beside, std::mt19937_64& random) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string suffix;
  for (int i = 0; i < 8; ++i) suffix += kLetters[random() % (sizeof kLetters - 1)];
  return FolderOf(beside) + "/." + FileNameOf(beside) + "." + suffix;
}

// The new file, removed again unless Keep() was called.
class TemporaryFile {
 public:
  explicit TemporaryFile(const FilePath& beside) {
    std::random_device seed;
    std::mt19937_64 random((std::uint64_t{seed()} << 32) ^ seed());
    // Created as any new file is, readable by those the umask allows; never
    // over a file that is there.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      path_ = TemporaryName(beside.path, random);
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
      if (fd_ < 0 && errno != EEXIST) Fail(beside, errno);
    }
    if (fd_ < 0) Fail(beside, EEXIST);
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_ && !path_.empty()) ::unlink(path_.c_str());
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

void WriteNewFile(const FilePath& file_path, std::span<const std::uint8_t> bytes) {
  const std::string& path = file_path.path;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) Fail(file_path, EISDIR);

  TemporaryFile file(file_path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(file.fd(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Fail(file_path, n < 0 ? errno : EIO);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(file.fd()) != 0) Fail(file_path, errno);
  if (int error = file.Close()) Fail(file_path, error);
  if (::rename(file.path().c_str(), path.c_str()) != 0) Fail(file_path, errno);
  file.Keep();
  // Make the rename itself durable. The file is complete either way, but a
  // crash could still lose it, which is worth telling; a folder that cannot
  // be synced at all (EINVAL) is as durable as its file system makes it.
  const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int error = folder < 0 ? errno : 0;
  if (folder >= 0) {
    if (::fsync(folder) != 0 && errno != EINVAL) error = errno;
    if (::close(folder) != 0 && errno != EINTR && error == 0) error = errno;
  }
  if (error != 0) {
    throw FileError(Fill(Tr("Wrote {1}, but could not make sure it stays on disk: {2}. Check "
                            "the disk, then write it again."),
                         {Quoted(file_path.shown), SystemReason(error)}));
  }
}

}  // namespace tavirn
