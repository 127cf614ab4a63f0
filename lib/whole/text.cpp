/*
 * Decimal text of Whole and Wide integers. WideText passes values in the Whole range to WholeText
 * and builds wider ones digit by digit; FactorText parenthesizes negatives.
 */
#include "whole/text.h"

#include <cstdint>
#include <limits>

namespace nt {

std::string WholeText(Whole value, int width) {
  std::string digits = std::to_string(value);
  // Pads with leading blanks, the "-" counting toward width; a text already that wide stays as it
  // is.
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string WideText(Wide value) {
  if (value >= std::numeric_limits<Whole>::min() && value <= std::numeric_limits<Whole>::max())
    return WholeText(static_cast<Whole>(value));
  // Negated in unsigned arithmetic so that the least Wide keeps its magnitude; v is never 0 here,
  // since 0 took the Whole branch.
  unsigned __int128 v =
      value < 0 ? 0 - static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
  std::string digits;
  for (; v != 0; v /= 10) digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
  return value < 0 ? "-" + digits : digits;
}

int DigitCount(Whole n) {
  // |n| as unsigned, so that the most negative Whole counts too.
  std::uint64_t u = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  int digits = 1;
  for (; u >= 10; u /= 10) ++digits;
  return digits;
}

std::string FactorText(Whole value) { return value < 0 ? "(" + WholeText(value) + ")" : WholeText(value); }

}  // namespace nt
