// Finding the places in an image where bytes at fixed distances from the
// place each lie in a range: the first, cheap step of every search, which
// must stay fast whatever the bytes are. Sixteen places are tested at once
// where the processor can (SSE2), one at a time elsewhere; or, from bits
// made for one range beforehand, 64 at once.

#ifndef TAVIRN_GAME_SEARCH_BYTE_SCAN_H_
#define TAVIRN_GAME_SEARCH_BYTE_SCAN_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "image/search_window.h"
#include "scan/bit_places.h"
#include "scan/byte_bits.h"
#include "scan/byte_pairs.h"

namespace tavirn {

// Bit i set when the byte `range.offset` past place `at` + i passes
// `range`, for i 0 to 15; all those bytes must lie inside `bytes`.
inline unsigned PlacesPassing(std::span<const std::uint8_t> bytes, std::size_t at,
                              const ByteRange& range) {
  return BlockMask(bytes.data(), at, range);
}

// Bytes a place needs for `ranges`, itself included.
template <std::size_t N>
std::size_t ReachOf(const ByteRange (&ranges)[N]) {
  std::size_t reach = 0;
  for (const ByteRange& range : ranges) reach = range.offset + 1 > reach ? range.offset + 1 : reach;
  return reach;
}

// Calls `found(p)` in rising order for every place p from `from` on whose
// bytes pass every range of `ranges` and lie inside `bytes`. `found`
// returns false to stop the scan. Only the first range may rule a block of
// places out before the others are tested, so that bytes made to pass some
// ranges cost no more than any others.
template <std::size_t N, typename Found>
void ForEachPlaceWhere(std::span<const std::uint8_t> bytes, std::size_t from,
                       const ByteRange (&ranges)[N], Found found) {
  static_assert(N > 0);
  const std::size_t reach = ReachOf(ranges);
  if (bytes.size() < reach) return;
  const std::size_t last = bytes.size() - reach;  // The last place whose bytes all lie inside.
  const std::uint8_t* data = bytes.data();
  // A first range of one byte value is looked for with FindByte, which
  // skips bytes many times faster; at most once every 16 places.
  const bool one_value = ranges[0].low == ranges[0].high;
  std::size_t at = from;
  for (; at + 15 <= last; at += 16) {
    if (one_value) {
      const std::uint8_t* first = data + at + ranges[0].offset;
      const std::uint8_t* hit = FindByte(first, ranges[0].low, last - at + 1);
      if (hit == nullptr) return;
      at += static_cast<std::size_t>(hit - first);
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
      passes = passes && InRange(data[at + range.offset], range);
    }
    if (passes && !found(at)) return;
  }
}

// ForEachPlaceWhere over the bytes of `window`. Where its first two ranges
// are single values, the second further on, the places are those the
// window has found for that pair, with the load's other searches' pairs,
// each then tested against every range.
template <std::size_t N, typename Found>
void ForEachPlaceWhere(SearchWindow& window, std::size_t from, const ByteRange (&ranges)[N],
                       Found found) {
  static_assert(N > 1);
  const std::span<const std::uint8_t> bytes = window.Bytes();
  const ByteRange& first = ranges[0];
  const ByteRange& second = ranges[1];
  if (first.low != first.high || second.low != second.high || second.offset <= first.offset) {
    ForEachPlaceWhere(bytes, from, ranges, found);
    return;
  }
  const std::size_t reach = ReachOf(ranges);
  if (bytes.size() < reach) return;
  const std::size_t last = bytes.size() - reach;  // The last place whose bytes all lie inside.
  const BytePair pair{first.low, second.offset - first.offset, second.low};
  window.Pairs(pair).ForEachFrom(from + first.offset, [&](std::size_t at) {
    const std::size_t place = at - first.offset;
    if (place > last) return false;
    for (const ByteRange& range : ranges) {
      if (!InRange(bytes[place + range.offset], range)) return true;
    }
    return found(place);
  });
}

// The places p from `from` on whose byte at each of `offsets` past it has
// its bit set in `bits`, found in one pass and kept as bits themselves, so
// that searches that look at the same places scan for them once.
class MatchingPlaces {
 public:
  template <std::size_t N>
  MatchingPlaces(const ByteBits& bits, std::size_t from, const std::size_t (&offsets)[N]);

  // The same for offsets known when the program is built, all below 64,
  // from a whole word on (`from` a multiple of 64): each word of places
  // from two words of bits, with no more than a shift and an and for each
  // offset. What the searches of the games' tables use.
  template <std::size_t... kOffsets>
  static MatchingPlaces Where(const ByteBits& bits, std::size_t from);

  // Calls `found(p)` for every place in rising order; `found` returns false
  // to stop.
  template <typename Found>
  void ForEach(Found found) const {
    words_.ForEachFrom(0, found);
  }

