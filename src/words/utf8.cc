/*
 * Decodes and encodes UTF-8 by hand. CodePointAt alone judges what is well formed; ValidUtf8 moves
 * on by the lengths it returns, never zero, and writes its replacements with AppendUtf8.
 */
#include "words/utf8.h"

namespace tavirn {

std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  // Reads before checking any length, so `at` must lie below text.size().
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  // The length a lead byte announces, the bits it carries, and the least
  // code point of that length: fewer would be an overlong form.
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return {kReplacementCharacter, 1};
  }
  if (text.size() - at < length) return {kReplacementCharacter, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {kReplacementCharacter, 1};
    // Each further byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = c << 6 | (byte(i) & 0x3F);
  }
  // The ranges of lead bytes let these through: E0 80 80 gives 0, below 0x800; ED A0 80 gives the
  // surrogate 0xD800; F4 90 80 80 gives 0x110000.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    return {kReplacementCharacter, 1};
  }
  return {c, length};
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | c >> 18);
    text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string ValidUtf8(std::string_view text) {
  std::string valid;
  valid.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const auto [c, length] = CodePointAt(text, at);
    // The length tells a bad byte from a U+FFFD that really stands in the text, which is three
    // bytes long and is copied.
    if (c == kReplacementCharacter && length == 1) {
      AppendUtf8(valid, c);
    } else {
      valid.append(text.substr(at, length));
    }
    at += length;
  }
  return valid;
}

}  // namespace tavirn
