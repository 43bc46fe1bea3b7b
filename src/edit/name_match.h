// Matching what a person types against the names and numbers the program
// knows, as the species and item fields and the command line take them:
// numbers in hexadecimal in any of the ways people write them, names
// whatever their case, accents, blanks, marks and kana.

#ifndef TAVIRN_EDIT_NAME_MATCH_H_
#define TAVIRN_EDIT_NAME_MATCH_H_

#include <cstddef>
#include <string>
#include <string_view>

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

// How many changes of one character turn `a` into `b`.
std::size_t Distance(std::string_view a, std::string_view b);

}  // namespace tavirn

#endif  // TAVIRN_EDIT_NAME_MATCH_H_
