/*
 * Copies stretches of an image, from the file or from bytes already read, and later compares them
 * with the file again. MergeHeld leaves no byte in two parts, so a comparison of its result reads
 * each byte once.
 */
#include "image/held_bytes.h"

#include <algorithm>

namespace tavirn {

HeldBytes HoldBytes(const ImageFile& image, std::uint64_t from, std::uint64_t to) {
  // `to` must not lie before `from`: the unsigned difference would wrap to a huge size.
  HeldBytes held{from, std::vector<std::uint8_t>(static_cast<std::size_t>(to - from))};
  image.ReadAt(from, held.bytes);
  return held;
}

HeldBytes HoldBytesOf(std::span<const std::uint8_t> bytes, std::uint64_t bytes_from,
                      std::uint64_t from, std::uint64_t to) {
  const std::span<const std::uint8_t> part = bytes.subspan(
      static_cast<std::size_t>(from - bytes_from), static_cast<std::size_t>(to - from));
  return {from, std::vector<std::uint8_t>(part.begin(), part.end())};
}

std::vector<HeldBytes> MergeHeld(std::vector<HeldBytes> held) {
  // In offset order a part can only touch or overlap the last merged one, so one comparison for
  // each part is enough.
  std::sort(held.begin(), held.end(),
            [](const HeldBytes& a, const HeldBytes& b) { return a.offset < b.offset; });
  std::vector<HeldBytes> merged;
  for (HeldBytes& part : held) {
    if (!merged.empty() && part.offset <= merged.back().offset + merged.back().bytes.size()) {
      HeldBytes& last = merged.back();
      const std::uint64_t end = part.offset + part.bytes.size();
      const std::uint64_t last_end = last.offset + last.bytes.size();
      if (end > last_end) {
        // Only the tail past `last_end` is added: 15 to 25 joined to 10 to 20 gives its last 5
        // bytes. A part that ends sooner adds nothing.
        last.bytes.insert(last.bytes.end(),
                          part.bytes.end() - static_cast<std::ptrdiff_t>(end - last_end),
                          part.bytes.end());
      }
    } else {
      merged.push_back(std::move(part));
    }
  }
  return merged;
}

std::optional<std::uint8_t> HeldByte(const std::vector<HeldBytes>& held, std::uint64_t offset) {
  for (const HeldBytes& part : held) {
    if (offset >= part.offset && offset - part.offset < part.bytes.size()) {
      return part.bytes[static_cast<std::size_t>(offset - part.offset)];
    }
  }
  return std::nullopt;
}

bool StillHeld(const ImageFile& image, const std::vector<HeldBytes>& held) {
  std::vector<std::uint8_t> now;
  for (const HeldBytes& part : held) {
    // A part beyond the size taken at opening gives false here, before ReadAt would throw.
    // Subtracting after the offset test avoids a sum that could overflow.
    if (part.offset > image.size() || part.bytes.size() > image.size() - part.offset) return false;
    now.resize(part.bytes.size());
    image.ReadAt(part.offset, now);
    if (now != part.bytes) return false;
  }
  return true;
}

}  // namespace tavirn
