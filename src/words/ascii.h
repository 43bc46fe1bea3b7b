// ASCII letters in the other case; every other byte, UTF-8's included, as
// it is. Names are compared and shown this way whatever the locale.

#ifndef TAVIRN_WORDS_ASCII_H_
#define TAVIRN_WORDS_ASCII_H_

namespace tavirn {

constexpr char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace tavirn

#endif  // TAVIRN_WORDS_ASCII_H_
