// The JSON the page reads and --show --json prints: valid for any bytes a
// text holds, a file name that is not UTF-8 among them.

#include "words/json_text.h"

#include <gtest/gtest.h>

namespace tavirn {
namespace {

TEST(JsonText, AStringIsValidForAnyBytes) {
  EXPECT_EQ(JsonString("Pok\xC3\xA9mon \"x\"\n\x01"), "\"Pok\xC3\xA9mon \\\"x\\\"\\n\\u0001\"");
  EXPECT_EQ(JsonString("d\xE9j\xE0.gbc"), "\"d\xEF\xBF\xBDj\xEF\xBF\xBD.gbc\"");
  EXPECT_EQ(JsonString("\xF0\x9F\x8E\xAE"), "\"\xF0\x9F\x8E\xAE\"");
}

}  // namespace
}  // namespace tavirn
