// The lab's texts as the game shows them: a text opens with 00, holds
// letters and the breaks of its lines (4F a line, 55 one scrolled on, 51 a
// new box) and ends with 57. Each ball's question is one. A hack may open
// it with a name tag (17, the speaker's name, 50) before the 00; and a
// text Tavirn lays out again may close its letters with 50 and open more
// with 00 before its end, which the game shows as nothing, so that three
// questions keep the room they had.

#ifndef TAVIRN_GAME_LAB_LAB_TEXT_H_
#define TAVIRN_GAME_LAB_LAB_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/names/letters.h"

namespace tavirn {

struct PolishedCodec;

// No question is longer; a text is looked at no further.
inline constexpr std::size_t kMostTextBytes = 160;

inline constexpr std::uint8_t kTextStart = 0x00, kTextLine = 0x4F, kTextCont = 0x55,
                              kTextPara = 0x51, kTextEnd = 0x57, kStringEnd = 0x50,
                              kTextSpace = 0x7F, kTextMon = 0x54;

inline bool IsTextBreak(std::uint8_t byte) {
  return byte == kTextLine || byte == kTextCont || byte == kTextPara;
}

// A text as its parts: what opens it, up to and with the 00 before its
// letters, and its letters and breaks without the nothing the game shows
// (spaces at the end of a line, a 50 and 00 between letters).
struct LabText {
  std::vector<std::uint8_t> opening;
  std::vector<std::uint8_t> words;
  std::size_t size = 0;  // The bytes it took, with its 57.
  bool kana = false;
  LetterSet letters = LetterSet::kEnglish;
  // Polished Crystal's codes, where the text is that hack's, read into
  // Crystal's letters; and how many of its first letters it keeps as
  // bytes before its stream.
  std::shared_ptr<const PolishedCodec> polished;
  std::size_t plain = 0;

  bool operator==(const LabText&) const = default;
};

// The text at `bytes[0]`; none where it does not open as a plain text,
// holds a byte that is neither a letter of `letters` (or a kana, where
// `kana`) nor a break, or does not end within `bytes` and kMostTextBytes.
std::optional<LabText> ReadLabText(std::span<const std::uint8_t> bytes, bool kana,
                                   LetterSet letters);

// The bytes of `text` with `padding` more the game shows as nothing: as
// many 50 00 as fit before its 57, and where one byte is left, a space
// at the end of a line with room for it. None where one byte is left and
// no line has room.
std::optional<std::vector<std::uint8_t>> LabTextBytes(const LabText& text, std::size_t padding = 0);

// The tiles `byte` takes in a line: four for 54, two for の, に and が in
// kana, one for any other.
std::size_t TextTiles(std::uint8_t byte, bool kana);

// `text` as a person reads it, its lines joined by a space (in kana,
// joined as they stand), a name tag before it as "Elm: ".
std::string ShownText(const LabText& text);

// A text at `bytes[0]` written as `like` is: in its letters, or as
// Polished Crystal writes it.
std::optional<LabText> ReadLabTextLike(std::span<const std::uint8_t> bytes, const LabText& like);

// ReadLabText and ShownText in one: "ELM: You'll take CYNDAQUIL, the fire
// POKéMON?".
std::optional<std::string> ShownText(std::span<const std::uint8_t> bytes, bool kana,
                                     LetterSet letters);

}  // namespace tavirn

#endif  // TAVIRN_GAME_LAB_LAB_TEXT_H_
