// Reading UTF-8 strictly: every well-formed character of one to four bytes
// as itself, every malformed byte as U+FFFD, so that nothing built from a
// text (a folded name, a JSON document) holds a character the text did not.

#include "words/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavirn {
namespace {

// Each code point of `text` as CodePointAt reads it, one after another.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> points;
  for (std::size_t at = 0; at < text.size();) {
    const auto [c, length] = CodePointAt(text, at);
    EXPECT_GE(length, 1u);
    points.push_back(c);
    at += length;
  }
  return points;
}

TEST(Utf8, ReadsWellFormedCharactersAndReplacesEveryMalformedByte) {
  constexpr char32_t kBad = kReplacementCharacter;
  struct Case {
    const char* name;
    std::string text;
    std::vector<char32_t> points;
  } cases[] = {
      {"ASCII", "Ab", {U'A', U'b'}},
      {"two bytes", "\xC3\xA9", {U'é'}},
      {"three bytes", "\xE3\x83\x92", {U'ヒ'}},
      {"four bytes", "\xF0\x9F\x8E\xAE", {U'\U0001F3AE'}},
      {"the last code point", "\xF4\x8F\xBF\xBF", {U'\U0010FFFF'}},
      {"a stray continuation byte", "a\x80z", {U'a', kBad, U'z'}},
      {"cut short at the end", "\xE3\x83", {kBad, kBad}},
      {"cut short before ASCII", "\xE3\x83z", {kBad, kBad, U'z'}},
      {"overlong two bytes", "\xC0\xAF", {kBad, kBad}},
      {"overlong three bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
      {"overlong four bytes", "\xF0\x80\x80\xAF", {kBad, kBad, kBad, kBad}},
      {"a surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"past U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"no lead byte is F5 to FF", "\xF5\xFF", {kBad, kBad}},
      {"Latin-1", "d\xE9j\xE0", {U'd', kBad, U'j', kBad}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CodePoints(c.text), c.points);
    // Made valid, it reads back the same.
    EXPECT_EQ(CodePoints(ValidUtf8(c.text)), c.points);
  }
}

}  // namespace
}  // namespace tavirn
