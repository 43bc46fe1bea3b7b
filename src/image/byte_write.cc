/*
 * Plays the writes in list order into a map keyed by offset, which also sorts them.
 */
#include "image/byte_write.h"

namespace tavirn {

std::map<std::uint64_t, std::uint8_t> FinalValues(const std::vector<ByteWrite>& writes) {
  std::map<std::uint64_t, std::uint8_t> values;
  for (const ByteWrite& write : writes) values[write.offset] = write.value;
  return values;
}

}  // namespace tavirn
