// Places in some bytes kept as words of bits (PlaceWords), and the places
// where the bits of a range (ByteBits) are set at each of a few offsets
// past a place: the starts of the game's tables of bank addresses. Scanned
// eight words of bits at a time where the processor has AVX-512;
// byte_scan.h takes the words left, two at a time or one.

#ifndef TAVIRN_SCAN_BIT_PLACES_H_
#define TAVIRN_SCAN_BIT_PLACES_H_

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "scan/cpu_paths.h"

namespace tavirn {

// Places in some bytes, in rising order, kept as the first place of each
// 64 that holds one and those places' bits: few in any game's bytes, and a
// word for each 64 at most where bytes are made to hold a table's shape
// everywhere.
class PlaceWords {
 public:
  void Add(std::size_t at) {
    const std::size_t word = at - at % 64;
    if (words_.empty() || words_.back().first != word) words_.push_back({word, 0});
    words_.back().second |= std::uint64_t{1} << (at % 64);
  }
  // Bits of the 64 places from `word` on, past those added before.
  void AddWord(std::size_t word, std::uint64_t bits) { words_.push_back({word, bits}); }

  // Calls `found(p)` for each place p from `from` on in rising order;
  // `found` returns false to stop.
  template <typename Found>
  void ForEachFrom(std::size_t from, Found found) const {
    for (const auto& [word, bits] : words_) {
      if (word + 63 < from) continue;
      std::uint64_t left = bits;
      if (word < from) left &= ~std::uint64_t{0} << (from - word);
      for (; left != 0; left &= left - 1) {
        if (!found(word + static_cast<std::size_t>(__builtin_ctzll(left)))) return;
      }
    }
  }

 private:
  std::vector<std::pair<std::size_t, std::uint64_t>> words_;
};

// Where processors have AVX-512, eight words of bits at a time: for words
// [first, last) of `words`, the places p whose bits at p + `start`,
// p + `start` + `step` and on, `count` of them and all below p + 64, are
// all set, appended to `out` as a word's first place and its bits where
// there are any. Gives the word it stopped at: `first` on other
// processors. Each word's next must be in `words` too.
std::size_t ProgressionWordsWide(const std::uint64_t* words, std::size_t first, std::size_t last,
                                 unsigned start, unsigned step, unsigned count, PlaceWords& out);

#if defined(TAVIRN_HAS_WIDE_PATHS)
// The words of `places` that hold one, the eight from word `w` on, added
// to `out`.
__attribute__((target("avx512f"))) inline void AddPlaceWords(__m512i places, std::size_t w,
                                                             PlaceWords& out) {
  if (_mm512_test_epi64_mask(places, places) == 0) return;
  alignas(64) std::uint64_t each[8];
  _mm512_store_si512(each, places);
  for (std::size_t i = 0; i < 8; ++i) {
    if (each[i] != 0) out.AddWord(64 * (w + i), each[i]);
  }
}

// JoinedShiftWordsWide's pass: the offsets are known when the program is
// built, so each shift is one instruction with its count written in.
template <std::size_t... kOffsets>
__attribute__((target("avx512f,avx512vbmi2"))) std::size_t JoinedShiftWords(
    const std::uint64_t* words, std::size_t first, std::size_t last, PlaceWords& out) {
  std::size_t w = first;
  for (; w + 8 <= last; w += 8) {
    const __m512i low = _mm512_loadu_si512(words + w);
    const __m512i high = _mm512_loadu_si512(words + w + 1);
    __m512i places = _mm512_set1_epi64(-1);
    ((places = _mm512_and_si512(places, _mm512_shrdi_epi64(low, high, static_cast<int>(kOffsets)))),
     ...);
    AddPlaceWords(places, w, out);
  }
  return w;
}
#endif

// Where processors have AVX-512 and its shifts of two words joined, eight
// words of bits at a time, a shift each offset: for words [first, last) of
// `words`, the places p whose bits at p + each of `kOffsets`, all below
// 64, are all set, appended to `out` as a word's first place and its bits
// where there are any. Gives the word it stopped at: `first` on other
// processors. Each word's next must be in `words` too.
template <std::size_t... kOffsets>
std::size_t JoinedShiftWordsWide(const std::uint64_t* words, std::size_t first, std::size_t last,
                                 PlaceWords& out) {
  static_assert(sizeof...(kOffsets) > 0 && ((kOffsets < 64) && ...));
#if defined(TAVIRN_HAS_WIDE_PATHS)
  if (HasAvx512Vbmi2()) return JoinedShiftWords<kOffsets...>(words, first, last, out);
#else
  (void)words, (void)last, (void)out;
#endif
  return first;
}

}  // namespace tavirn

#endif  // TAVIRN_SCAN_BIT_PLACES_H_
