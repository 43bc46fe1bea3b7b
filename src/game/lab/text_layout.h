// How a text's letters fall into the lines of the box the game shows it
// in: 18 tiles a line, two lines at a time.

#ifndef TAVIRN_GAME_LAB_TEXT_LAYOUT_H_
#define TAVIRN_GAME_LAB_TEXT_LAYOUT_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tavirn {

inline constexpr std::size_t kLineTiles = 18;

// Where each line of `words` (letters and breaks) ends: the place of the
// break after it, or words.size() for the last.
std::vector<std::size_t> LineEnds(std::span<const std::uint8_t> words);

// The tiles of the line that ends at `end`.
std::size_t LineTilesBefore(std::span<const std::uint8_t> words, std::size_t end, bool kana);

// True when every line of `words` fits the box.
bool LinesFit(std::span<const std::uint8_t> words, bool kana);

// `words` as they stand where every line fits; else broken again between
// words (in kana, between any two but before a closing mark), the first
// break of each box a line and those after it scrolled on, each new box
// where the text starts one. None where a word is wider than a line.
std::optional<std::vector<std::uint8_t>> LaidOut(std::span<const std::uint8_t> words, bool kana);

}  // namespace tavirn

#endif  // TAVIRN_GAME_LAB_TEXT_LAYOUT_H_
