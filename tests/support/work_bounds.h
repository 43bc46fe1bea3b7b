// What the searches' design allows a load of an image of `size` bytes:
// records looked at about once each, far fewer than twice the bytes the
// search reads; a few thousand tables tried by each search, some tens of
// thousands by the evolutions'; a thousand pictures decoded by each of the
// three searches that decode. Held by the crafted images' tests and by the
// fuzzing of the load.

#ifndef TAVIRN_TESTS_SUPPORT_WORK_BOUNDS_H_
#define TAVIRN_TESTS_SUPPORT_WORK_BOUNDS_H_

#include <algorithm>
#include <cstdint>

#include "game/search/search_work.h"
#include "image/search_window.h"

namespace tavirn::test {

inline constexpr std::uint64_t kMostTablesTried = 200'000;
inline constexpr std::uint64_t kMostPicturesDecoded = 3 * 1025;

// The records a load may look at: twice the bytes it searches, and never
// fewer than for a 4 MiB image, whose English places a load looks at too.
inline std::uint64_t MostRecords(std::uint64_t size) {
  return 2 * std::max<std::uint64_t>(std::min<std::uint64_t>(size, kSearchLimit),
                                     std::uint64_t{4} << 20);
}

inline bool WithinBounds(const SearchWork& work, std::uint64_t size) {
  return work.records <= MostRecords(size) && work.tables <= kMostTablesTried &&
         work.pictures <= kMostPicturesDecoded;
}

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_WORK_BOUNDS_H_
