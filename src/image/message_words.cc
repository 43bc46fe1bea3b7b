#include "image/message_words.h"

#include "words/catalog.h"

namespace tavirn {

std::string Quoted(std::string_view text) {
  // The marks, and the spaces French sets inside them, are each
  // language's own.
  return Fill(Tr("\"{1}\""), {text});
}

std::string HexOffset(std::uint64_t offset) {
  // By hand rather than by printf, whose machinery the page would carry
  // for this alone: at least six digits, in capitals.
  std::string digits;
  for (; offset != 0 || digits.size() < 6; offset >>= 4) {
    digits.insert(digits.begin(), "0123456789ABCDEF"[offset & 0xF]);
  }
  digits.insert(0, "0x");
  return digits;
}

}  // namespace tavirn
