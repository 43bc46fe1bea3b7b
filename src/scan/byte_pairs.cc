#include "scan/byte_pairs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "scan/cpu_paths.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavirn {

namespace {

#if defined(TAVIRN_HAS_WIDE_PATHS)
// FindPair over the places [at, end), 32 at a time; `end` whole blocks
// past `at` and their second bytes inside. The place found, or `end`.
__attribute__((target("avx2"))) std::size_t FindPairAvx2(const std::uint8_t* from, std::size_t at,
                                                         std::size_t end, std::uint8_t first,
                                                         std::size_t gap, std::uint8_t second,
                                                         std::uint8_t second_mask) {
  const __m256i a = _mm256_set1_epi8(static_cast<char>(first));
  const __m256i b = _mm256_set1_epi8(static_cast<char>(second & second_mask));
  const __m256i m = _mm256_set1_epi8(static_cast<char>(second_mask));
  for (; at + 32 <= end; at += 32) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + at));
    const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + at + gap));
    const auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_cmpeq_epi8(x, a), _mm256_cmpeq_epi8(_mm256_and_si256(y, m), b))));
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
// FindPairPlaces for `kCount` pairs in one pass, 64 places at a time, up
// to where the furthest second byte of a block would leave the bytes, and
// the words of bits of `kRanges` ranges from the same blocks; gives the
// place it stopped at. Most blocks hold no pair, so a block is first told
// by the bytes that differ from each pair's: a byte is zero, in the least
// of them, where some pair stands. That costs two logic steps and a
// minimum a pair, where the compares into masks, which the processor runs
// at half the rate, would cost two.
template <std::size_t kCount, std::size_t kRanges>
__attribute__((target("avx512bw"))) std::size_t PairPlacesAvx512(
    std::span<const std::uint8_t> bytes, std::span<const BytePair> pairs,
    std::vector<PlaceWords>& found, std::span<BitsOfRange> ranges) {
  __m512i first[kCount + 1];
  __m512i second[kCount + 1];
  __m512i mask[kCount + 1];
  std::size_t gap[kCount + 1];
  std::size_t most_gap = 0;
  for (std::size_t i = 0; i < kCount; ++i) {
    first[i] = _mm512_set1_epi8(static_cast<char>(pairs[i].first));
    second[i] = _mm512_set1_epi8(static_cast<char>(pairs[i].second & pairs[i].mask));
    mask[i] = _mm512_set1_epi8(static_cast<char>(pairs[i].mask));
    gap[i] = pairs[i].gap;
    most_gap = std::max(most_gap, gap[i]);
  }
  __m512i lowest[kRanges + 1];
  __m512i span[kRanges + 1];
  std::uint64_t* words[kRanges + 1];
  for (std::size_t r = 0; r < kRanges; ++r) {
    lowest[r] = _mm512_set1_epi8(static_cast<char>(ranges[r].low));
    span[r] = _mm512_set1_epi8(static_cast<char>(ranges[r].high - ranges[r].low));
    words[r] = ranges[r].room.get();
  }
  // The bits of (a & b) ^ c and of (a ^ b) | c, for the logic step.
  constexpr int kMaskedDiffers = 0x6A;
  constexpr int kEitherDiffers = 0xBE;
  const std::uint8_t* data = bytes.data();
  std::size_t at = 0;
  for (; at + 64 + most_gap <= bytes.size(); at += 64) {
    const __m512i x = _mm512_loadu_si512(data + at);
#pragma GCC unroll 8
    for (std::size_t r = 0; r < kRanges; ++r) {
      words[r][at / 64] = _mm512_cmple_epu8_mask(_mm512_sub_epi8(x, lowest[r]), span[r]);
    }
    __m512i least = _mm512_set1_epi8(-1);
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kCount; ++i) {
      const __m512i y = _mm512_loadu_si512(data + at + gap[i]);
      const __m512i later = _mm512_ternarylogic_epi32(y, mask[i], second[i], kMaskedDiffers);
      least = _mm512_min_epu8(least, _mm512_ternarylogic_epi32(x, first[i], later, kEitherDiffers));
    }
    if (_mm512_testn_epi8_mask(least, least) == 0) continue;
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kCount; ++i) {
      const __m512i y = _mm512_and_si512(_mm512_loadu_si512(data + at + gap[i]), mask[i]);
      const __mmask64 hits =
          _mm512_mask_cmpeq_epi8_mask(_mm512_cmpeq_epi8_mask(x, first[i]), y, second[i]);
      if (hits != 0) found[i].AddWord(at, hits);
    }
  }
  return at;
}

