/*
 * Turns Latin letters from one case to the other, byte for byte, and tells or sets the case of
 * whole words. CapitalOf and SmallOf reach A-Z and Ä Ö Ü by a fixed distance and the accented
 * letters through the pairs of the set; a byte with no partner comes back as it is. CaseOf and
 * InCase build on them, so the LetterSet passed must be that of the text: 0xC6 is the capital È in
 * Spanish but the small ë in Dutch.
 */
#include "game/names/letter_case.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace tavirn {

namespace {

using Pair = std::pair<std::uint8_t, std::uint8_t>;  // Capital, small letter.

// Pairs past A-Z and Ä Ö Ü, as each set's character map has them.
constexpr std::array<Pair, 11> kSpanishItalianPairs{{{0xBE, 0xBA},
                                                     {0xBF, 0xCF},
                                                     {0xC6, 0xBB},
                                                     {0xC7, 0xEA},
                                                     {0xC8, 0xD0},
                                                     {0xC9, 0xD1},
                                                     {0xCA, 0xD2},
                                                     {0xCB, 0xD3},
                                                     {0xCC, 0xD4},
                                                     {0xCD, 0xBD},
                                                     {0xCE, 0xD5}}};
constexpr std::array<Pair, 4> kDutchPairs{{{0xCD, 0xC7}, {0xCE, 0xC6}, {0xDE, 0xBB}, {0xDF, 0xEA}}};

// The Dutch pairs stand under kEnglish because those translations keep the English header. French
// and German get no pairs, so there only A-Z and Ä Ö Ü change case.
std::span<const Pair> PairsOf(LetterSet set) {
  if (set == LetterSet::kSpanishItalian) return kSpanishItalianPairs;
  if (set == LetterSet::kEnglish) return kDutchPairs;
  return {};
}

bool IsCapitalOf(std::uint8_t byte, LetterSet set) {
  if (IsCapital(byte) || (byte >= 0xC0 && byte <= 0xC2)) return true;
  const std::span<const Pair> pairs = PairsOf(set);
  return std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.first == byte; });
}

// A small letter without a capital in the set, such as à (0xBA) in French, counts as having no
// case.
bool IsSmallOf(std::uint8_t byte, LetterSet set) { return CapitalOf(byte, set) != byte; }

}  // namespace

std::uint8_t CapitalOf(std::uint8_t byte, LetterSet set) {
  if (byte >= 0xA0 && byte <= 0xB9) return static_cast<std::uint8_t>(byte - 0x20);
  if (byte >= 0xC3 && byte <= 0xC5) return static_cast<std::uint8_t>(byte - 3);
  for (const Pair& pair : PairsOf(set)) {
    if (pair.second == byte) return pair.first;
  }
  return byte;
}

std::uint8_t SmallOf(std::uint8_t byte, LetterSet set) {
  if (IsCapital(byte)) return static_cast<std::uint8_t>(byte + 0x20);
  if (byte >= 0xC0 && byte <= 0xC2) return static_cast<std::uint8_t>(byte + 3);
  for (const Pair& pair : PairsOf(set)) {
    if (pair.first == byte) return pair.second;
  }
  return byte;
}

bool IsWordByte(std::uint8_t byte, LetterSet set) {
  if (IsCapital(byte) || (byte >= 0xA0 && byte <= 0xB9) || byte >= 0xF6) return true;
  if (byte == 0xE0 || byte == 0xEA || byte == 0xEF || byte == 0xF5) return true;
  // Only the letters from 0xBA to 0xDF differ by set. This bound also keeps out +, ¿ and ¡ at 0xE4
  // and 0xE5, which LatinLetter would decode.
  if (byte < 0xBA || byte > 0xDF) return false;
  const std::optional<std::string_view> letter = LatinLetter(byte, set);
  return letter && *letter != "\u2190";
}

bool IsKanaWordByte(std::uint8_t byte) {
  static constexpr std::array<std::string_view, 7> kMarks{"『", "』", "「", "」", "！", "？", "。"};
  if (IsTwoTileKana(byte)) return false;
  const std::string_view kana = KanaLetter(byte);
  return !kana.empty() && std::find(kMarks.begin(), kMarks.end(), kana) == kMarks.end();
}

LetterCase CaseOf(std::span<const std::uint8_t> word, LetterSet set) {
  const bool any_small =
      std::any_of(word.begin(), word.end(), [&](std::uint8_t b) { return IsSmallOf(b, set); });
  if (!any_small) return LetterCase::kCapitals;
  // Skips what has no case, so a French l' (0xD7) before Eau still gives kCapitalFirst.
  const auto first = std::find_if(word.begin(), word.end(), [&](std::uint8_t b) {
    return IsCapitalOf(b, set) || IsSmallOf(b, set);
  });
  return first != word.end() && IsCapitalOf(*first, set) ? LetterCase::kCapitalFirst
                                                         : LetterCase::kSmall;
}

std::vector<std::uint8_t> InCase(std::span<const std::uint8_t> word, LetterCase letter_case,
                                 LetterSet set) {
  std::vector<std::uint8_t> written;
  written.reserve(word.size());
  bool starts_word = true;
  for (std::uint8_t byte : word) {
    const bool capital = letter_case == LetterCase::kCapitals ||
                         (letter_case == LetterCase::kCapitalFirst && starts_word);
    written.push_back(capital ? CapitalOf(byte, set) : SmallOf(byte, set));
    // Cleared only after a letter with a case is written, so a digit or ' in front does not use up
    // the capital. HO-OH, 87 8E E3 8E 87, becomes Ho-Oh, 87 AE E3 8E A7: the - at 0xE3 sets it
    // again.
    if (IsCapitalOf(byte, set) || IsSmallOf(byte, set)) starts_word = false;
    if (byte == 0x7F || byte == 0xE3) starts_word = true;
  }
  return written;
}

}  // namespace tavirn
