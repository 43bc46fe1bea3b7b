// A byte, two bytes a gap apart, and runs of bytes, found in an image's
// bytes many places at a time: where the searches of its tables start. The
// places of several pairs can be found in one pass.

#ifndef TAVIRN_SCAN_BYTE_PAIRS_H_
#define TAVIRN_SCAN_BYTE_PAIRS_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "scan/bit_places.h"
#include "scan/byte_bits.h"
#include "scan/cpu_paths.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavirn {

// The first of the `length` bytes from `from` that is `value`, or null:
// memchr, but for the page, whose C library's memchr looks at a word at a
// time where WebAssembly's SIMD looks at sixteen bytes.
inline const std::uint8_t* FindByte(const std::uint8_t* from, std::uint8_t value,
                                    std::size_t length) {
#if defined(__EMSCRIPTEN__) && defined(__SSE2__)
  const __m128i wanted = _mm_set1_epi8(static_cast<char>(value));
  std::size_t at = 0;
  for (; at + 16 <= length; at += 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)));
    if (mask != 0) return from + at + __builtin_ctz(mask);
  }
  for (; at < length; ++at) {
    if (from[at] == value) return from + at;
  }
  return nullptr;
#else
  return static_cast<const std::uint8_t*>(std::memchr(from, value, length));
#endif
}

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

// Calls `found(p)` for each place p from `from` on where all of `needle`
// stands, in rising order; `found` returns false to stop.
template <typename Found>
void ForEachPlaceOf(std::span<const std::uint8_t> bytes, std::size_t from,
                    std::span<const std::uint8_t> needle, Found found) {
  for (const std::uint8_t* hit = FindBytes(bytes, from, needle); hit != nullptr;
       hit = FindBytes(bytes, static_cast<std::size_t>(hit - bytes.data()) + 1, needle)) {
    if (!found(static_cast<std::size_t>(hit - bytes.data()))) return;
  }
}

// Two bytes a gap apart, as FindPair looks for them.
struct BytePair {
  std::uint8_t first = 0;
  std::size_t gap = 0;
  std::uint8_t second = 0;
  std::uint8_t mask = 0xFF;

  bool operator==(const BytePair&) const = default;
};

// A range of byte values whose bits a pass over some bytes makes as well:
// `bits` is set by the pass, `room` is where it works.
struct BitsOfRange {
  std::uint8_t low = 0;
  std::uint8_t high = 0;
  ByteBits bits;
  ByteBits::Room room;
};

// The places of each of `pairs` in `bytes`, as FindPair finds them, and
// the bits of each of `ranges`, as ByteBits makes them: where the processor
// has AVX-512, those of up to five pairs and two ranges in one pass over
// the bytes, which costs little more than the pass for one.
std::vector<PlaceWords> FindPairPlaces(std::span<const std::uint8_t> bytes,
                                       std::span<const BytePair> pairs,
                                       std::span<BitsOfRange> ranges = {});

// True where FindPairPlaces makes the bits of its ranges in its pass over
// the pairs, at little more cost than the pairs alone; elsewhere each
// range costs a pass of its own.
inline bool PairPassMakesBits() {
#if defined(TAVIRN_HAS_WIDE_PATHS)
  return HasAvx512();
#else
  return false;
#endif
}

}  // namespace tavirn

#endif  // TAVIRN_SCAN_BYTE_PAIRS_H_
