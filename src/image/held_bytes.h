// Bytes of an image as a load read them, kept so that a later save can
// check, before it relies on them, that the file still holds them.

#ifndef TAVIRN_IMAGE_HELD_BYTES_H_
#define TAVIRN_IMAGE_HELD_BYTES_H_

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/image_file.h"

namespace tavirn {

struct HeldBytes {
  std::uint64_t offset = 0;
  std::vector<std::uint8_t> bytes;

  bool operator==(const HeldBytes&) const = default;
};

// The bytes of `image` from file offset `from` up to `to`, read from the
// file.
HeldBytes HoldBytes(const ImageFile& image, std::uint64_t from, std::uint64_t to);

// The bytes from file offset `from` up to `to` of `bytes`, which a load
// already read from file offset `bytes_from` on and which must hold them.
HeldBytes HoldBytesOf(std::span<const std::uint8_t> bytes, std::uint64_t bytes_from,
                      std::uint64_t from, std::uint64_t to);

// `held` in file order, the parts that overlap or touch made one: held
// bytes of one load agree wherever they overlap.
std::vector<HeldBytes> MergeHeld(std::vector<HeldBytes> held);

// The byte at file offset `offset` among `held`, if they hold it.
std::optional<std::uint8_t> HeldByte(const std::vector<HeldBytes>& held, std::uint64_t offset);

// True when `image` still holds every one of `held` where it was read.
bool StillHeld(const ImageFile& image, const std::vector<HeldBytes>& held);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_HELD_BYTES_H_