 private:
  PlaceWords words_;
  MatchingPlaces() = default;
};

namespace byte_scan_detail {

// Bits `k` to `k` + 63 of the 128 bits `high`:`low`.
template <std::size_t k>
std::uint64_t BitsAt(std::uint64_t low, std::uint64_t high) {
  if constexpr (k == 0) {
    return low;
  } else {
    return low >> k | high << (64 - k);
  }
}

// Where every one of `kOffsets` past a place has its bit set, for the 64
// places from bit 0 of the 128 bits `high`:`low`.
template <std::size_t... kOffsets>
std::uint64_t PlacesIn(std::uint64_t low, std::uint64_t high) {
  return (BitsAt<kOffsets>(low, high) & ...);
}

// True where `kOffsets` rise by one step, three or more of them.
template <std::size_t... kOffsets>
constexpr bool IsProgression() {
  constexpr std::size_t offsets[] = {kOffsets...};
  constexpr std::size_t count = sizeof...(kOffsets);
  if (count < 3 || offsets[1] <= offsets[0]) return false;
  for (std::size_t i = 2; i < count; ++i) {
    if (offsets[i] - offsets[i - 1] != offsets[1] - offsets[0]) return false;
  }
  return true;
}

#if defined(__SSE2__)
// PlacesIn for offsets that rise by one step, two words at once, each lane
// a word and the one after it (SSE2 on x86, and WebAssembly's SIMD in the
// page): the offsets are doubled until all are held, so that eight cost
// three shifts, not seven.
struct Lanes {
  __m128i low;
  __m128i high;
};
template <std::size_t k>
Lanes Shifted(Lanes v) {
  if constexpr (k == 0) {
    return v;
  } else if constexpr (k < 64) {
    return {_mm_or_si128(_mm_srli_epi64(v.low, k), _mm_slli_epi64(v.high, 64 - k)),
            _mm_srli_epi64(v.high, k)};
  } else {
    return {_mm_srli_epi64(v.high, k - 64), _mm_setzero_si128()};
  }
}
template <std::size_t kStep, std::size_t kCount, std::size_t kHave>
__m128i Doubled(Lanes held) {
  if constexpr (kHave * 2 <= kCount) {
    const Lanes more = Shifted<kHave * kStep>(held);
    return Doubled<kStep, kCount, kHave * 2>(
        {_mm_and_si128(held.low, more.low), _mm_and_si128(held.high, more.high)});
  } else if constexpr (kHave < kCount) {
    // The last ones overlap those held: kCount - kHave is below kHave.
    return _mm_and_si128(held.low, Shifted<(kCount - kHave) * kStep>(held).low);
  } else {
    return held.low;
  }
}

// The places of words [first, last), two words at a time, added to `out`;
// gives the word it stopped at. Each word's next must be in `words` too.
template <std::size_t... kOffsets>
std::size_t ProgressionWords(const std::uint64_t* words, std::size_t first, std::size_t last,
                             PlaceWords& out) {
  constexpr std::size_t offsets[] = {kOffsets...};
  constexpr std::size_t step = offsets[1] - offsets[0];
  std::size_t w = first;
  for (; w + 2 <= last; w += 2) {
    const Lanes lanes{_mm_loadu_si128(reinterpret_cast<const __m128i*>(words + w)),
                      _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + w + 1))};
    const __m128i places = Doubled<step, sizeof...(kOffsets), 1>(Shifted<offsets[0]>(lanes));
    alignas(16) std::uint64_t each[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(each), places);
    if (each[0] != 0) out.AddWord(64 * w, each[0]);
    if (each[1] != 0) out.AddWord(64 * (w + 1), each[1]);
  }
  return w;
}
#endif

}  // namespace byte_scan_detail

template <std::size_t... kOffsets>
MatchingPlaces MatchingPlaces::Where(const ByteBits& bits, std::size_t from) {
  static_assert(sizeof...(kOffsets) > 0 && ((kOffsets < 64) && ...));
  constexpr std::size_t offsets[] = {kOffsets...};
  if (from % 64 != 0) return MatchingPlaces(bits, from, offsets);
  MatchingPlaces found;
  constexpr std::size_t reach = std::max({kOffsets...}) + 1;
  if (bits.size() < reach || from > bits.size() - reach) return found;
  const std::size_t end = bits.size() - reach + 1;  // One past the last place.
  const std::uint64_t* words = bits.Words().data();
  // The words whose places all lie before `end`, eight at a time where
  // the processor can, else two at a time for evenly spaced offsets.
  std::size_t word = JoinedShiftWordsWide<kOffsets...>(words, from / 64, end / 64, found.words_);
#if defined(__SSE2__)
  if constexpr (byte_scan_detail::IsProgression<kOffsets...>()) {
    if (word == from / 64) {
      word = ProgressionWordsWide(words, word, end / 64, offsets[0], offsets[1] - offsets[0],
                                  sizeof...(kOffsets), found.words_);
    }
    word = byte_scan_detail::ProgressionWords<kOffsets...>(words, word, end / 64, found.words_);
  }
#endif
  std::size_t at = 64 * word;
  for (; at < end; at += 64) {
    std::uint64_t places =
        byte_scan_detail::PlacesIn<kOffsets...>(words[at / 64], words[at / 64 + 1]);
    if (places == 0) continue;
    if (end - at < 64) places &= (std::uint64_t{1} << (end - at)) - 1;
    if (places != 0) found.words_.AddWord(at, places);
  }
  return found;
}

template <std::size_t N>
MatchingPlaces::MatchingPlaces(const ByteBits& bits, std::size_t from,
                               const std::size_t (&offsets)[N]) {
  static_assert(N > 0);
  std::size_t reach = 0;
  for (std::size_t offset : offsets) reach = offset + 1 > reach ? offset + 1 : reach;
  if (bits.size() < reach || from > bits.size() - reach) return;
  const std::size_t end = bits.size() - reach + 1;  // One past the last place.
  for (std::size_t at = from; at < end; at += 64) {
    std::uint64_t places = ~std::uint64_t{0};
    for (std::size_t offset : offsets) places &= bits.BitsFrom(at + offset);
    if (end - at < 64) places &= (std::uint64_t{1} << (end - at)) - 1;
    if (places != 0) words_.AddWord(at, places);
  }
}

// Calls `found(p)` in rising order for every place p from `from` on whose
// byte at each of `offsets` past it has its bit set in `bits`. `found`
// returns false to stop the scan.
template <std::size_t N, typename Found>
void ForEachPlaceWhere(const ByteBits& bits, std::size_t from, const std::size_t (&offsets)[N],
                       Found found) {
  MatchingPlaces(bits, from, offsets).ForEach(found);
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_SEARCH_BYTE_SCAN_H_
