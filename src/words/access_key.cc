#include "words/access_key.h"

namespace tavirn {

std::string WithoutAccessKey(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '&') {
      plain += text[at];
    } else if (at + 1 < text.size() && text[at + 1] == '&') {
      plain += '&';
      ++at;
    } else if (!plain.empty() && plain.back() == '(' && at + 2 < text.size() &&
               text[at + 2] == ')') {
      plain.pop_back();  // "(&L)": the key stands apart; all of it goes.
      at += 2;
    }
  }
  return plain;
}

}  // namespace tavirn
