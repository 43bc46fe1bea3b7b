// A whole number in decimal digits, as std::to_string writes it, without
// the printf machinery this C++ library's std::to_string brings along: the
// page would carry that for this alone.

#ifndef TAVIRN_WORDS_DECIMAL_H_
#define TAVIRN_WORDS_DECIMAL_H_

#include <string>
#include <type_traits>

namespace tavirn {

// "0", "42", "-7".
template <typename Integer>
std::string Decimal(Integer number) {
  static_assert(std::is_integral_v<Integer>);
  using Magnitude = std::make_unsigned_t<Integer>;
  const bool negative = number < 0;
  // Negated as unsigned, so that the most negative number has its digits.
  auto left = static_cast<Magnitude>(number);
  if (negative) left = static_cast<Magnitude>(Magnitude{0} - left);
  char digits[24];
  char* start = digits + sizeof digits;
  do {
    *--start = static_cast<char>('0' + left % 10);
    left /= 10;
  } while (left != 0);
  if (negative) *--start = '-';
  return std::string(start, digits + sizeof digits);
}

}  // namespace tavirn

#endif  // TAVIRN_WORDS_DECIMAL_H_
