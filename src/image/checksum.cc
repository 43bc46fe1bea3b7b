#include "image/checksum.h"

namespace tavirn {

std::array<ByteWrite, 2> ChecksumWrites(const ImageFile& image,
                                        const std::vector<ByteWrite>& writes) {
  std::array<std::uint8_t, 2> stored{};
  image.ReadAt(kChecksumOffset, stored);
  // Unsigned arithmetic wraps, which is the modulo 0x10000 the game uses.
  auto checksum = static_cast<std::uint16_t>(stored[0] << 8 | stored[1]);
  for (const auto& [offset, value] : FinalValues(writes)) {
    // The checksum's own bytes are not in its sum.
    if (offset == kChecksumOffset || offset == kChecksumOffset + 1) continue;
    checksum = static_cast<std::uint16_t>(checksum + value - image.ReadByte(offset));
  }
  return {{{kChecksumOffset, static_cast<std::uint8_t>(checksum >> 8)},
           {kChecksumOffset + 1, static_cast<std::uint8_t>(checksum & 0xFF)}}};
}

}  // namespace tavirn
