/*
 * Turns typed text into numbers for the entry routines and command-line parameters. ParseNumber
 * reads the plain decimal form into a TypedNumber that holds the integer part, capped at kHuge,
 * and only the class of its fraction. Compare, Within and Rounded then test bounds and round from
 * those fields alone, with no floating point. ParseNumberEntry falls back on the integer
 * expression evaluator, and ParseParameter skips leading blanks before calling it. ParseLongInt is
 * the 32-bit reader with "$" hexadecimal, and ParseLongIntEntry tries it before an expression.
 */
#include "console/numtext.h"

#include <limits>
#include <string>

#include "console/halt.h"
#include "whole/expression.h"

namespace nt {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int TypedNumber::Compare(Whole n) const {
  // x = sign * (magnitude + f) with 0 <= f < 1; n is an integer.
  Wide mag = magnitude >= kHuge ? Wide(kHuge) : Wide(magnitude);
  // Example: -7.5 against -7 gives x_int -7, equal to n, and the nonzero fraction then makes the
  // result -1.
  Wide x_int = negative ? -mag : mag;  // x truncated toward zero
  if (x_int != n) return x_int < n ? -1 : 1;
  if (IsIntegral()) return 0;
  return negative ? -1 : 1;  // the fraction moves x away from zero, past n
}

TypedNumber TypedNumber::OfInteger(Wide n) {
  TypedNumber x;
  x.negative = n < 0;
  // The negation is done in unsigned arithmetic, so the most negative Wide gets its magnitude
  // without signed overflow.
  const unsigned __int128 magnitude =
      n < 0 ? static_cast<unsigned __int128>(0) - static_cast<unsigned __int128>(n)
            : static_cast<unsigned __int128>(n);
  x.magnitude = magnitude > kHuge ? kHuge : magnitude;
  return x;
}

Whole TypedNumber::Rounded() const {
  unsigned __int128 r = magnitude;
  // Ties go to even: 2.5 stays 2 because the magnitude is even, while 3.5 becomes 4.
  bool up = fraction == Fraction::kAboveHalf || (fraction == Fraction::kHalf && (magnitude & 1) != 0);
  if (up) ++r;
  // A negative result may reach one past the Whole maximum, because the negative range of Whole is
  // one larger.
  if (r > static_cast<unsigned __int128>(std::numeric_limits<Whole>::max()) + (negative ? 1 : 0))
    RunTimeError(kErrInvalidOperation);
  return negative ? static_cast<Whole>(-static_cast<Wide>(r)) : static_cast<Whole>(r);
}

std::optional<TypedNumber> ParseNumber(std::string_view text) {
  std::size_t i = 0;
  TypedNumber x;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) x.negative = text[i++] == '-';
  // Significant digits and the position of the decimal point among them.
  std::string digits;
  // The exponent shifts this count. For "1.5E2" the digits are "15" and point goes from 1 to 3,
  // giving an integer part of 150.
  long point = 0;  // digits before the point
  std::size_t start = i;
  while (i < text.size() && IsDigit(text[i])) digits += text[i++];
  if (i == start) return std::nullopt;
  point = static_cast<long>(digits.size());
  if (i < text.size() && text[i] == '.') {
    ++i;
    std::size_t frac_start = i;
    while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    if (i == frac_start) return std::nullopt;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) exp_negative = text[i++] == '-';
    std::size_t exp_start = i;
    long exponent = 0;
    while (i < text.size() && IsDigit(text[i])) {
      // The exponent stops growing once it reaches 100000, so a long exponent cannot overflow;
      // such a point still saturates the magnitude or leaves every digit in the fraction.
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
      ++i;
    }
    if (i == exp_start) return std::nullopt;
    point += exp_negative ? -exponent : exponent;
  }
  if (i != text.size()) return std::nullopt;

  // Integer part: the digits before the point (zeros added when the point lies
  // beyond them); fraction: the digits after it (zeros put in front when the
  // point lies before them).
  long n = static_cast<long>(digits.size());
  unsigned __int128 magnitude = 0;
  // Positions past the last digit count as zeros ("1E3" gives 1000). Once the magnitude reaches
  // kHuge it stays there.
  for (long k = 0; k < point; ++k) {
    int d = k < n ? digits[k] - '0' : 0;
    if (magnitude >= TypedNumber::kHuge) {
      magnitude = TypedNumber::kHuge;
      continue;
    }
    magnitude = magnitude * 10 + d;
  }
  if (magnitude > TypedNumber::kHuge) magnitude = TypedNumber::kHuge;
  x.magnitude = magnitude;

  // When point lies beyond the digits, first_frac is past them and the fraction is zero.
  long first_frac = point < 0 ? 0 : point;  // index in digits of the first fraction digit
  bool any_nonzero = false;
  for (long k = first_frac; k < n; ++k)
    if (digits[k] != '0') any_nonzero = true;
  if (!any_nonzero) {
    x.fraction = TypedNumber::Fraction::kZero;
  } else if (point < 0) {
    x.fraction = TypedNumber::Fraction::kBelowHalf;  // 0.0ddd... < 1/2
  } else {
    // Only the first fraction digit and whether any later digit is nonzero matter: "7.5" is kHalf,
    // "7.51" is kAboveHalf.
    char lead = digits[first_frac];
    bool rest_zero = true;
    for (long k = first_frac + 1; k < n; ++k)
      if (digits[k] != '0') rest_zero = false;
    if (lead > '5' || (lead == '5' && !rest_zero))
      x.fraction = TypedNumber::Fraction::kAboveHalf;
    else if (lead == '5')
      x.fraction = TypedNumber::Fraction::kHalf;
    else
      x.fraction = TypedNumber::Fraction::kBelowHalf;
  }
  // "-0.0" becomes 0, while "-0.3" stays negative so that Compare(0) gives -1.
  if (x.magnitude == 0 && x.IsIntegral()) x.negative = false;  // -0 is 0
  return x;
}

