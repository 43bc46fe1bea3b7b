// The pieces every message is made of: a file name or a field's text in
// the language's quotation marks, and a file offset as people read one.

#ifndef TAVIRN_IMAGE_MESSAGE_WORDS_H_
#define TAVIRN_IMAGE_MESSAGE_WORDS_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace tavirn {

// `text` in the quotation marks of the language in use, as file names and
// field texts appear in messages: "gold.gbc" in English, „gold.gbc“ in
// German, « gold.gbc » in French, 「gold.gbc」 in Japanese.
std::string Quoted(std::string_view text);

// A file offset as messages write it: "0x1A0000", at least six digits.
std::string HexOffset(std::uint64_t offset);

}  // namespace tavirn

#endif  // TAVIRN_IMAGE_MESSAGE_WORDS_H_
