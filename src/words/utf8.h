// Reading UTF-8 a character at a time, for the program's own measuring and
// folding of text (names as typed, lines of help): what any C++ library
// lacks without a locale.

#ifndef TAVIRN_WORDS_UTF8_H_
#define TAVIRN_WORDS_UTF8_H_

#include <cstddef>
#include <string_view>
#include <utility>

namespace tavirn {

// The code point at `text[at]` and its length in bytes, two or three for
// those of UTF-8 (every letter the games and Tavirn's words have); a byte
// that starts no such sequence stands for itself, one byte long.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at);

}  // namespace tavirn

#endif  // TAVIRN_WORDS_UTF8_H_