std::optional<TypedNumber> ParseNumberEntry(std::string_view text) {
  if (std::optional<TypedNumber> plain = ParseNumber(text)) return plain;
  // The expression is tried only after the plain form fails, so "7.5" keeps its fraction for the
  // entries that round.
  const ExpressionValue x = EvaluateExpression(text);
  if (!x.Ok()) return std::nullopt;
  return TypedNumber::OfInteger(x.value);
}

std::optional<TypedNumber> ParseParameter(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return ParseNumberEntry(text.substr(i));
}

std::optional<Whole> ParamWhole(std::string_view text, Whole lo, Whole hi) {
  std::optional<TypedNumber> x = ParseParameter(text);
  // The integral check and the bounds keep Rounded within range here, so it cannot raise a
  // run-time error.
  if (!x || !x->IsIntegral() || !x->Within(lo, hi)) return std::nullopt;
  return x->Rounded();
}

std::optional<std::int32_t> ParseLongInt(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  std::size_t start = i;
  Wide value = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    int d;
    if (IsDigit(c))
      d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * base + d;
    // Stopping past 2^33 keeps Wide from overflowing on long digit runs; every valid value, up to
    // $FFFFFFFF, lies below this limit.
    if (value > (Wide(1) << 33)) return std::nullopt;
  }
  if (i == start) return std::nullopt;
  if (negative) value = -value;
  // "$80000000" becomes -2147483648. A negated hexadecimal such as "-$FFFFFFFF" is not wrapped,
  // and the range check below refuses it.
  if (base == 16 && value > std::numeric_limits<std::int32_t>::max() && value <= 0xFFFFFFFF)
    value -= Wide(1) << 32;  // "$FFFFFFFF" is -1, as the reader takes hexadecimal
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseLongIntEntry(std::string_view text) {
  if (std::optional<std::int32_t> plain = ParseLongInt(text)) return plain;
  // Text that passes as a plain decimal, such as "1E3", "1.5" or "3000000000", is refused rather
  // than read as an expression.
  if (ParseNumber(text)) return std::nullopt;  // a plain number the integer reader refuses
  const ExpressionValue x = EvaluateExpression(text);
  if (!x.Ok() || x.value < std::numeric_limits<std::int32_t>::min() ||
      x.value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(x.value);
}

}  // namespace nt
