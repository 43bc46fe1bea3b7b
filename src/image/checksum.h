// The cartridge's global checksum, kept as it was through every change.

#ifndef TAVIRN_IMAGE_CHECKSUM_H_
#define TAVIRN_IMAGE_CHECKSUM_H_

#include <array>
#include <cstdint>
#include <functional>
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
std::array<ByteWrite, 2> ChecksumWrites(const std::array<std::uint8_t, 2>& stored,
                                        const std::vector<ByteWrite>& writes,
                                        const std::function<std::uint8_t(std::uint64_t)>& old_byte);

// The same for `image`, whose stored checksum and old bytes it reads.
std::array<ByteWrite, 2> ChecksumWrites(const ImageFile& image,
                                        const std::vector<ByteWrite>& writes);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_CHECKSUM_H_
