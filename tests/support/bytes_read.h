// How many bytes this process has read so far, by any read call, as Linux
// counts them: for showing how much of an image a load or a save reads.

#ifndef TAVIRN_TESTS_SUPPORT_BYTES_READ_H_
#define TAVIRN_TESTS_SUPPORT_BYTES_READ_H_

#include <cstdint>
#include <fstream>
#include <string>

namespace tavirn::test {

inline std::uint64_t BytesReadByProcess() {
  std::ifstream io("/proc/self/io");
  std::string key;
  std::uint64_t value = 0;
  while (io >> key >> value) {
    if (key == "rchar:") return value;
  }
  return 0;
}

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_BYTES_READ_H_
