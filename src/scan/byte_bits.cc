#include "scan/byte_bits.h"

#include <algorithm>

#include "scan/cpu_paths.h"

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

#endif

}  // namespace

ByteBits::ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high)
    : words_(RoomFor(bytes.size())), count_(WordsFor(bytes.size())), size_(bytes.size()) {
  MakeFrom(bytes, low, high, 0);
}

ByteBits::ByteBits(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high,
                   Room room, std::size_t done)
    : words_(std::move(room)), count_(WordsFor(bytes.size())), size_(bytes.size()) {
  MakeFrom(bytes, low, high, done);
}

void ByteBits::MakeFrom(std::span<const std::uint8_t> bytes, std::uint8_t low, std::uint8_t high,
                        std::size_t done) {
  const ByteRange range{0, low, high};
  std::size_t at = 64 * done;
#if defined(TAVIRN_HAS_WIDE_PATHS)
  const std::span<const std::uint8_t> rest = bytes.subspan(std::min(at, bytes.size()));
  if (HasAvx512()) {
    at += WholeWordsAvx512(rest, low, high, words_.get() + done);
  } else if (HasAvx2()) {
    at += WholeWordsAvx2(rest, low, high, words_.get() + done);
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
  // The last bytes' words and the one past them, set a bit at a time.
  std::fill(words_.get() + at / 64, words_.get() + count_, 0);
  for (; at + 16 <= bytes.size(); at += 16) {
    const auto mask = static_cast<std::uint64_t>(BlockMask(bytes.data(), at, range));
    words_[at / 64] |= mask << (at % 64);
  }
  for (; at < bytes.size(); ++at) {
    if (InRange(bytes[at], range)) words_[at / 64] |= std::uint64_t{1} << (at % 64);
  }
}

}  // namespace tavirn
