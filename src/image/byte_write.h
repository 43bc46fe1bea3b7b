// One byte a save or a patch puts into an image, and what a list of them
// leaves behind.

#ifndef TAVIRN_IMAGE_BYTE_WRITE_H_
#define TAVIRN_IMAGE_BYTE_WRITE_H_

#include <cstdint>
#include <map>
#include <vector>

namespace tavirn {

struct ByteWrite {
  std::uint64_t offset;
  std::uint8_t value;

  bool operator==(const ByteWrite&) const = default;
};

// What `writes` leave at each offset they touch: the last write counts.
std::map<std::uint64_t, std::uint8_t> FinalValues(const std::vector<ByteWrite>& writes);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_BYTE_WRITE_H_
