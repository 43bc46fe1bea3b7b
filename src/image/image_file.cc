/*
 * Holds one descriptor from opening to closing and reads and writes at explicit offsets, so no
 * call depends on a file position left by another. The constructor records the size once; the
 * range checks go by that figure, while ReadAt finds the real end by reading. Failed system calls
 * go through Fail, which words the error by the act and the mode. SyncAndClose and Close both end
 * the object's use: no read, write or second close can succeed after them.
 */
#include "image/image_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "image/file_advice.h"
#include "image/file_error.h"
#include "image/message_words.h"
#include "words/catalog.h"
#include "words/wording.h"

namespace tavirn {

ImageFile::ImageFile(const FilePath& file, Mode mode) : file_(file), mode_(mode) {
  // O_NONBLOCK keeps a named pipe or device from hanging the open; it is
  // cleared again once the file is known to be a regular file.
  int flags = (mode == Mode::kRead ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  do {
    fd_ = ::open(file_.path.c_str(), flags);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) Fail(mode == Mode::kRead ? FileAct::kOpen : FileAct::kOpenForSaving, errno);
  try {
    CheckOpenedFile();
  } catch (...) {
    ::close(fd_);  // The destructor does not run for a constructor that throws.
    fd_ = -1;
    throw;
  }
}

void ImageFile::CheckOpenedFile() {
  struct stat info {};
  if (::fstat(fd_, &info) != 0) Fail(FileAct::kExamine, errno);
  // Opening a folder read-only succeeds, so it is refused here, with the error that a read-write
  // open of it gives by itself.
  if (S_ISDIR(info.st_mode)) Fail(FileAct::kOpen, EISDIR);
  if (!S_ISREG(info.st_mode)) {
    throw FileError(
        ForAudience(Fill(Tr("{1} is not a regular file. Choose a game image file (usually "
                            "ending in .gbc)."),
                         {Quoted(file_.shown)}),
                    Fill(Tr("{1} is not a regular file. Name a game image file (usually ending "
                            "in .gbc)."),
                         {Quoted(file_.shown)})));
  }
  // F_SETFL replaces the status flags as a set, so the current ones are read first and only
  // O_NONBLOCK is taken out.
  int status = ::fcntl(fd_, F_GETFL);
  if (status < 0 || ::fcntl(fd_, F_SETFL, status & ~O_NONBLOCK) != 0) Fail(FileAct::kOpen, errno);
  size_ = static_cast<std::uint64_t>(info.st_size);
}

ImageFile::~ImageFile() {
  if (fd_ >= 0) ::close(fd_);
}

void ImageFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  // pread may give less than was asked. If 10 bytes are wanted and 6 come, the next turn asks for
  // 4 at offset + 6. An empty `out` makes no call at all.
  while (done < out.size()) {
    ssize_t n =
        ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail(FileAct::kRead, errno);
    if (n == 0) {
      throw FileError(Fill(Tr("Could not read {1}: the file ended early. Check that no other "
                              "program is changing it, then try again."),
                           {Quoted(file_.shown)}));
    }
    done += static_cast<std::size_t>(n);
  }
}

std::optional<std::vector<std::uint8_t>> ImageFile::ReadIfHeld(std::uint64_t offset,
                                                               std::size_t length) const {
  // Checked before the vector is made, so a length reaching past the end costs no allocation. A
  // length of 0 at the very end is held, and gives an empty vector rather than nullopt.
  if (!Holds(offset, length)) return std::nullopt;
  std::vector<std::uint8_t> bytes(length);
  ReadAt(offset, bytes);
  return bytes;
}

std::vector<std::uint8_t> ImageFile::ReadUpTo(std::uint64_t offset, std::size_t length) const {
  // Must come first: past the end, size_ - offset below would wrap round. With a size of 100,
  // offset 90 and length 16 give 10 bytes.
  if (offset >= size_) return {};
  std::vector<std::uint8_t> bytes(
      static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset)));
  ReadAt(offset, bytes);
  return bytes;
}

std::uint8_t ImageFile::ReadByte(std::uint64_t offset) const {
  std::uint8_t byte = 0;
  ReadAt(offset, std::span<std::uint8_t>(&byte, 1));
  return byte;
}

void ImageFile::WriteByte(std::uint64_t offset, std::uint8_t value) {
  if (offset >= size_) {
    throw FileError(Fill(Tr("Could not save {1}: it is shorter than expected. Check that no "
                            "other program is changing it, then try again."),
                         {Quoted(file_.shown)}));
  }
  for (;;) {
    ssize_t n = ::pwrite(fd_, &value, 1, static_cast<off_t>(offset));
    if (n == 1) {
      ++bytes_written_;
      return;
    }
    if (n < 0 && errno == EINTR) continue;
    // A pwrite that returns 0 sets no errno, so EIO stands for it.
    Fail(FileAct::kWriteTo, n < 0 ? errno : EIO);
  }
}

void ImageFile::SyncAndClose() {
  // When this throws, fd_ is still open and the destructor closes it.
  if (::fsync(fd_) != 0) Fail(FileAct::kSync, errno);
  // A close that fails may still lose what was written (on a network file
  // system, say).
  CloseAs(FileAct::kSync);
}

void ImageFile::Close() { CloseAs(mode_ == Mode::kRead ? FileAct::kClose : FileAct::kSave); }

void ImageFile::CloseAs(FileAct act) {
  // fd_ is cleared before Fail can throw, so the destructor never closes a number the system may
  // have given to another file by then.
  int fd = fd_;
  fd_ = -1;
  // On Linux the descriptor is gone even when close fails, so it is never
  // retried; the failure itself still counts.
  if (::close(fd) != 0 && errno != EINTR) Fail(act, errno);
}

void ImageFile::Fail(FileAct act, int error) const {
  throw FileError(FileFailure(act, file_.shown, error,
                              mode_ == Mode::kRead ? FileUse::kRead : FileUse::kPatch));
}

}  // namespace tavirn
