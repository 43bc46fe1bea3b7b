// The pieces every message is made of: a file name or a field's text in
// double quotes, and a file offset as people read one.

#ifndef TAVIRN_IMAGE_MESSAGE_WORDS_H_
#define TAVIRN_IMAGE_MESSAGE_WORDS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace tavirn {

// `text` in double quotes, as file names and field texts appear in messages.
inline std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

// A file offset as messages write it: "0x1A0000", at least six digits.
std::string HexOffset(std::uint64_t offset);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_MESSAGE_WORDS_H_
