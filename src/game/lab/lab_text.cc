/*
 * Splits a text's bytes into an opening and its words, writes those parts back to bytes, and turns
 * them into a readable string. ReadLabText drops what the game shows as nothing, and LabTextBytes
 * can add as much of it again, so a padded text reads back to the same words. Texts with a
 * Polished Crystal codec are passed on to that hack's own reader and writer. ShownText looks
 * letters up without checking the result, so it relies on a reader having accepted them.
 */
#include "game/lab/lab_text.h"

#include <algorithm>

#include "game/lab/polished_text.h"
#include "game/lab/text_layout.h"

namespace tavirn {

namespace {

constexpr std::uint8_t kNameTag = 0x17;
constexpr std::size_t kMostTagBytes = 16;

std::optional<std::string_view> LetterOf(std::uint8_t byte, bool kana, LetterSet letters) {
  return kana ? KanaTextLetter(byte) : LatinTextLetter(byte, letters);
}

// Where the letters of a text at `bytes[0]` start: after its 00, and
// after a name tag before it; 0 where it opens otherwise.
std::size_t LettersStart(std::span<const std::uint8_t> bytes, bool kana, LetterSet letters) {
  if (!bytes.empty() && bytes[0] == kTextStart) return 1;
  if (bytes.empty() || bytes[0] != kNameTag) return 0;
  // At most 18 bytes are looked at: the 17, up to 15 letters, the 50 and the 00.
  const std::size_t end = std::min(bytes.size(), kMostTagBytes + 2);
  for (std::size_t at = 1; at + 1 < end; ++at) {
    // For 17 84 8B 8C 50 00 the 50 is at 4 and the letters start at 6. An empty tag is refused,
    // and 0 can mean failure because a real start is at least 1.
    if (bytes[at] == kStringEnd) return bytes[at + 1] == kTextStart && at > 1 ? at + 2 : 0;
    if (!LetterOf(bytes[at], kana, letters)) return 0;
  }
  return 0;
}

void DropEndingSpaces(std::vector<std::uint8_t>& words) {
  while (!words.empty() && words.back() == kTextSpace) words.pop_back();
}

}  // namespace

std::size_t TextTiles(std::uint8_t byte, bool kana) {
  if (byte == kTextMon) return 4;
  if (kana && IsTwoTileKana(byte)) return 2;
  return 1;
}

std::optional<LabText> ReadLabText(std::span<const std::uint8_t> bytes, bool kana,
                                   LetterSet letters) {
  const std::size_t end = std::min(bytes.size(), kMostTextBytes);
  const std::size_t start = LettersStart(bytes.first(end), kana, letters);
  if (start == 0) return std::nullopt;
  LabText text;
  text.kana = kana;
  text.letters = letters;
  text.opening.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start));
  for (std::size_t at = start; at < end; ++at) {
    const std::uint8_t byte = bytes[at];
    if (byte == kTextEnd) {
      DropEndingSpaces(text.words);
      // Counts the bytes as they lay in the image, dropped spaces and 50 00 pairs included, so it
      // can exceed what the parts alone would take.
      text.size = at + 1;
      return text;
    }
    if (byte == kStringEnd) {
      // The letters go on where a 00 opens more of them.
      if (at + 1 >= end || bytes[at + 1] != kTextStart) return std::nullopt;
      // Steps onto the 00; the loop's own step then passes it.
      ++at;
      continue;
    }
    if (IsTextBreak(byte)) {
      DropEndingSpaces(text.words);
    } else if (!LetterOf(byte, kana, letters)) {
      return std::nullopt;
    }
    text.words.push_back(byte);
  }
  return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> LabTextBytes(const LabText& text, std::size_t padding) {
  if (text.polished) return PolishedTextBytes(text, padding);
  std::vector<std::uint8_t> words = text.words;
  // Pairs of 50 00 only make even lengths, so an odd padding needs one space: 5 becomes a space
  // and two pairs. The lines are tried from the last one back.
  if (padding % 2 == 1) {
    // A space after the last letters of a line that has room for one.
    const std::vector<std::size_t> ends = LineEnds(words);
    bool placed = false;
    for (auto end = ends.rbegin(); end != ends.rend() && !placed; ++end) {
      if (LineTilesBefore(words, *end, text.kana) < kLineTiles) {
        words.insert(words.begin() + static_cast<std::ptrdiff_t>(*end), kTextSpace);
        placed = true;
      }
    }
    if (!placed) return std::nullopt;
  }
  std::vector<std::uint8_t> bytes = text.opening;
  bytes.insert(bytes.end(), words.begin(), words.end());
  for (std::size_t i = 0; i < padding / 2; ++i) {
    bytes.push_back(kStringEnd);
    bytes.push_back(kTextStart);
  }
  bytes.push_back(kTextEnd);
  return bytes;
}

std::optional<LabText> ReadLabTextLike(std::span<const std::uint8_t> bytes, const LabText& like) {
  if (like.polished) return ReadPolishedText(bytes, like.polished);
  return ReadLabText(bytes, like.kana, like.letters);
}

std::string ShownText(const LabText& text) {
  std::string shown;
  if (text.opening.size() > 1) {
    // A name tag: its letters without the spaces around them.
    std::string tag;
    // The bounds leave out the 17 in front and the closing 50 00: an opening of 6 bytes has its
    // letters at 1 to 3.
    for (std::size_t at = 1; at + 2 < text.opening.size(); ++at) {
      tag += *LetterOf(text.opening[at], text.kana, text.letters);
    }
    const std::size_t first = tag.find_first_not_of(' ');
    const std::size_t last = tag.find_last_not_of(' ');
    // A tag of nothing but spaces gives no prefix.
    if (first != std::string::npos) shown = tag.substr(first, last - first + 1) + ": ";
  }
  for (std::uint8_t byte : text.words) {
    if (IsTextBreak(byte)) {
      if (!text.kana) shown += ' ';
      continue;
    }
    shown += *LetterOf(byte, text.kana, text.letters);
  }
  return shown;
}

std::optional<std::string> ShownText(std::span<const std::uint8_t> bytes, bool kana,
                                     LetterSet letters) {
  const std::optional<LabText> text = ReadLabText(bytes, kana, letters);
  if (!text) return std::nullopt;
  return ShownText(*text);
}

}  // namespace tavirn
