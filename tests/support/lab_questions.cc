/*
 * Holds the three questions in the order Cyndaquil, Totodile, Chikorita and copies them into an
 * image end to end.
 */
#include "support/lab_questions.h"

namespace tavirn::test {

const std::array<Bytes, 3>& EnglishQuestions() {
  static const std::array<Bytes, 3> questions{
      HexBytes(
          "00 84 8b 8c 9c 7f 98 ae b4 d1 ab 7f b3 a0 aa a4 4f 82 98 8d 83 80 90 94 88 8b f4 7f b3 "
          "a7 a4 55 a5 a8 b1 a4 7f 54 8c 8e 8d e6 57"),
      HexBytes(
          "00 84 8b 8c 9c 7f 83 ae 7f b8 ae b4 7f b6 a0 ad b3 4f 93 8e 93 8e 83 88 8b 84 f4 7f b3 "
          "a7 a4 55 b6 a0 b3 a4 b1 7f 54 8c 8e 8d e6 57"),
      HexBytes(
          "00 84 8b 8c 9c 7f 92 ae f4 7f b8 ae b4 7f ab a8 aa a4 4f 82 87 88 8a 8e 91 88 93 80 f4 "
          "7f b3 a7 a4 55 a6 b1 a0 b2 b2 7f 54 8c 8e 8d e6 57")};
  return questions;
}

void SetEnglishQuestions(Bytes& bytes, std::uint64_t at) {
  for (const Bytes& question : EnglishQuestions()) {
    // The copy overwrites without growing the image, so `bytes` must already reach past the last
    // question. The lengths differ (43, 44 and 46 bytes), hence the step by each one's own size.
    std::copy(question.begin(), question.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    at += question.size();
  }
}

}  // namespace tavirn::test
