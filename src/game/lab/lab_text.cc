#include "game/lab/lab_text.h"

#include <algorithm>

namespace tavirn {

namespace {

constexpr std::uint8_t kTextStart = 0x00, kLine = 0x4F, kCont = 0x55, kPara = 0x51, kTextEnd = 0x57;

}  // namespace

std::optional<std::string> ShownText(std::span<const std::uint8_t> bytes, bool kana,
                                     LetterSet letters) {
  const std::size_t end = std::min(bytes.size(), kMostTextBytes);
  if (end == 0 || bytes[0] != kTextStart) return std::nullopt;
  std::string shown;
  for (std::size_t at = 1; at < end; ++at) {
    const std::uint8_t byte = bytes[at];
    if (byte == kTextEnd) return shown;
    if (byte == kLine || byte == kCont || byte == kPara) {
      if (!kana) shown += ' ';
      continue;
    }
    const std::optional<std::string_view> letter =
        kana ? KanaTextLetter(byte) : LatinTextLetter(byte, letters);
    if (!letter) return std::nullopt;
    shown += *letter;
  }
  return std::nullopt;
}

}  // namespace tavirn
