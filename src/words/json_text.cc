/*
 * Quotes and escapes text for JSON, walking it with CodePointAt so that bytes that are not UTF-8
 * still give a valid string.
 */
#include "words/json_text.h"

#include "words/utf8.h"

namespace tavirn {

std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, length] = CodePointAt(text, at);
    if (length > 1) {
      json.append(text.substr(at, length));
      at += length;
      continue;
    }
    ++at;
    // Only a bad byte comes here with this code: a real U+FFFD is three bytes long and was copied
    // above.
    if (code == kReplacementCharacter) {
      AppendUtf8(json, code);
      continue;
    }
    const auto c = static_cast<char>(code);
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          // A control character as \u00XX.
          json += "\\u00";
          // The high half of the byte, then the low: a tab, 0x09, gives 0 and 9.
          json += "0123456789abcdef"[static_cast<unsigned char>(c) >> 4];
          json += "0123456789abcdef"[static_cast<unsigned char>(c) & 0xF];
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

}  // namespace tavirn
