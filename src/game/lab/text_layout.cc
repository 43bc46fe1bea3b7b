/*
 * Measures a text's lines in tiles and, where one is wider than kLineTiles, breaks the text anew.
 * LaidOut first asks LinesFit, which measures each line LineEnds finds; otherwise it takes the
 * text box by box, cuts each box with Pieces and fills its lines in order. `kana` must be the
 * script of the bytes, as it decides both their widths and where a line may break.
 */
#include "game/lab/text_layout.h"

#include "game/lab/lab_text.h"
#include "game/names/letter_case.h"

namespace tavirn {

namespace {

using Bytes = std::vector<std::uint8_t>;

std::size_t Tiles(std::span<const std::uint8_t> bytes, bool kana) {
  std::size_t tiles = 0;
  for (std::uint8_t byte : bytes) tiles += TextTiles(byte, kana);
  return tiles;
}

// The pieces a box's letters may be broken between: its words, or in kana
// each letter with the marks that must not open a line.
std::vector<Bytes> Pieces(std::span<const std::uint8_t> box, bool kana) {
  std::vector<Bytes> pieces;
  Bytes piece;
  for (std::uint8_t byte : box) {
    const bool apart = byte == kTextSpace || IsTextBreak(byte);
    if (kana && !apart) {
      // A byte that is no word byte, such as 。, joins the piece before it, so a line's end never
      // parts the two.
      if (!piece.empty() && IsKanaWordByte(byte)) pieces.push_back(std::move(piece)), piece = {};
      piece.push_back(byte);
      continue;
    }
    if (apart) {
      if (!piece.empty()) pieces.push_back(std::move(piece)), piece = {};
      continue;
    }
    piece.push_back(byte);
  }
  if (!piece.empty()) pieces.push_back(std::move(piece));
  return pieces;
}

}  // namespace

std::vector<std::size_t> LineEnds(std::span<const std::uint8_t> words) {
  std::vector<std::size_t> ends;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (IsTextBreak(words[at])) ends.push_back(at);
  }
  ends.push_back(words.size());
  return ends;
}

std::size_t LineTilesBefore(std::span<const std::uint8_t> words, std::size_t end, bool kana) {
  std::size_t start = end;
  while (start > 0 && !IsTextBreak(words[start - 1])) --start;
  return Tiles(words.subspan(start, end - start), kana);
}

bool LinesFit(std::span<const std::uint8_t> words, bool kana) {
  for (std::size_t end : LineEnds(words)) {
    if (LineTilesBefore(words, end, kana) > kLineTiles) return false;
  }
  return true;
}

std::optional<std::vector<std::uint8_t>> LaidOut(std::span<const std::uint8_t> words, bool kana) {
  if (LinesFit(words, kana)) return Bytes(words.begin(), words.end());
  Bytes laid;
  std::size_t box_start = 0;
  // Runs one past the last byte, so that the last box, which no kTextPara ends, is laid out too.
  for (std::size_t at = 0; at <= words.size(); ++at) {
    if (at < words.size() && words[at] != kTextPara) continue;
    if (!laid.empty()) laid.push_back(kTextPara);
    std::size_t tiles = 0;
    bool first_break = true;
    for (const Bytes& piece : Pieces(words.subspan(box_start, at - box_start), kana)) {
      const std::size_t wide = Tiles(piece, kana);
      // Past this check a piece always fits an empty line, so one break is enough below.
      if (wide > kLineTiles) return std::nullopt;
      // A line of 10 tiles takes a word of 7, as 10 + 1 + 7 = 18; a word of 8 makes 19 and opens
      // the next line, without the space.
      const std::size_t gap = tiles == 0 || kana ? 0 : 1;
      if (tiles + gap + wide > kLineTiles) {
        laid.push_back(first_break ? kTextLine : kTextCont);
        first_break = false;
        tiles = 0;
      } else if (gap != 0) {
        laid.push_back(kTextSpace);
        tiles += gap;
      }
      laid.insert(laid.end(), piece.begin(), piece.end());
      tiles += wide;
    }
    box_start = at + 1;
  }
  return laid;
}

}  // namespace tavirn
