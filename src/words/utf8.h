// Reading UTF-8 a character at a time, for the program's own measuring and
// folding of text (names as typed, lines of help, JSON): what any C++
// library lacks without a locale.

#ifndef TAVIRN_WORDS_UTF8_H_
#define TAVIRN_WORDS_UTF8_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tavirn {

// Stands for a byte that starts no well-formed character.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point at `text[at]` and its length in bytes, one to four, read
// strictly: a byte that starts no well-formed sequence (a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate or
// a code point past U+10FFFF) is U+FFFD, one byte long, and the next
// character starts after it.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at);

// Appends `c`, a code point up to U+10FFFF, to `text` as UTF-8.
void AppendUtf8(std::string& text, char32_t c);

// `text` with every byte that starts no well-formed character made U+FFFD:
// always valid UTF-8.
std::string ValidUtf8(std::string_view text);

}  // namespace tavirn

#endif  // TAVIRN_WORDS_UTF8_H_
