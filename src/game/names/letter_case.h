// The cases of the Latin letters a text and a name are written in, a byte
// each: A-Z and a-z, Ä Ö Ü and ä ö ü in every release, and the accented
// capitals and small letters the Spanish and Italian releases and the Dutch
// translations pair. Kana have no case.

#ifndef TAVIRN_GAME_NAMES_LETTER_CASE_H_
#define TAVIRN_GAME_NAMES_LETTER_CASE_H_

#include <cstdint>
#include <span>
#include <vector>

#include "game/names/letters.h"

namespace tavirn {

enum class LetterCase {
  kCapitals,      // CYNDAQUIL, FEUER
  kCapitalFirst,  // Cyndaquil, Feuer
  kSmall,         // fire, eau
};

// The capital of a small letter of `set`, or the byte as it is.
std::uint8_t CapitalOf(std::uint8_t byte, LetterSet set);
// The small letter of a capital of `set`, or the byte as it is.
std::uint8_t SmallOf(std::uint8_t byte, LetterSet set);

// True for a byte that is part of a word in a Latin text of `set`: a
// letter of either case, an accented letter or contraction of the set, a
// digit, ', ♂ or ♀. Spaces, breaks and marks are not.
bool IsWordByte(std::uint8_t byte, LetterSet set);
// The same in kana: a kana of the font, but for the marks of sentences
// (『』「」！？。), and the three a text writes as one byte and two tiles
// (の, に, が), which stand between words.
bool IsKanaWordByte(std::uint8_t byte);

// How `word` is written: in capitals where it has no small letter, else
// with a capital first or in small letters as its first letter is.
LetterCase CaseOf(std::span<const std::uint8_t> word, LetterSet set);

// `word` written in `letter_case`: with a capital first, each word of it
// (after a space or a -) starts with one and the rest are small.
std::vector<std::uint8_t> InCase(std::span<const std::uint8_t> word, LetterCase letter_case,
                                 LetterSet set);

}  // namespace tavirn

#endif  // TAVIRN_GAME_NAMES_LETTER_CASE_H_
