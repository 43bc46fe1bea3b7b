// Finding the places in an image where bytes at fixed distances from the
// place each lie in a range: the first, cheap step of every search, which
// must stay fast whatever the bytes are. Sixteen places are tested at once
// where the processor can (SSE2), one at a time elsewhere; or, from bits
// made for one range beforehand, 64 at once.

#ifndef TAVIRN_GAME_BYTE_SCAN_H_
#define TAVIRN_GAME_BYTE_SCAN_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavirn {

// The byte `offset` bytes past a place lies in [low, high].
struct ByteRange {
  std::size_t offset;
  std::uint8_t low;
  std::uint8_t high;
};

namespace byte_scan_detail {

inline bool InRange(std::uint8_t byte, const ByteRange& range) {
  return static_cast<std::uint8_t>(byte - range.low) <=
         static_cast<std::uint8_t>(range.high - range.low);
}

// Bit i set when place `at` + i passes `range`, for i 0 to 15; every byte
// read must lie in `bytes`.
inline unsigned BlockMask(const std::uint8_t* bytes, std::size_t at, const ByteRange& range) {
#if defined(__SSE2__)
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at + range.offset));
  const __m128i moved = _mm_sub_epi8(v, _mm_set1_epi8(static_cast<char>(range.low)));
  const __m128i above = _mm_subs_epu8(
      moved, _mm_set1_epi8(static_cast<char>(static_cast<std::uint8_t>(range.high - range.low))));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(above, _mm_setzero_si128())));
#else
  unsigned mask = 0;
  for (unsigned i = 0; i < 16; ++i)
    mask |= unsigned{InRange(bytes[at + range.offset + i], range)} << i;
  return mask;
#endif
}

}  // namespace byte_scan_detail

// Bit i set when the byte `range.offset` past place `at` + i passes
// `range`, for i 0 to 15; all those bytes must lie inside `bytes`.
inline unsigned PlacesPassing(std::span<const std::uint8_t> bytes, std::size_t at,
                              const ByteRange& range) {
  return byte_scan_detail::BlockMask(bytes.data(), at, range);
}

// Calls `found(p)` in rising order for every place p from `from` on whose
// bytes pass every range of `ranges` and lie inside `bytes`. `found`
// returns false to stop the scan. Only the first range may rule a block of
// places out before the others are tested, so that bytes made to pass some
// ranges cost no more than any others.
template <std::size_t N, typename Found>
void ForEachPlaceWhere(std::span<const std::uint8_t> bytes, std::size_t from,
                       const ByteRange (&ranges)[N], Found found) {
  using byte_scan_detail::BlockMask;
  static_assert(N > 0);
  std::size_t reach = 0;  // Bytes a place needs, itself included.
  for (const ByteRange& range : ranges) reach = range.offset + 1 > reach ? range.offset + 1 : reach;
  if (bytes.size() < reach) return;
  const std::size_t last = bytes.size() - reach;  // The last place whose bytes all lie inside.
  const std::uint8_t* data = bytes.data();
  // A first range of one byte value is looked for with memchr, which skips
  // bytes many times faster; at most once every 16 places.
  const bool one_value = ranges[0].low == ranges[0].high;
  std::size_t at = from;
  for (; at + 15 <= last; at += 16) {
    if (one_value) {
      const std::uint8_t* first = data + at + ranges[0].offset;
      const void* hit = std::memchr(first, ranges[0].low, last - at + 1);
      if (hit == nullptr) return;
      at += static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - first);
      if (at + 15 > last) break;
    }
    unsigned mask = BlockMask(data, at, ranges[0]);
    if (mask == 0) continue;
    for (std::size_t i = 1; i < N; ++i) mask &= BlockMask(data, at, ranges[i]);
    while (mask != 0) {
      const auto bit = static_cast<std::size_t>(__builtin_ctz(mask));
      if (!found(at + bit)) return;
      mask &= mask - 1;
    }
  }
  for (; at <= last; ++at) {
    bool passes = true;
    for (const ByteRange& range : ranges) {
      passes = passes && byte_scan_detail::InRange(data[at + range.offset], range);
    }
    if (passes && !found(at)) return;
  }
}

// One bit for each byte of some bytes, set where the byte lies in a range:
// made in one pass, so that scans of many places that each need several
// such bytes, at ranges most bytes pass, test 64 places at a time.
class ByteBits {
 public:
  ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high);

  std::size_t size() const { return size_; }
  // The 64 bits from byte `at` on, the first in the lowest bit; bits past
  // the end are clear.
  std::uint64_t BitsFrom(std::size_t at) const {
    const std::size_t word = at / 64;
    const unsigned shift = at % 64;
    if (word >= words_.size()) return 0;
    std::uint64_t bits = words_[word] >> shift;
    if (shift != 0 && word + 1 < words_.size()) bits |= words_[word + 1] << (64 - shift);
    return bits;
  }

 private:
  std::vector<std::uint64_t> words_;
  std::size_t size_ = 0;
};

// Calls `found(p)` in rising order for every place p from `from` on whose
// byte at each of `offsets` past it has its bit set in `bits`. `found`
// returns false to stop the scan.
template <std::size_t N, typename Found>
void ForEachPlaceWhere(const ByteBits& bits, std::size_t from, const std::size_t (&offsets)[N],
                       Found found) {
  static_assert(N > 0);
  std::size_t reach = 0;
  for (std::size_t offset : offsets) reach = offset + 1 > reach ? offset + 1 : reach;
  if (bits.size() < reach) return;
  const std::size_t end = bits.size() - reach + 1;  // One past the last place.
  for (std::size_t at = from; at < end; at += 64) {
    std::uint64_t places = ~std::uint64_t{0};
    for (std::size_t offset : offsets) places &= bits.BitsFrom(at + offset);
    if (end - at < 64) places &= (std::uint64_t{1} << (end - at)) - 1;
    while (places != 0) {
      const auto bit = static_cast<std::size_t>(__builtin_ctzll(places));
      if (!found(at + bit)) return;
      places &= places - 1;
    }
  }
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_BYTE_SCAN_H_
