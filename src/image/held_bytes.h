// Bytes of an image as a load read them, kept so that a later save can
// check, before it relies on them, that the file still holds them.

#ifndef TAVIRN_IMAGE_HELD_BYTES_H_
#define TAVIRN_IMAGE_HELD_BYTES_H_

#include <cstdint>
#include <span>
#include <vector>

#include "image/image_file.h"

namespace tavirn {

struct HeldBytes {
  std::uint64_t offset = 0;
  std::vector<std::uint8_t> bytes;

  bool operator==(const HeldBytes&) const = default;
};

// The `length` bytes from `offset` of `image`, where `bytes` holds the
// image's first bytes, if they reach that far, and the file is read
// otherwise.
HeldBytes HoldBytes(const ImageFile& image, std::span<const std::uint8_t> bytes,
                    std::uint64_t offset, std::size_t length);

// True when `image` still holds every one of `held` where it was read.
bool StillHeld(const ImageFile& image, const std::vector<HeldBytes>& held);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_HELD_BYTES_H_
