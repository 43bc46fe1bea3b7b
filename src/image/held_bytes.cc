#include "image/held_bytes.h"

namespace tavirn {

HeldBytes HoldBytes(const ImageFile& image, std::uint64_t from, std::uint64_t to) {
  HeldBytes held{from, std::vector<std::uint8_t>(static_cast<std::size_t>(to - from))};
  image.ReadAt(from, held.bytes);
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
