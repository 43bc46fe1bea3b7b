#include "edit/name_match.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "edit/species_names.h"
#include "words/ascii.h"
#include "words/utf8.h"

namespace tavirn {

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The letters of Latin-1 with accents, U+00C0 to U+00FF, as compared: the
// letter without its accent, small; "" for the two signs among them, which
// stay as they are.
constexpr std::string_view kLatin1Letters[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// Half-width katakana, U+FF66 to U+FF9D, as full-width.
constexpr char32_t kFullWidthKana[] =
    U"ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモ"
    U"ヤユヨラリルレロワン";

// `kana` with the sound mark (dakuten, or handakuten when `semi`) it takes,
// or 0 where it takes none.
char32_t WithMark(char32_t kana, bool semi) {
  constexpr std::u32string_view kVoiced = U"カキクケコサシスセソタチツテトハヒフヘホ";
  constexpr std::u32string_view kSemiVoiced = U"ハヒフヘホ";
  if (semi) return kSemiVoiced.find(kana) != std::u32string_view::npos ? kana + 2 : 0;
  if (kana == U'ウ') return U'ヴ';
  return kVoiced.find(kana) != std::u32string_view::npos ? kana + 1 : 0;
}

// Kana as compared: hiragana as katakana, half-width katakana full width,
// a sound mark typed after its kana joined with it, and full-width digits
// and letters as ASCII, so that "ぴかちゅう", "ﾋﾟｶﾁｭｳ" and "ピカチュウ" are one.
std::string FoldedKana(std::string_view name) {
  std::u32string folded;
  for (std::size_t at = 0; at < name.size();) {
    auto [c, length] = CodePointAt(name, at);
    at += length;
    if (c >= 0x3041 && c <= 0x3096) c += 0x60;                       // Hiragana.
    if (c >= 0xFF66 && c <= 0xFF9D) c = kFullWidthKana[c - 0xFF66];  // Half-width.
    if (c >= 0xFF10 && c <= 0xFF19) c = U'0' + (c - 0xFF10);
    if (c >= 0xFF21 && c <= 0xFF3A) c = U'a' + (c - 0xFF21);
    if (c >= 0xFF41 && c <= 0xFF5A) c = U'a' + (c - 0xFF41);
    const bool dakuten = c == 0x3099 || c == 0x309B || c == 0xFF9E;
    const bool handakuten = c == 0x309A || c == 0x309C || c == 0xFF9F;
    if ((dakuten || handakuten) && !folded.empty()) {
      if (const char32_t marked = WithMark(folded.back(), handakuten)) {
        folded.back() = marked;
        continue;
      }
    }
    folded += c;
  }
  std::string text;
  for (char32_t c : folded) AppendUtf8(text, c);
  return text;
}

std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  for (std::size_t at = 0; at < text.size();) {
    const auto [c, length] = CodePointAt(text, at);
    points += c;
    at += length;
  }
  return points;
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The digits of a number as typed: after "0x", "0X" or "$", if any; empty
// when `text` is no number.
std::string NumberText(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  } else if (text.starts_with("$")) {
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsHexDigit)) return {};
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  std::string number;
  for (char c : text) number += AsciiUpper(c);
  return number;
}

// A name as compared: small letters without accents, without blanks and
// the marks . - ' and ’; and without ♂ and ♀ unless `genders`. Kana as
// FoldedKana gives them.
std::string NameKey(std::string_view typed, bool genders) {
  const std::string folded = FoldedKana(typed);
  const std::string_view name = folded;
  std::string key;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == ' ' || c == '\t' || c == '.' || c == '-' || c == '\'') continue;
    if ((c == 0xC3) && i + 1 < name.size()) {  // Two bytes of UTF-8: U+00C0 to U+00FF.
      const auto next = static_cast<unsigned char>(name[i + 1]);
      if (next >= 0x80 && next <= 0xBF) {
        const std::string_view letter = kLatin1Letters[next - 0x80];
        key += letter.empty() ? name.substr(i, 2) : letter;
        ++i;
        continue;
      }
    }
    if (name.substr(i).starts_with("\u2019")) {  // The typographic apostrophe.
      i += 2;
      continue;
    }
    if (!genders &&
        (name.substr(i).starts_with("\u2642") || name.substr(i).starts_with("\u2640"))) {
      i += 2;
      continue;
    }
    if (name.substr(i).starts_with("\u0152") || name.substr(i).starts_with("\u0153")) {  // Œ, œ.
      key += "oe";
      ++i;
      continue;
    }
    key += AsciiLower(static_cast<char>(c));
  }
  return key;
}

// How many changes of one character turn `a_text` into `b_text`.
std::size_t Distance(std::string_view a_text, std::string_view b_text) {
  // No name is this long: a text that is, such as a page pasted into a
  // field, is as far from every name, and costs no more to tell than one.
  if (a_text.size() > kMostComparedBytes || b_text.size() > kMostComparedBytes) {
    return std::max(a_text.size(), b_text.size());
  }
  const std::u32string a = CodePoints(a_text);
  const std::u32string b = CodePoints(b_text);
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1] ? 1 : 0)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace tavirn
