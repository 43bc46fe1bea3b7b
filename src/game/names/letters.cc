#include "game/names/letters.h"

#include <array>

namespace tavirn {

std::optional<std::string_view> LatinLetter(std::uint8_t byte) {
  static const std::array<std::string_view, 26> kLetters = {
      "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
  static const std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4",
                                                           "5", "6", "7", "8", "9"};
  static const std::array<std::string_view, 26> kSmall = {
      "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
      "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  if (IsCapital(byte)) return kLetters[byte - 0x80u];
  // The releases write names in capitals; a hack may write them as people do.
  if (byte >= 0xA0 && byte <= 0xB9) return kSmall[byte - 0xA0u];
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
    default:
      return std::nullopt;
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

std::string_view KanaLetter(std::uint8_t byte) { return kKana[byte]; }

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

std::optional<std::string_view> LatinItemLetter(std::uint8_t byte) {
  if (byte == 0x54) return "POK\u00e9";
  if (byte == 0xE6) return "?";
  return LatinLetter(byte);
}

std::optional<std::string_view> PolishedItemLetter(std::uint8_t byte) {
  switch (byte) {
    case 0x9C:
      return ".";
    case 0xC5:
      return "'s";
    case 0xC8:
      return "\u00e9";
    default:
      return PolishedLetter(byte);
  }
}

}  // namespace tavirn
