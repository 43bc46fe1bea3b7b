#include "image/checksum.h"

namespace tavirn {

std::array<ByteWrite, 2> ChecksumWrites(
    const std::array<std::uint8_t, 2>& stored, const std::vector<ByteWrite>& writes,
    const std::function<std::uint8_t(std::uint64_t)>& old_byte) {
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

std::array<ByteWrite, 2> ChecksumWrites(const ImageFile& image,
                                        const std::vector<ByteWrite>& writes) {
  std::array<std::uint8_t, 2> stored{};
  image.ReadAt(kChecksumOffset, stored);
  return ChecksumWrites(stored, writes,
                        [&](std::uint64_t offset) { return image.ReadByte(offset); });
}

}  // namespace tavirn
