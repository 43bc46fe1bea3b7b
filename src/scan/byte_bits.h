// The bytes of an image that lie in a range, found sixteen at a time where
// the processor can (SSE2), one at a time elsewhere; and one bit for each
// byte, set where it lies in a range, for scans that test 64 places at once
// (bit_places.h), made wider where the processor has AVX2 or AVX-512.

#ifndef TAVIRN_SCAN_BYTE_BITS_H_
#define TAVIRN_SCAN_BYTE_BITS_H_

#include <cstddef>
#include <cstdint>
#include <memory>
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

// True where `byte` lies in `range`.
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

// One bit for each byte of some bytes, set where the byte lies in a range:
// made in one pass, so that scans of many places that each need several
// such bytes, at ranges most bytes pass, test 64 places at a time.
class ByteBits {
 public:
  // Room for the words of bits, left as it comes until they are written:
  // clearing it first would cost as much as making them.
  using Room = std::unique_ptr<std::uint64_t[]>;
  // The words the bits of `size` bytes take: one past the last byte's.
  static std::size_t WordsFor(std::size_t size) { return (size + 63) / 64 + 1; }
  static Room RoomFor(std::size_t size) { return Room(new std::uint64_t[WordsFor(size)]); }

  ByteBits() = default;
  ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high);
  // The same, where the words before word `done` in `room`, made by
  // RoomFor(bytes.size()), were made already, by a pass that had the bytes
  // at hand for another reason.
  ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high, Room room,
           std::size_t done);

  std::size_t size() const { return size_; }
  // The bits of bytes 64 * `k` to 64 * `k` + 63; one word past the last
  // byte's is there too, and clear.
  std::uint64_t Word(std::size_t k) const { return words_[k]; }
  std::span<const std::uint64_t> Words() const { return {words_.get(), count_}; }
  // The 64 bits from byte `at` on, the first in the lowest bit; bits past
  // the end are clear.
  std::uint64_t BitsFrom(std::size_t at) const {
    const std::size_t word = at / 64;
    const unsigned shift = at % 64;
    if (word >= count_) return 0;
    std::uint64_t bits = words_[word] >> shift;
    if (shift != 0 && word + 1 < count_) bits |= words_[word + 1] << (64 - shift);
    return bits;
  }

 private:
  // Makes the bits from word `done` on; those before it are made already,
  // and the words after them are clear.
  void MakeFrom(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high,
                std::size_t done);

  Room words_;
  std::size_t count_ = 0;
  std::size_t size_ = 0;
};

}  // namespace tavirn

#endif  // TAVIRN_SCAN_BYTE_BITS_H_
