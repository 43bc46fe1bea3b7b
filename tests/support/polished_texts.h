// Polished Crystal 3.2's texts as its releases write them, from
// polished_text_codes.tsv beside this file (each byte's bit code): the
// decoding tree made of those codes, and texts encoded with them as the
// releases' own are, one plain letter, then 5D and a stream.

#ifndef TAVIRN_TESTS_SUPPORT_POLISHED_TEXTS_H_
#define TAVIRN_TESTS_SUPPORT_POLISHED_TEXTS_H_

#include <array>
#include <string>

#include "game/names/letters.h"
#include "support/temp_image.h"

namespace tavirn::test {

// The tree of 124 nodes that gives exactly the table's codes.
Bytes PolishedTreeBytes();

// `text` in the hack's letters of `release`: letters, space, : ' , ? ! -
// and . as its character map has them, 'l, ¿ and the accented letters of
// the release, "#mon" as its one letter, "#" as POKé, / a line, | a
// scrolled one and ~ a new box.
Bytes PolishedLetters(const std::string& text, tavirn::PolishedRelease release);

// `text`'s first letter as a byte, then 5D and the rest as a stream ended
// by done, its last byte filled with zero bits.
Bytes PolishedText(const std::string& text, tavirn::PolishedRelease release);

// The releases' questions of Cyndaquil's, Totodile's and Chikorita's balls,
// as the player reads them with / and | for their breaks.
const std::array<std::string, 3>& PolishedQuestionTexts(tavirn::PolishedRelease release);

}  // namespace tavirn::test

#endif  // TAVIRN_TESTS_SUPPORT_POLISHED_TEXTS_H_
