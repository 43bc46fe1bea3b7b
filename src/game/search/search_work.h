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

// How many places a search may try before it gives up: an image holds what
// is sought at few places, while bytes made to open as it everywhere would
// cost without end. A search that gave up finds nothing.
class Tries {
 public:
  explicit constexpr Tries(std::uint64_t most) : most_(most) {}
  // Counts one more try; false, from then on, once past the most.
  bool Take() { return ++tried_ <= most_; }
  // Takes a try and counts it as a table looked at as a whole.
  bool TakeTable() {
    if (!Take()) return false;
    ++ThisThreadsSearchWork().tables;
    return true;
  }
  bool gave_up() const { return tried_ > most_; }

 private:
  std::uint64_t most_;
  std::uint64_t tried_ = 0;
};

}  // namespace tavirn

#endif  // TAVIRN_GAME_SEARCH_SEARCH_WORK_H_
