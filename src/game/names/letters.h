// The letters the games write names in, a byte each: the Latin capitals of
// the releases in English and their translations, the Japanese releases'
// kana, and Polished Crystal's letters of both cases; and the few more the
// item names use.

#ifndef TAVIRN_GAME_NAMES_LETTERS_H_
#define TAVIRN_GAME_NAMES_LETTERS_H_

#include <cstdint>
#include <optional>
#include <string_view>

#include "image/cartridge_header.h"

namespace tavirn {

// True for A to Z, 0x80 to 0x99.
inline bool IsCapital(std::uint8_t byte) { return byte >= 0x80 && byte <= 0x99; }

// The letters a release writes names in past those every Latin release
// shares: the French and German releases' accented small letters and
// elisions, the Spanish and Italian releases' accented capitals and
// contractions, or English's contractions with, where English has no
// letter, those the Dutch translations add. The header's language says.
enum class LetterSet { kEnglish, kFrenchGerman, kSpanishItalian };
LetterSet LetterSetOf(const CartridgeHeader& header);

// The UTF-8 of a byte of a Latin species name: A-Z, and a-z at 0xA0 to
// 0xB9 as hacks write them, the digits, space, ', -, ., ♂, ♀, é, Ä Ö Ü ä ö
// ü, and the letters of `set`; nothing for any other.
std::optional<std::string_view> LatinLetter(std::uint8_t byte, LetterSet set = LetterSet::kEnglish);

// The kana a byte of a Japanese name draws as, the tiles both scripts
// share as katakana; empty where the names' font draws none.
std::string_view KanaLetter(std::uint8_t byte);

// A byte of a Polished Crystal species name: both cases, the digits, space
// and ?.
std::optional<std::string_view> PolishedLetter(std::uint8_t byte);

// The same for item names, which add the byte the game prints as "POKé"
// and ? to the Latin letters; and to Polished Crystal's ., é and the pair
// 's, and in its Spanish and German translations their accented letters
// and - : ' as well.
std::optional<std::string_view> LatinItemLetter(std::uint8_t byte,
                                                LetterSet set = LetterSet::kEnglish);
// A byte of a text the game shows, as opposed to a name: the item names'
// letters with the marks of sentences, ( ) : ; [ ] ! & and the comma; in
// kana, the kana with the three a Japanese text writes as one byte and two
// tiles (の, に, が) and ポケモン. Nothing for a byte that is no letter.
std::optional<std::string_view> LatinTextLetter(std::uint8_t byte, LetterSet set);
std::optional<std::string_view> KanaTextLetter(std::uint8_t byte);
// True for those three: の, に and が, one byte and two tiles each.
bool IsTwoTileKana(std::uint8_t byte);

enum class PolishedRelease { kEnglish, kSpanish, kGerman };
std::optional<std::string_view> PolishedItemLetter(
    std::uint8_t byte, PolishedRelease release = PolishedRelease::kEnglish);

}  // namespace tavirn

#endif  // TAVIRN_GAME_NAMES_LETTERS_H_
