// Matching what a person types against the names and numbers the program
// knows, as the species and item fields and the command line take them:
// numbers in hexadecimal in any of the ways people write them, names
// whatever their case, accents, blanks, marks and kana.

#ifndef TAVIRN_EDIT_NAME_MATCH_H_
#define TAVIRN_EDIT_NAME_MATCH_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tavirn {

// `text` without blanks before or after it.
std::string_view Trimmed(std::string_view text);

// A hexadecimal number as typed, in either case, with or without leading
// zeros, "0x", "0X" or "$" before it, as FormatSpecies writes numbers:
// capitals without leading zeros ("0x09b" -> "9B", "00" -> "0"); empty when
// `text` is no number.
std::string NumberText(std::string_view text);

// A name as compared: small letters without accents, without blanks and
// the marks . - ' and ’; and without ♂ and ♀ unless `genders`. Hiragana
// as katakana, half-width katakana full width, a sound mark typed after
// its kana joined with it, and full-width digits and letters as ASCII, so
// that "ぴかちゅう", "ﾋﾟｶﾁｭｳ" and "ピカチュウ" are one.
std::string NameKey(std::string_view typed, bool genders);

// Texts longer than this are not compared character by character.
inline constexpr std::size_t kMostComparedBytes = 64;

// How many changes of one character turn `a` into `b`; for a text longer
// than kMostComparedBytes, the longer one's length in bytes, at once.
std::size_t Distance(std::string_view a, std::string_view b);

// The most of a typed text a look-up of a name reads: far more than any
// name, blanks and marks included, so a page pasted into a field costs no
// more than a name.
inline constexpr std::size_t kMostTypedNameBytes = 256;

// The first kMostTypedNameBytes of `text`.
inline std::string_view AsLongAsAName(std::string_view text) {
  return text.substr(0, kMostTypedNameBytes);
}

// The `most` of `numbers` whose names come nearest `key` (a NameKey), the
// nearest first and, where as near, in the order given; a number is as
// near as the nearer of the two names `names_of(number)` gives (its own
// and its English one, either empty where it has none).
template <typename Number, typename NamesOf>
std::vector<Number> Closest(const std::string& key, const std::vector<Number>& numbers,
                            NamesOf names_of, std::size_t most) {
  std::vector<std::pair<std::size_t, Number>> by_distance;
  for (Number number : numbers) {
    const auto [own, english] = names_of(number);
    if (own.empty() && english.empty()) continue;
    by_distance.push_back(
        {std::min(own.empty() ? SIZE_MAX : Distance(key, NameKey(own, true)),
                  english.empty() ? SIZE_MAX : Distance(key, NameKey(english, true))),
         number});
  }
  std::stable_sort(by_distance.begin(), by_distance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Number> closest;
  for (std::size_t i = 0; i < by_distance.size() && i < most; ++i) {
    closest.push_back(by_distance[i].second);
  }
  return closest;
}

}  // namespace tavirn

#endif  // TAVIRN_EDIT_NAME_MATCH_H_
