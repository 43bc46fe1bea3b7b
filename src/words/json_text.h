// The little JSON the page reads from its binding and --show --json prints:
// objects of strings, numbers, true and false, and lists, written as text.

#ifndef TAVIRN_WORDS_JSON_TEXT_H_
#define TAVIRN_WORDS_JSON_TEXT_H_

#include <string>
#include <string_view>
#include <vector>

#include "words/decimal.h"

namespace tavirn {

// `text` as a JSON string, always valid: a byte of `text` that starts no
// well-formed UTF-8 character (a file name need not be UTF-8) is written
// as U+FFFD.
std::string JsonString(std::string_view text);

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
