// The image folder: the file itself. Opening, reading and patching an
// image, writing a new file whole, what to tell a person when a file fails
// them, the cartridge header and its checksum, and the window the load's
// searches read the image through. It builds on the words and the byte
// scans, and knows nothing of what the game keeps inside the image.
//
// A game image opened by path for reading single bytes, or for patching them
// in place. Every call is checked and every failure throws FileError with
// a message that names the file and the system's reason.
//
// Opening never creates a file and refuses folders and other non-regular
// files; a write past the end is refused, so a save can never lengthen a
// file.

#ifndef TAVIRN_IMAGE_IMAGE_FILE_H_
#define TAVIRN_IMAGE_IMAGE_FILE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "image/file_advice.h"
#include "image/file_path.h"

namespace tavirn {

class ImageFile {
 public:
  enum class Mode { kRead, kPatch };

  // Opens `file` and checks that it is a regular file. Messages name it as
  // `file` says.
  ImageFile(const FilePath& file, Mode mode);
  ~ImageFile();  // Closes a file still open; only failure paths rely on this.

  ImageFile(const ImageFile&) = delete;
  ImageFile& operator=(const ImageFile&) = delete;

  const std::string& path() const { return file_.path; }
  // The name messages give it.
  const std::string& shown() const { return file_.shown; }
  std::uint64_t size() const { return size_; }
  // How many bytes WriteByte has written so far.
  std::size_t bytes_written() const { return bytes_written_; }

  // Fills `out` from `offset`; a read that ends early is an error.
  void ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;
  std::uint8_t ReadByte(std::uint64_t offset) const;
  // True when the file holds `length` bytes from `offset` on.
  bool Holds(std::uint64_t offset, std::uint64_t length) const {
    return offset <= size_ && length <= size_ - offset;
  }
  // The `length` bytes from `offset` on, where the file holds them all.
  std::optional<std::vector<std::uint8_t>> ReadIfHeld(std::uint64_t offset,
                                                      std::size_t length) const;
  // As many of the `length` bytes from `offset` on as the file holds.
  std::vector<std::uint8_t> ReadUpTo(std::uint64_t offset, std::size_t length) const;

  // Writes one byte inside the file. Offsets at or past the end are refused.
  void WriteByte(std::uint64_t offset, std::uint8_t value);

  // Makes the writes durable, then closes; only after this returns has a
  // save succeeded. Its failure says the bytes were written but not
  // confirmed on the disk.
  void SyncAndClose();

  // Closes and checks the close.
  void Close();

 private:
  void CheckOpenedFile();
  // Closes; a failure is reported as `act`'s.
  void CloseAs(FileAct act);
  [[noreturn]] void Fail(FileAct act, int error) const;

  FilePath file_;
  Mode mode_;
  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::size_t bytes_written_ = 0;
};

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_IMAGE_FILE_H_
