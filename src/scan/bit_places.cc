#include "scan/bit_places.h"

namespace tavirn {

namespace {

#if defined(TAVIRN_HAS_WIDE_PATHS)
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

}  // namespace tavirn
