#include "image/byte_bits.h"

#include <algorithm>

#include "image/cpu_paths.h"

namespace tavirn {

namespace {

#if defined(TAVIRN_HAS_WIDE_PATHS)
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
    unsigned count, PlaceWords& out) {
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
    AddPlaceWords(places, w, out);
  }
  return w;
}

#endif

}  // namespace

std::size_t ProgressionWordsWide(const std::uint64_t* words, std::size_t first, std::size_t last,
                                 unsigned start, unsigned step, unsigned count, PlaceWords& out) {
#if defined(TAVIRN_HAS_WIDE_PATHS)
  if (HasAvx512()) return ProgressionWordsAvx512(words, first, last, start, step, count, out);
#else
  (void)words, (void)last, (void)start, (void)step, (void)count, (void)out;
#endif
  return first;
}

ByteBits::ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high)
    : words_(WordsFor(bytes.size()), 0), size_(bytes.size()) {
  MakeFrom(bytes, low, high, 0);
}

ByteBits::ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high,
                   std::vector<std::uint64_t> words, std::size_t done)
    : words_(std::move(words)), size_(bytes.size()) {
  MakeFrom(bytes, low, high, done);
}

void ByteBits::MakeFrom(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high,
                        std::size_t done) {
  const ByteRange range{0, low, high};
  std::size_t at = 64 * done;
#if defined(TAVIRN_HAS_WIDE_PATHS)
  const std::span<const std::uint8_t> rest = bytes.subspan(std::min(at, bytes.size()));
  if (HasAvx512()) {
    at += WholeWordsAvx512(rest, low, high, words_.data() + done);
  } else if (HasAvx2()) {
    at += WholeWordsAvx2(rest, low, high, words_.data() + done);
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
