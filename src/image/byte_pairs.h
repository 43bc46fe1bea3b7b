// Two bytes a gap apart, and runs of bytes, found in an image's bytes
// many places at a time: where the searches of its tables start.

#ifndef TAVIRN_IMAGE_BYTE_PAIRS_H_
#define TAVIRN_IMAGE_BYTE_PAIRS_H_

#include <cstddef>
#include <cstdint>
#include <span>

namespace tavirn {

// The first place p of the `length` bytes from `from` with `first` at p and
// a byte at p + `gap` that is `second` where `second_mask` has its bits
// set, both inside, or null. Two bytes rule out far more places than one:
// where the first alone is common, as any value is in some images, this
// looks at 64 places at a time (AVX-512), 32 (AVX2) or 16 (SSE2, and
// WebAssembly's SIMD), where memchr would stop at each.
const std::uint8_t* FindPair(const std::uint8_t* from, std::size_t length, std::uint8_t first,
                             std::size_t gap, std::uint8_t second, std::uint8_t second_mask = 0xFF);

// The first place from `bytes[from]` on where all of `needle` stands, or
// null; found by its first and last bytes.
const std::uint8_t* FindBytes(std::span<const std::uint8_t> bytes, std::size_t from,
                              std::span<const std::uint8_t> needle);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_BYTE_PAIRS_H_
