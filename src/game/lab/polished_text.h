// Polished Crystal 3.2's texts. A text begins with its first letter; a 5D
// among its letters starts a bit stream, every later character a code read
// first bit first, that ends at the code of done (or of the end of a
// string, after which the next byte is a command again). The codes come
// from a tree of 124 nodes in bank 0, the same in the English, Spanish and
// German releases, at a place of each one's own.
//
// Tavirn reads such a text into the letters of Crystal's Latin texts (its
// breaks, its POKé, its marks), so that a question is found and laid out as
// any other, and writes it back in the hack's letters and codes.

#ifndef TAVIRN_GAME_LAB_POLISHED_TEXT_H_
#define TAVIRN_GAME_LAB_POLISHED_TEXT_H_

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "game/lab/lab_text.h"
#include "game/names/letters.h"
#include "image/image_file.h"

namespace tavirn {

inline constexpr std::size_t kPolishedTreeBytes = 248;

struct PolishedCodec {
  PolishedRelease release = PolishedRelease::kEnglish;
  std::vector<std::uint8_t> tree;           // Node n at 2n: the child for 0, then for 1.
  std::array<std::uint32_t, 256> codes{};   // Each byte's code, its first bit highest.
  std::array<std::uint8_t, 256> lengths{};  // Its bits; 0 for a byte without a code.

  bool operator==(const PolishedCodec&) const = default;
};

// The codes `tree` gives: none where it is not a tree of leaves that each
// have one code of at most 24 bits.
std::optional<PolishedCodec> PolishedCodecOf(std::span<const std::uint8_t> tree,
                                             PolishedRelease release);

// The tree where one of the three releases keeps it, and so which release
// the image is.
std::optional<PolishedCodec> FindPolishedCodec(const ImageFile& image);

// The Latin letters a release's Latin texts use, for its own letters read
// as Crystal's.
LetterSet LatinLettersOf(PolishedRelease release);

// A name or string in the hack's letters as Crystal's Latin letters; none
// where it holds a byte that has none.
std::optional<std::vector<std::uint8_t>> PolishedAsLatin(std::span<const std::uint8_t> letters,
                                                         PolishedRelease release);

// The text at `bytes[0]`, its letters as Crystal's: none where it holds a
// letter group, a name printed from memory, a command but those that open
// and end its strings, or a character Crystal's letters lack, or where it
// does not end within `bytes` and kMostTextBytes.
std::optional<LabText> ReadPolishedText(std::span<const std::uint8_t> bytes,
                                        const std::shared_ptr<const PolishedCodec>& codec);

// `text` in the hack's letters and codes, as the releases write it: its
// first plain letters as bytes, then 5D and the rest as a stream, ending
// with done; `padding` bytes more that show nothing (spaces at the end of
// its last line, a string ended and opened empty). None where a letter has
// no code or the padding cannot be made.
std::optional<std::vector<std::uint8_t>> PolishedTextBytes(const LabText& text,
                                                           std::size_t padding);

}  // namespace tavirn

#endif  // TAVIRN_GAME_LAB_POLISHED_TEXT_H_
