// The cartridge's global checksum, kept as it was through every change.

#ifndef TAVIRN_IMAGE_CHECKSUM_H_
#define TAVIRN_IMAGE_CHECKSUM_H_

#include <array>
#include <cstdint>
#include <vector>

#include "image/byte_write.h"
#include "image/image_file.h"

namespace tavirn {

// The global checksum: the 16-bit sum of every byte but its own two, stored
// high byte first.
inline constexpr std::uint64_t kChecksumOffset = 0x14E;

// The checksum write that keeps the stored checksum as right, or as wrong,
// as it was: `stored` moved by the sum of (new - old) over the bytes
// `writes` change, the last write to an offset counting, where `old_byte`
// gives each byte as the file holds it before the writes.
template <typename OldByte>
std::array<ByteWrite, 2> ChecksumWrites(const std::array<std::uint8_t, 2>& stored,
                                        const std::vector<ByteWrite>& writes, OldByte old_byte) {
  // Unsigned arithmetic wraps, which is the modulo 0x10000 the game uses.
  auto checksum = static_cast<std::uint16_t>(stored[0] << 8 | stored[1]);
  for (const auto& [offset, value] : FinalValues(writes)) {
    // The checksum's own bytes are not in its sum.
    if (offset == kChecksumOffset || offset == kChecksumOffset + 1) continue;
    checksum = static_cast<std::uint16_t>(checksum + value - old_byte(offset));
  }
  return {{{kChecksumOffset, static_cast<std::uint8_t>(checksum >> 8)},
           {kChecksumOffset + 1, static_cast<std::uint8_t>(checksum & 0xFF)}}};
}

// The same for `image`, whose stored checksum and old bytes it reads.
std::array<ByteWrite, 2> ChecksumWrites(const ImageFile& image,
                                        const std::vector<ByteWrite>& writes);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_CHECKSUM_H_
