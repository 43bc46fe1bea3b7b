#include "image/byte_bits.h"

#include <cstring>

namespace tavirn {

ByteBits::ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high)
    : words_((bytes.size() + 63) / 64 + 1, 0), size_(bytes.size()) {
  const ByteRange range{0, low, high};
  std::size_t at = 0;
  // A word at a time, from four blocks of sixteen.
  for (; at + 64 <= bytes.size(); at += 64) {
    std::uint64_t word = 0;
    for (unsigned block = 0; block < 4; ++block) {
      word |= static_cast<std::uint64_t>(BlockMask(bytes.data(), at + 16 * block, range))
              << (16 * block);
    }
    words_[at / 64] = word;
  }
  for (; at + 16 <= bytes.size(); at += 16) {
    const auto mask = static_cast<std::uint64_t>(BlockMask(bytes.data(), at, range));
    words_[at / 64] |= mask << (at % 64);
  }
  for (; at < bytes.size(); ++at) {
    if (InRange(bytes[at], range)) words_[at / 64] |= std::uint64_t{1} << (at % 64);
  }
}

}  // namespace tavirn
