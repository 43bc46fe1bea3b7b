// How much the searches of one thread have looked at so far: the records
// they checked one by one, the places they checked as a whole table and
// the pictures they decompressed. Counted so that tests can show that the
// work of a load grows no faster than the image, whatever its bytes.

#ifndef TAVIRN_GAME_SEARCH_SEARCH_WORK_H_
#define TAVIRN_GAME_SEARCH_SEARCH_WORK_H_

#include <cstdint>

namespace tavirn {

struct SearchWork {
  std::uint64_t records = 0;
  std::uint64_t tables = 0;
  std::uint64_t pictures = 0;
};

inline SearchWork& ThisThreadsSearchWork() {
  thread_local SearchWork work;
  return work;
}

}  // namespace tavirn

#endif  // TAVIRN_GAME_SEARCH_SEARCH_WORK_H_
