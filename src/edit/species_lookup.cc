#include "edit/species_lookup.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <utility>

#include "edit/field_text.h"
#include "game/facts/species.h"
#include "image/starter_error.h"

namespace tavirn {

namespace {

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The digits of a number as typed: after "0x", "0X" or "$", if any; empty
// when `text` is no number.
std::string_view NumberDigits(std::string_view text) {
  if (text.starts_with("0x") || text.starts_with("0X")) {
    text.remove_prefix(2);
  } else if (text.starts_with("$")) {
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), IsHexDigit)) return {};
  return text;
}

// The letters of Latin-1 with accents, U+00C0 to U+00FF, as compared: the
// letter without its accent, small; "" for the two signs among them, which
// stay as they are.
constexpr std::string_view kLatin1Letters[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// The code point at `text[at]` and its length in bytes; a byte that starts
// no sequence of UTF-8 stands for itself.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const auto follows = [&](std::size_t n) {
    for (std::size_t i = 1; i <= n; ++i) {
      if (at + i >= text.size() || (byte(i) & 0xC0) != 0x80) return false;
    }
    return true;
  };
  if (byte(0) >= 0xC0 && byte(0) < 0xE0 && follows(1)) {
    return {static_cast<char32_t>((byte(0) & 0x1F) << 6 | (byte(1) & 0x3F)), 2};
  }
  if (byte(0) >= 0xE0 && byte(0) < 0xF0 && follows(2)) {
    return {
        static_cast<char32_t>((byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F)),
        3};
  }
  return {byte(0), 1};
}

void AppendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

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

// A name as compared: small letters without accents, without blanks and
// the marks . - ' and ’; and without ♂ and ♀ unless `genders`. Kana as
// FoldedKana gives them.
std::string Key(std::string_view typed, bool genders) {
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

// Every species that `key`, made with or without genders, fits.
std::vector<Species> Fitting(const std::string& key, bool genders, const SpeciesNames& names) {
  std::vector<Species> fitting;
  for (Species species = 1; species <= names.numbers().most; ++species) {
    const std::string_view own = names.Name(species);
    const std::string_view english = names.English(species);
    if ((!own.empty() && Key(own, genders) == key) ||
        (!english.empty() && Key(english, genders) == key)) {
      fitting.push_back(species);
    }
  }
  return fitting;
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

// How many changes of one character turn `a_text` into `b_text`.
std::size_t Distance(std::string_view a_text, std::string_view b_text) {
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

constexpr std::size_t kClosestShown = 3;

}  // namespace

std::string SpeciesTextHint(const SpeciesNumbers& numbers) {
  return "a number from " + SpeciesRange(numbers) + ", or a name";
}

SpeciesLookup LookUpSpecies(std::string_view typed, const SpeciesNames& names) {
  SpeciesLookup lookup;
  const std::string_view text = Trimmed(typed);
  if (std::string_view digits = NumberDigits(text); !digits.empty()) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    std::string upper;
    for (char c : digits) upper += AsciiUpper(c);
    if (std::optional<Species> species = ParseSpecies(upper, names.numbers())) {
      lookup.text = FormatSpecies(*species);
    } else {
      lookup.bad_number = true;
    }
    return lookup;
  }
  // With ♂ and ♀ first, so that "Nidoran♀" names one species; then
  // without, so that "nidoran" names both.
  for (bool genders : {true, false}) {
    lookup.candidates = Fitting(Key(text, genders), genders, names);
    if (!lookup.candidates.empty()) break;
  }
  if (lookup.candidates.size() == 1) {
    lookup.text = FormatSpecies(lookup.candidates.front());
    lookup.candidates.clear();
    return lookup;
  }
  lookup.several = !lookup.candidates.empty();
  if (lookup.several) return lookup;
  // Each species' distance: the nearer of its two names.
  const std::string key = Key(text, true);
  std::vector<std::pair<std::size_t, Species>> by_distance;
  for (Species species = 1; species <= names.numbers().most; ++species) {
    const std::string_view own = names.Name(species);
    const std::string_view english = names.English(species);
    if (own.empty() && english.empty()) continue;
    by_distance.push_back({std::min(own.empty() ? SIZE_MAX : Distance(key, Key(own, true)),
                                    english.empty() ? SIZE_MAX : Distance(key, Key(english, true))),
                           species});
  }
  std::stable_sort(by_distance.begin(), by_distance.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < by_distance.size() && i < kClosestShown; ++i) {
    lookup.candidates.push_back(by_distance[i].second);
  }
  return lookup;
}

std::string SpeciesLookupMistake(std::string_view typed, const SpeciesLookup& lookup,
                                 const SpeciesNames& names) {
  const std::string quoted = Quoted(Trimmed(typed));
  if (lookup.bad_number) {
    return quoted + " is no species number: give a hexadecimal number from " +
           SpeciesRange(names.numbers()) +
           ", in either case and "
           "with or without leading zeros, 0x or $ before it (" +
           kSpeciesNumberForms + "), or the species' name.";
  }
  if (lookup.several) {
    return quoted + " names more than one species: " + ListSpecies(lookup.candidates, names) +
           ". Give its number instead, such as " + FormatSpecies(lookup.candidates.front()) + ".";
  }
  return "no species is called " + quoted + ". The closest names are " +
         ListSpecies(lookup.candidates, names) + "; or give the number, such as 9B.";
}

std::string ListSpecies(const std::vector<Species>& species, const SpeciesNames& names) {
  std::string list;
  for (std::size_t i = 0; i < species.size(); ++i) {
    if (i > 0) list += i + 1 == species.size() ? " and " : ", ";
    const std::string_view own = names.Name(species[i]);
    const std::string_view english = names.English(species[i]);
    list += std::string(own);
    if (!english.empty() && english != own) list += " / " + std::string(english);
    list += " (" + FormatSpecies(species[i]) + ")";
  }
  return list;
}

}  // namespace tavirn