using WidePass = std::size_t (*)(std::span<const std::uint8_t>, std::span<const BytePair>,
                                 std::vector<PlaceWords>&, std::span<BitsOfRange>);
// The passes by the number of pairs, then of ranges: one pair alone and no
// range takes FindPair's path; more would leave the processor too few
// registers.
constexpr std::size_t kMostWidePairs = 5;
constexpr std::size_t kMostWideRanges = 2;
template <std::size_t kCount, std::size_t... kRanges>
constexpr std::array<WidePass, kMostWideRanges + 1> PassesFor(std::index_sequence<kRanges...>) {
  return {PairPlacesAvx512<kCount, kRanges>...};
}
template <std::size_t... kCounts>
constexpr std::array<std::array<WidePass, kMostWideRanges + 1>, kMostWidePairs + 1> AllPasses(
    std::index_sequence<kCounts...>) {
  return {PassesFor<kCounts>(std::make_index_sequence<kMostWideRanges + 1>())...};
}
constexpr auto kWidePasses = AllPasses(std::make_index_sequence<kMostWidePairs + 1>());
#endif

}  // namespace

const std::uint8_t* FindPair(const std::uint8_t* from, std::size_t length, std::uint8_t first,
                             std::size_t gap, std::uint8_t second, std::uint8_t second_mask) {
  if (length <= gap) return nullptr;
  second &= second_mask;
  const std::size_t end = length - gap;  // One past the last place.
  std::size_t at = 0;
#if defined(TAVIRN_HAS_WIDE_PATHS)
  if (HasAvx512()) {
    at = FindPairAvx512(from, 0, end - end % 64, first, gap, second, second_mask);
    if (at < end - end % 64) return from + at;
  }
  if (HasAvx2()) {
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

std::vector<PlaceWords> FindPairPlaces(std::span<const std::uint8_t> bytes,
                                       std::span<const BytePair> pairs,
                                       std::span<BitsOfRange> ranges) {
  std::vector<PlaceWords> found(pairs.size());
  std::size_t at = 0;
#if defined(TAVIRN_HAS_WIDE_PATHS)
  const bool wide = pairs.size() <= kMostWidePairs && ranges.size() <= kMostWideRanges &&
                    (pairs.size() > 1 || !ranges.empty());
  if (HasAvx512() && wide) {
    for (BitsOfRange& range : ranges) range.room = ByteBits::RoomFor(bytes.size());
    at = kWidePasses[pairs.size()][ranges.size()](bytes, pairs, found, ranges);
  }
#endif
  // The rest, a pair at a time.
  const std::uint8_t* const end = bytes.data() + bytes.size();
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const BytePair& pair = pairs[i];
    for (const std::uint8_t* hit = bytes.data() + std::min(at, bytes.size());; ++hit) {
      hit = FindPair(hit, static_cast<std::size_t>(end - hit), pair.first, pair.gap, pair.second,
                     pair.mask);
      if (hit == nullptr) break;
      found[i].Add(static_cast<std::size_t>(hit - bytes.data()));
    }
  }
  for (BitsOfRange& range : ranges) {
#if defined(TAVIRN_HAS_WIDE_PATHS)
    if (range.room != nullptr) {
      range.bits = ByteBits(bytes, range.low, range.high, std::move(range.room), at / 64);
      continue;
    }
#endif
    range.bits = ByteBits(bytes, range.low, range.high);
  }
  return found;
}

}  // namespace tavirn
