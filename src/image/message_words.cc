#include "image/message_words.h"

#include <cstdio>

namespace tavirn {

std::string HexOffset(std::uint64_t offset) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%06llX", static_cast<unsigned long long>(offset));
  return text;
}

}  // namespace tavirn
