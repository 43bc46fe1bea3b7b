#include "image/byte_bits.h"

#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#define TAVIRN_HAS_AVX2_PATHS 1
#include <immintrin.h>
#endif

namespace tavirn {

namespace {

#if defined(TAVIRN_HAS_AVX2_PATHS)
// The bits of the whole words of `bytes` in [low, high], 32 bytes at a
// time, for processors with AVX2: the one pass over an image that its
// searches share, at twice the speed of sixteen at a time.
__attribute__((target("avx2"))) std::size_t WholeWordsAvx2(std::span<const std::uint8_t> bytes,
                                                           std::uint8_t low, std::uint8_t high,
                                                           std::uint64_t* words) {
  const __m256i lowest = _mm256_set1_epi8(static_cast<char>(low));
  const __m256i span = _mm256_set1_epi8(static_cast<char>(static_cast<std::uint8_t>(high - low)));
  std::size_t at = 0;
  for (; at + 64 <= bytes.size(); at += 64) {
    std::uint64_t word = 0;
    for (unsigned half = 0; half < 2; ++half) {
      const __m256i v =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes.data() + at + 32 * half));
      const __m256i above = _mm256_subs_epu8(_mm256_sub_epi8(v, lowest), span);
      const auto mask = static_cast<std::uint32_t>(
          _mm256_movemask_epi8(_mm256_cmpeq_epi8(above, _mm256_setzero_si256())));
      word |= static_cast<std::uint64_t>(mask) << (32 * half);
    }
    words[at / 64] = word;
  }
  return at;
}

// Bytes set to all ones at the 32 places from `p` whose first byte is `a`
// and whose byte `gap` on, masked with `m`, is `b`.
__attribute__((target("avx2"))) inline __m256i PairsAvx2(const std::uint8_t* p, std::size_t gap,
                                                         __m256i a, __m256i b, __m256i m) {
  const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + gap));
  return _mm256_and_si256(_mm256_cmpeq_epi8(x, a), _mm256_cmpeq_epi8(_mm256_and_si256(y, m), b));
}

// FindPair over the places [at, end), 32 at a time; `end` whole blocks
// past `at` and their second bytes inside. The place found, or `end`.
__attribute__((target("avx2"))) std::size_t FindPairAvx2(const std::uint8_t* from, std::size_t at,
                                                         std::size_t end, std::uint8_t first,
                                                         std::size_t gap, std::uint8_t second,
                                                         std::uint8_t second_mask) {
  const __m256i a = _mm256_set1_epi8(static_cast<char>(first));
  const __m256i b = _mm256_set1_epi8(static_cast<char>(second & second_mask));
  const __m256i m = _mm256_set1_epi8(static_cast<char>(second_mask));
  // Two blocks a test, where most hold none.
  for (; at + 64 <= end; at += 64) {
    const __m256i low = PairsAvx2(from + at, gap, a, b, m);
    const __m256i high = PairsAvx2(from + at + 32, gap, a, b, m);
    if (_mm256_testz_si256(_mm256_or_si256(low, high), _mm256_or_si256(low, high))) continue;
    const auto mask =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(low))) |
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high))) << 32;
    return at + static_cast<std::size_t>(__builtin_ctzll(mask));
  }
  for (; at + 32 <= end; at += 32) {
    const auto mask =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(PairsAvx2(from + at, gap, a, b, m)));
    if (mask != 0) return at + static_cast<std::size_t>(__builtin_ctz(mask));
  }
  return at;
}

bool CpuHasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

const std::uint8_t* FindPair(const std::uint8_t* from, std::size_t length, std::uint8_t first,
                             std::size_t gap, std::uint8_t second, std::uint8_t second_mask) {
  if (length <= gap) return nullptr;
  second &= second_mask;
  const std::size_t end = length - gap;  // One past the last place.
  std::size_t at = 0;
#if defined(TAVIRN_HAS_AVX2_PATHS)
  if (CpuHasAvx2()) {
    at = FindPairAvx2(from, 0, end - end % 32, first, gap, second, second_mask);
    if (at < end - end % 32) return from + at;
  }
#endif
#if defined(__SSE2__)
  const __m128i a = _mm_set1_epi8(static_cast<char>(first));
  const __m128i b = _mm_set1_epi8(static_cast<char>(second));
  const __m128i m = _mm_set1_epi8(static_cast<char>(second_mask));
  for (; at + 16 <= end; at += 16) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at + gap));
    const auto mask = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(_mm_and_si128(y, m), b))));
    if (mask != 0) return from + at + __builtin_ctz(mask);
  }
#endif
  for (; at < end; ++at) {
    if (from[at] == first && (from[at + gap] & second_mask) == second) return from + at;
  }
  return nullptr;
}

ByteBits::ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high)
    : words_((bytes.size() + 63) / 64 + 1, 0), size_(bytes.size()) {
  const ByteRange range{0, low, high};
  std::size_t at = 0;
#if defined(TAVIRN_HAS_AVX2_PATHS)
  if (CpuHasAvx2()) at = WholeWordsAvx2(bytes, low, high, words_.data());
#endif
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
