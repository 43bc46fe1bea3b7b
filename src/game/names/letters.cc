/*
 * Decodes the game's text a byte at a time into UTF-8. The Latin decoders are layered:
 * LatinTextLetter adds marks to LatinItemLetter, which adds two bytes to LatinLetter, which ends
 * in the table of the LetterSet; the outermost that knows a byte decides it. Kana and Polished
 * Crystal have tables of their own, with a wider decoder over each. The views returned point at
 * string literals, so they stay valid for the whole run. A byte that is no letter gives nothing,
 * except from KanaLetter, which gives an empty view.
 */
#include "game/names/letters.h"

#include <array>
#include <iterator>
#include <span>

#include "game/facts/headers.h"

namespace tavirn {

namespace {

// One byte may stand for two characters, as 0xD4 does for c' in French, so a decoded name can be
// longer than its bytes.
struct LetterAt {
  std::uint8_t byte;
  std::string_view letter;
};

// Each set's letters from 0xBA to 0xE5, as the releases' character maps
// have them.
constexpr LetterAt kFrenchGerman[] = {
    {0xBA, "à"},  {0xBB, "è"},  {0xBD, "ù"},  {0xBE, "ß"},  {0xBF, "ç"},
    {0xC6, "ë"},  {0xC7, "ï"},  {0xC8, "â"},  {0xC9, "ô"},  {0xCA, "û"},
    {0xCB, "ê"},  {0xCC, "î"},  {0xD4, "c'"}, {0xD5, "d'"}, {0xD6, "j'"},
    {0xD7, "l'"}, {0xD8, "m'"}, {0xD9, "n'"}, {0xDA, "p'"}, {0xDB, "s'"},
    {0xDC, "'s"}, {0xDD, "t'"}, {0xDE, "u'"}, {0xDF, "y'"}, {0xE4, "+"},
};
// Holds no 0xC0 to 0xC5 and no 0xEA, as LatinLetter answers those for every set before it looks
// here.
constexpr LetterAt kSpanishItalian[] = {
    {0xBA, "à"},  {0xBB, "è"},  {0xBD, "ù"},  {0xBE, "À"},  {0xBF, "Á"},  {0xC6, "È"},
    {0xC7, "É"},  {0xC8, "Ì"},  {0xC9, "Í"},  {0xCA, "Ñ"},  {0xCB, "Ò"},  {0xCC, "Ó"},
    {0xCD, "Ù"},  {0xCE, "Ú"},  {0xCF, "á"},  {0xD0, "ì"},  {0xD1, "í"},  {0xD2, "ñ"},
    {0xD3, "ò"},  {0xD4, "ó"},  {0xD5, "ú"},  {0xD8, "'d"}, {0xD9, "'l"}, {0xDA, "'m"},
    {0xDB, "'r"}, {0xDC, "'s"}, {0xDD, "'t"}, {0xDE, "'v"}, {0xE4, "¿"},  {0xE5, "¡"},
};
// English's contractions, and the Dutch translations' letters where
// English has none: they keep the English header.
constexpr LetterAt kEnglishAndDutch[] = {
    {0xBA, "à"},  {0xBB, "è"},  {0xBD, "ù"},  {0xBE, "ß"},  {0xBF, "ç"},
    {0xC6, "ë"},  {0xC7, "ï"},  {0xC8, "â"},  {0xC9, "ô"},  {0xCA, "û"},
    {0xCB, "ê"},  {0xCC, "î"},  {0xCD, "Ï"},  {0xCE, "Ë"},  {0xD0, "'d"},
    {0xD1, "'l"}, {0xD2, "'m"}, {0xD3, "'r"}, {0xD4, "'s"}, {0xD5, "'t"},
    {0xD6, "'v"}, {0xD7, "'n"}, {0xDE, "È"},  {0xDF, "É"},  {0xE4, "+"},
};

// The same byte reads differently by set: 0xD4 is c' in French and German, ó in Spanish and
// Italian, and 's in English.
std::optional<std::string_view> SetLetter(std::uint8_t byte, LetterSet set) {
  // The tables differ in length, so they are made spans here; as bare arrays they would decay to
  // pointers and lose their sizes.
  const std::span<const LetterAt> letters = set == LetterSet::kFrenchGerman ? kFrenchGerman
                                            : set == LetterSet::kSpanishItalian
                                                ? std::span<const LetterAt>(kSpanishItalian)
                                                : std::span<const LetterAt>(kEnglishAndDutch);
  for (const LetterAt& at : letters) {
    if (at.byte == byte) return at.letter;
  }
  return std::nullopt;
}

}  // namespace

// Every other region gives kEnglish, so this does not tell whether a text is Latin at all;
// FindItemNames settles kana separately.
LetterSet LetterSetOf(const CartridgeHeader& header) {
  switch (RegionOf(header)) {
    case 'F':
    case 'D':
      return LetterSet::kFrenchGerman;
    case 'S':
    case 'I':
      return LetterSet::kSpanishItalian;
    default:
      return LetterSet::kEnglish;
  }
}

std::optional<std::string_view> LatinLetter(std::uint8_t byte, LetterSet set) {
  static const std::array<std::string_view, 26> kLetters = {
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
  static const std::array<std::string_view, 26> kSmall = {
      "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  // The index is not checked, so IsCapital must hold for no byte outside 0x80 to 0x99. 0x82 gives
  // index 2, C.
  if (IsCapital(byte)) return kLetters[byte - 0x80u];
  // The releases write names in capitals; a hack may write them as people do.
  if (byte >= 0xA0 && byte <= 0xB9) return kSmall[byte - 0xA0u];
  // 0xF6 is 0 and 0xFF is 9, so the top of a byte's range is also the end of the table.
  if (byte >= 0xF6) return kDigits[byte - 0xF6u];
  switch (byte) {
    case 0x7F:
      return " ";
    case 0xE0:
      return "'";
    case 0xE3:
      return "-";
    case 0xE8:
      return ".";
    case 0xEF:
      return "\u2642";
    case 0xF5:
      return "\u2640";
    case 0xC0:
      return "Ä";
    case 0xC1:
      return "Ö";
    case 0xC2:
      return "Ü";
    case 0xC3:
      return "ä";
    case 0xC4:
      return "ö";
    case 0xC5:
      return "ü";
    case 0xEA:
      return "é";
    default:
      // Asked last, so a set's table cannot change a letter that all the sets share.
      return SetLetter(byte, set);
  }
}

namespace {

// The Japanese releases' kana, by byte, as the names' font draws them; ""
// where it draws none a name uses.
constexpr std::array<std::string_view, 256> kKana{{
    "",   "",   "",   "",   "",   "ガ", "ギ", "グ", "ゲ", "ゴ", "ザ", "ジ", "ズ", "ゼ", "ゾ", "ダ",
    "ヂ", "ヅ", "デ", "ド", "",   "",   "",   "",   "",   "バ", "ビ", "ブ", "ボ", "",   "",   "",
    "",   "",   "",   "",   "",   "",   "が", "ぎ", "ぐ", "げ", "ご", "ざ", "じ", "ず", "ぜ", "ぞ",
    "だ", "ぢ", "づ", "で", "ど", "",   "",   "",   "",   "",   "ば", "び", "ぶ", "ベ", "ぼ", "",
    "パ", "ピ", "プ", "ポ", "ぱ", "ぴ", "ぷ", "ペ", "ぽ", "",   "",   "",   "",   "",   "",   "",
    "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",
    "Ａ", "Ｂ", "Ｃ", "Ｄ", "Ｅ", "Ｆ", "Ｇ", "Ｈ", "Ｉ", "Ｖ", "Ｓ", "Ｌ", "Ｍ", ":",  "ぃ", "ぅ",
    "「", "」", "『", "』", "·",  "⋯",  "ぁ", "ぇ", "ぉ", "┌",  "─",  "┐",  "│",  "└",  "┘",  "",
    "ア", "イ", "ウ", "エ", "オ", "カ", "キ", "ク", "ケ", "コ", "サ", "シ", "ス", "セ", "ソ", "タ",
    "チ", "ツ", "テ", "ト", "ナ", "ニ", "ヌ", "ネ", "ノ", "ハ", "ヒ", "フ", "ホ", "マ", "ミ", "ム",
    "メ", "モ", "ヤ", "ユ", "ヨ", "ラ", "ル", "レ", "ロ", "ワ", "ヲ", "ン", "ッ", "ャ", "ュ", "ョ",
    "ィ", "あ", "い", "う", "え", "お", "か", "き", "く", "け", "こ", "さ", "し", "す", "せ", "そ",
    "た", "ち", "つ", "て", "と", "な", "に", "ぬ", "ね", "の", "は", "ひ", "ふ", "ヘ", "ほ", "ま",
    "み", "む", "め", "も", "や", "ゆ", "よ", "ら", "リ", "る", "れ", "ろ", "わ", "を", "ん", "っ",
    "ゃ", "ゅ", "ょ", "ー", "゜", "゛", "？", "！", "。", "ァ", "ゥ", "ェ", "▷",  "▶",  "▼",  "♂",
    "円", "×",  "．", "／", "ォ", "♀",  "０", "１", "２", "３", "４", "５", "６", "７", "８", "９",
}};

}  // namespace

// The table has an entry for all 256 values, so no byte reads past it. Callers must test for an
// empty view, as KanaTextLetter does.
std::string_view KanaLetter(std::uint8_t byte) { return kKana[byte]; }

// Its digits start at 0xE0, not at 0xF6 as in LatinLetter, and 0x9E is ? where LatinTextLetter has
// [, so the two families cannot stand in for each other.
std::optional<std::string_view> PolishedLetter(std::uint8_t byte) {
  static const std::array<std::string_view, 26> kCapitals = {
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const std::array<std::string_view, 26> kSmall = {
      "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  static const std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
  if (byte >= 0x80 && byte <= 0x99) return kCapitals[byte - 0x80u];
  if (byte >= 0xA0 && byte <= 0xB9) return kSmall[byte - 0xA0u];
  if (byte >= 0xE0 && byte <= 0xE9) return kDigits[byte - 0xE0u];
  if (byte == 0x7F) return " ";
  if (byte == 0x9E) return "?";
  return std::nullopt;
}

// The ? matters beyond its own string: ParseItemNames takes a table only if it ends with "?", so
// without 0xE6 no Latin table would parse. 0x54 writes four letters for one byte.
std::optional<std::string_view> LatinItemLetter(std::uint8_t byte, LetterSet set) {
  if (byte == 0x54) return "POK\u00e9";
  if (byte == 0xE6) return "?";
  return LatinLetter(byte, set);
}

// These marks are kept out of LatinItemLetter, so a string holding one is refused as an item name.
// The first six fill the bytes between Z (0x99) and a (0xA0).
std::optional<std::string_view> LatinTextLetter(std::uint8_t byte, LetterSet set) {
  switch (byte) {
    case 0x9A:
      return "(";
    case 0x9B:
      return ")";
    case 0x9C:
      return ":";
    case 0x9D:
      return ";";
    case 0x9E:
      return "[";
    case 0x9F:
      return "]";
    case 0xE7:
      return "!";
    case 0xE9:
      return "&";
    case 0xF4:
      return ",";
    default:
      return LatinItemLetter(byte, set);
  }
}

// The bytes named here are empty in kKana, so they must be caught before KanaLetter is asked, or a
// text holding them would not decode. に, の and が also have bytes of their own in the font (0xC6,
// 0xC9 and 0x26), so a decoded letter does not tell which byte it came from.
std::optional<std::string_view> KanaTextLetter(std::uint8_t byte) {
  switch (byte) {
    case 0x1D:
      return "に";
    case 0x25:
      return "の";
    case 0x4A:
      return "が";
    case 0x54:
      return "ポケモン";
    case 0x7F:
      return " ";
    default: {
      const std::string_view kana = KanaLetter(byte);
      if (kana.empty()) return std::nullopt;
      return kana;
    }
  }
}

// The same three bytes KanaTextLetter reads as に, の and が; the two lists must agree.
bool IsTwoTileKana(std::uint8_t byte) { return byte == 0x1D || byte == 0x25 || byte == 0x4A; }

// Goes from what all releases share to what one has alone, and falls back on PolishedLetter for
// plain letters, digits, space and ?. 0xC5 shows why the release matters: 's in English, ú in
// Spanish and 's again in German, the last two from index 0xC5 - 0xC2 = 3 of their tables.
std::optional<std::string_view> PolishedItemLetter(std::uint8_t byte, PolishedRelease release) {
  if (byte == 0x9C) return ".";
  if (byte == 0xC8) return "\u00e9";
  if (release == PolishedRelease::kEnglish) {
    if (byte == 0xC5) return "'s";
    return PolishedLetter(byte);
  }
  // Both translations: - : and ', then each one's own letters from 0xC2.
  if (byte == 0xBC) return "-";
  if (byte == 0xBD) return ":";
  if (byte == 0xC0) return "'";
  // Indexed by byte - 0xC2, so each entry must keep its place. The é at index 6 is 0xC8, already
  // answered above, but it holds the later letters in position. The empty one at index 9 is 0xCB,
  // which is no letter in either translation.
  constexpr std::string_view kSpanish[] = {"\u00fc", "\u00f1", "\u00d1", "\u00fa", "\u00da",
                                           "\u00eb", "\u00e9", "\u00c9", "\u00e1", "",
                                           "\u00ed", "\u00f3", "\u00bf", "\u00a1"};
  constexpr std::string_view kGerman[] = {"'l",     "'m",     "'r",     "'s",     "'t",
                                          "\u00d6", "\u00e9", "\u00e4", "\u00f6", "",
                                          "\u00fc", "\u00df", "\u00c4", "\u00dc"};
  // Both tables need exactly 14 entries, one for each byte from 0xC2 to 0xCF, or the lookup below
  // would read past the end or miss letters.
  static_assert(std::size(kSpanish) == 0xCF - 0xC2 + 1 && std::size(kGerman) == 0xCF - 0xC2 + 1);
  if (byte >= 0xC2 && byte <= 0xCF) {
    const std::string_view letter =
        release == PolishedRelease::kSpanish ? kSpanish[byte - 0xC2] : kGerman[byte - 0xC2];
    if (letter.empty()) return std::nullopt;
    return letter;
  }
  return PolishedLetter(byte);
}

}  // namespace tavirn
