#include "words/utf8.h"

namespace tavirn {

std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const auto follows = [&](std::size_t n) {
    for (std::size_t i = 1; i <= n; ++i) {
      if (at + i >= text.size() || (byte(i) & 0xC0) != 0x80) return false;
    }
    return true;
  };
  if (byte(0) >= 0xC0 && byte(0) < 0xE0 && follows(1)) {
    return {static_cast<char32_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)), 2};
  }
  if (byte(0) >= 0xE0 && byte(0) < 0xF0 && follows(2)) {
    return {
        static_cast<char32_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)),
        3};
  }
  return {byte(0), 1};
}

}  // namespace tavirn
