/*
 * Feeds the header's template from an image; call it before the writes reach the file, since old
 * bytes are read here.
 */
#include "image/checksum.h"

namespace tavirn {

std::array<ByteWrite, 2> ChecksumWrites(const ImageFile& image,
                                        const std::vector<ByteWrite>& writes) {
  std::array<std::uint8_t, 2> stored{};
  image.ReadAt(kChecksumOffset, stored);
  return ChecksumWrites(stored, writes,
                        [&](std::uint64_t offset) { return image.ReadByte(offset); });
}

}  // namespace tavirn
