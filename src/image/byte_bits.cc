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

// The same 64 bytes a word, for processors with AVX-512, whose compares
// give a word's bits at once.
__attribute__((target("avx512bw"))) std::size_t WholeWordsAvx512(
    std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high,
    std::uint64_t* words) {
  const __m512i lowest = _mm512_set1_epi8(static_cast<char>(low));
  const __m512i span = _mm512_set1_epi8(static_cast<char>(static_cast<std::uint8_t>(high - low)));
  std::size_t at = 0;
  for (; at + 64 <= bytes.size(); at += 64) {
    const __m512i v = _mm512_loadu_si512(bytes.data() + at);
    words[at / 64] = _mm512_cmple_epu8_mask(_mm512_sub_epi8(v, lowest), span);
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

// The same 64 places at a time, for processors with AVX-512.
__attribute__((target("avx512bw"))) std::size_t FindPairAvx512(const std::uint8_t* from,
                                                               std::size_t at, std::size_t end,
                                                               std::uint8_t first, std::size_t gap,
                                                               std::uint8_t second,
                                                               std::uint8_t second_mask) {
  const __m512i a = _mm512_set1_epi8(static_cast<char>(first));
  const __m512i b = _mm512_set1_epi8(static_cast<char>(second & second_mask));
  const __m512i m = _mm512_set1_epi8(static_cast<char>(second_mask));
  for (; at + 64 <= end; at += 64) {
    const __m512i x = _mm512_loadu_si512(from + at);
    const __m512i y = _mm512_loadu_si512(from + at + gap);
    const __mmask64 hits =
        _mm512_mask_cmpeq_epi8_mask(_mm512_cmpeq_epi8_mask(x, a), _mm512_and_si512(y, m), b);
    if (hits != 0) return at + static_cast<std::size_t>(__builtin_ctzll(hits));
  }
  return at;
}

bool CpuHasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512bw");
  return has;
}

// Lanes of words shifted down by `k` places, below 64, each lane's next
// word filling in from the top.
struct WideLanes {
  __m512i low;
  __m512i high;
};
__attribute__((target("avx512f"))) inline WideLanes ShiftedWide(WideLanes v, unsigned k) {
  const __m128i down = _mm_cvtsi32_si128(static_cast<int>(k));
  const __m128i up = _mm_cvtsi32_si128(static_cast<int>(64 - k));  // 64 clears.
  // The shifts of every lane, written as masked ones: GCC 12 warns of the
  // unmasked ones' undefined source.
  constexpr __mmask8 kAll = 0xFF;
  return {_mm512_or_si512(_mm512_maskz_srl_epi64(kAll, v.low, down),
                          _mm512_maskz_sll_epi64(kAll, v.high, up)),
          _mm512_maskz_srl_epi64(kAll, v.high, down)};
}

__attribute__((target("avx512f"))) std::size_t ProgressionWordsAvx512(
    const std::uint64_t* words, std::size_t first, std::size_t last, unsigned start, unsigned step,
    unsigned count, std::vector<std::pair<std::size_t, std::uint64_t>>& out) {
  std::size_t w = first;
  for (; w + 8 <= last; w += 8) {
    WideLanes held =
        ShiftedWide({_mm512_loadu_si512(words + w), _mm512_loadu_si512(words + w + 1)}, start);
    // The offsets doubled until all are held; the last ones overlap.
    unsigned have = 1;
    for (; have * 2 <= count; have *= 2) {
      const WideLanes more = ShiftedWide(held, have * step);
      held = {_mm512_and_si512(held.low, more.low), _mm512_and_si512(held.high, more.high)};
    }
    __m512i places = held.low;
    if (have < count)
      places = _mm512_and_si512(places, ShiftedWide(held, (count - have) * step).low);
    if (_mm512_test_epi64_mask(places, places) == 0) continue;
    alignas(64) std::uint64_t each[8];
    _mm512_store_si512(each, places);
    for (std::size_t i = 0; i < 8; ++i) {
      if (each[i] != 0) out.push_back({64 * (w + i), each[i]});
    }
  }
  return w;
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
  if (CpuHasAvx512()) {
    at = FindPairAvx512(from, 0, end - end % 64, first, gap, second, second_mask);
    if (at < end - end % 64) return from + at;
  }
  if (CpuHasAvx2()) {
    at = FindPairAvx2(from, at, end - end % 32, first, gap, second, second_mask);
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

const std::uint8_t* FindBytes(std::span<const std::uint8_t> bytes, std::size_t from,
                              std::span<const std::uint8_t> needle) {
  if (needle.empty() || from > bytes.size() || bytes.size() - from < needle.size()) return nullptr;
  const std::size_t gap = needle.size() - 1;
  const std::uint8_t* const end = bytes.data() + bytes.size();
  for (const std::uint8_t* at = bytes.data() + from;; ++at) {
    at = FindPair(at, static_cast<std::size_t>(end - at), needle.front(), gap, needle.back());
    if (at == nullptr || std::memcmp(at, needle.data(), needle.size()) == 0) return at;
  }
}

std::size_t ProgressionWordsWide(const std::uint64_t* words, std::size_t first, std::size_t last,
                                 unsigned start, unsigned step, unsigned count,
                                 std::vector<std::pair<std::size_t, std::uint64_t>>& out) {
#if defined(TAVIRN_HAS_AVX2_PATHS)
  if (CpuHasAvx512()) return ProgressionWordsAvx512(words, first, last, start, step, count, out);
#else
  (void)words, (void)last, (void)start, (void)step, (void)count, (void)out;
#endif
  return first;
}

ByteBits::ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high)
    : words_((bytes.size() + 63) / 64 + 1, 0), size_(bytes.size()) {
  const ByteRange range{0, low, high};
  std::size_t at = 0;
#if defined(TAVIRN_HAS_AVX2_PATHS)
  if (CpuHasAvx512()) {
    at = WholeWordsAvx512(bytes, low, high, words_.data());
  } else if (CpuHasAvx2()) {
    at = WholeWordsAvx2(bytes, low, high, words_.data());
  }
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
