// The lab's texts as the game shows them: a text opens with 00, holds
// letters and the breaks of its lines (4F a line, 55 one scrolled on, 51 a
// new box) and ends with 57. Each ball's question is one.

#ifndef TAVIRN_GAME_LAB_LAB_TEXT_H_
#define TAVIRN_GAME_LAB_LAB_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "game/names/letters.h"

namespace tavirn {

// No question is longer; a text is looked at no further.
inline constexpr std::size_t kMostTextBytes = 160;

// The text at `bytes[0]` as a person reads it, its lines joined by a space
// (in kana, joined as they stand): "ELM: You'll take CYNDAQUIL, the fire
// POKéMON?". None where it does not open as a plain text, holds a byte that
// is neither a letter of `letters` (or a kana, where `kana`) nor a break,
// or does not end within `bytes` and kMostTextBytes.
std::optional<std::string> ShownText(std::span<const std::uint8_t> bytes, bool kana,
                                     LetterSet letters);

}  // namespace tavirn

#endif  // TAVIRN_GAME_LAB_LAB_TEXT_H_
