#include "image/held_bytes.h"

namespace tavirn {

HeldBytes HoldBytes(const ImageFile& image, std::span<const std::uint8_t> bytes,
                    std::uint64_t offset, std::size_t length) {
  HeldBytes held{offset, std::vector<std::uint8_t>(length)};
  if (offset <= bytes.size() && length <= bytes.size() - offset) {
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    std::copy(from, from + static_cast<std::ptrdiff_t>(length), held.bytes.begin());
  } else {
    image.ReadAt(offset, held.bytes);
  }
  return held;
}

bool StillHeld(const ImageFile& image, const std::vector<HeldBytes>& held) {
  std::vector<std::uint8_t> now;
  for (const HeldBytes& part : held) {
    if (part.offset > image.size() || part.bytes.size() > image.size() - part.offset) return false;
    now.resize(part.bytes.size());
    image.ReadAt(part.offset, now);
    if (now != part.bytes) return false;
  }
  return true;
}

}  // namespace tavirn
