// The little JSON the page reads from its binding and --show --json prints:
// objects of strings, numbers, true and false, and lists, written as text.

#ifndef TAVIRN_WORDS_JSON_TEXT_H_
#define TAVIRN_WORDS_JSON_TEXT_H_

#include <string>
#include <string_view>
#include <vector>

#include "words/decimal.h"
#include "words/utf8.h"

namespace tavirn {

// `text` as a JSON string, always valid: a byte of `text` that starts no
// well-formed UTF-8 character (a file name need not be UTF-8) is written
// as U+FFFD.
inline std::string JsonString(std::string_view text) {
  std::string json = "\"";
  for (std::size_t at = 0; at < text.size();) {
    const auto [code, length] = CodePointAt(text, at);
    if (length > 1) {
      json.append(text.substr(at, length));
      at += length;
      continue;
    }
    ++at;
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
          json += "0123456789abcdef"[static_cast<unsigned char>(c) >> 4];
          json += "0123456789abcdef"[static_cast<unsigned char>(c) & 0xF];
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

class JsonObject {
 public:
  JsonObject& Add(std::string_view key, std::string_view text) {
    return Raw(key, JsonString(text));
  }
  JsonObject& Add(std::string_view key, const char* text) {
    return Add(key, std::string_view(text));
  }
  JsonObject& Add(std::string_view key, bool value) { return Raw(key, value ? "true" : "false"); }
  JsonObject& Add(std::string_view key, long long number) { return Raw(key, Decimal(number)); }
  // `json` as it stands: an object, a list or null.
  JsonObject& Raw(std::string_view key, std::string_view json) {
    if (!fields_.empty()) fields_ += ",";
    fields_ += JsonString(key) + ":" + std::string(json);
    return *this;
  }
  std::string Text() const { return "{" + fields_ + "}"; }

 private:
  std::string fields_;
};

// Each of `items`, already JSON, in a list.
inline std::string JsonList(const std::vector<std::string>& items) {
  std::string json = "[";
  for (std::size_t i = 0; i < items.size(); ++i) json += (i ? "," : "") + items[i];
  return json + "]";
}

}  // namespace tavirn

#endif  // TAVIRN_WORDS_JSON_TEXT_H_
