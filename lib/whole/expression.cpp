#include "whole/expression.h"

#include <limits>
#include <string>

namespace nt {

namespace {

using U128 = unsigned __int128;

constexpr Wide kWideMax = std::numeric_limits<Wide>::max();
constexpr Wide kWideMin = std::numeric_limits<Wide>::min();
constexpr U128 kMaxMagnitude = static_cast<U128>(kWideMax);  // of a literal, and of a positive value

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

U128 Magnitude(Wide x) { return x < 0 ? U128(0) - static_cast<U128>(x) : static_cast<U128>(x); }

// Recursive descent over the text, evaluating as it goes. An operand whose
// evaluation failed is carried on without a value (ok false), so that parsing
// goes on to the end: a syntax fault anywhere outweighs an evaluation fault.
class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  ExpressionValue Run() {
    const Operand x = Expression();
    if (!syntax_ && i_ != s_.size()) syntax_ = true;
    if (syntax_) return {0, ExpressionError::kSyntax};
    if (error_ != ExpressionError::kNone) return {0, error_};
    return {x.value, ExpressionError::kNone};
  }

 private:
  struct Operand {
    Wide value = 0;
    bool ok = false;
  };

  static Operand Value(Wide v) { return {v, true}; }

  bool At(char c) const { return i_ < s_.size() && s_[i_] == c; }

  // Records the first evaluation fault; the operand has no value.
  Operand Failed(ExpressionError why) {
    if (error_ == ExpressionError::kNone) error_ = why;
    return {};
  }

  Operand Expression() {
    Operand left = Term();
    while (!syntax_ && (At('+') || At('-'))) {
      const char op = s_[i_++];
      const Operand right = Term();
      left = op == '+' ? Add(left, right) : Subtract(left, right);
    }
    return left;
  }

  Operand Term() {
    Operand left = Signed();
    while (!syntax_ && (At('*') || At('/'))) {
      const char op = s_[i_++];
      const Operand right = Signed();
      left = op == '*' ? Multiply(left, right) : Divide(left, right);
    }
    return left;
  }

  Operand Signed() {
    if (At('+') || At('-')) {
      const char op = s_[i_++];
      const Operand x = Signed();
      return op == '-' ? Negate(x) : x;
    }
    return Power();
  }

  Operand Power() {
    const Operand base = Primary();
    if (syntax_ || !At('^')) return base;
    ++i_;
    const Operand exponent = Signed();
    return Raise(base, exponent);
  }

  Operand Primary() {
    if (At('(')) {
      ++i_;
      const Operand x = Expression();
      if (syntax_ || !At(')')) {
        syntax_ = true;
        return {};
      }
      ++i_;
      return x;
    }
    if (i_ < s_.size() && IsDigit(s_[i_])) return Literal();
    syntax_ = true;
    return {};
  }

  // digits [. digits] [E [sign] digits], which must be an integer.
  Operand Literal() {
    std::string_view digits;  // all the digits, those after the point included
    const std::size_t start = i_;
    while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
    long shift = 0;  // the power of ten that multiplies the digits
    std::size_t end = i_;
    if (At('.')) {
      ++i_;
      const std::size_t fraction = i_;
      while (i_ < s_.size() && IsDigit(s_[i_])) ++i_;
      if (i_ == fraction) {
        syntax_ = true;
        return {};
      }
      shift -= static_cast<long>(i_ - fraction);
      end = i_;
    }
    // The digits without the point between them.
    std::string all(s_.substr(start, end - start));
    if (const std::size_t point = all.find('.'); point != std::string::npos) all.erase(point, 1);
    if (At('e') || At('E')) {
      ++i_;
      bool negative = false;
      if (At('+') || At('-')) negative = s_[i_++] == '-';
      const std::size_t exponent_start = i_;
      long exponent = 0;
      while (i_ < s_.size() && IsDigit(s_[i_])) {
        if (exponent < 100000) exponent = exponent * 10 + (s_[i_] - '0');
        ++i_;
      }
      if (i_ == exponent_start) {
        syntax_ = true;
        return {};
      }
      shift += negative ? -exponent : exponent;
    }
    digits = all;
    // Leading zeros say nothing; trailing zeros move into the power of ten.
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string_view::npos) return Value(0);
    digits.remove_prefix(first);
    const std::size_t last = digits.find_last_not_of('0');
    shift += static_cast<long>(digits.size() - 1 - last);
    digits.remove_suffix(digits.size() - 1 - last);
    if (shift < 0) return Failed(ExpressionError::kFraction);
    // 10^39 is beyond 2^128.
    if (static_cast<long>(digits.size()) + shift > 39) return Failed(ExpressionError::kRange);
    U128 v = 0;
    auto times_ten_plus = [&](int d) {
      if (v > (kMaxMagnitude - static_cast<U128>(d)) / 10) return false;
      v = v * 10 + static_cast<U128>(d);
      return true;
    };
    for (char c : digits)
      if (!times_ten_plus(c - '0')) return Failed(ExpressionError::kRange);
    for (long k = 0; k < shift; ++k)
      if (!times_ten_plus(0)) return Failed(ExpressionError::kRange);
    return Value(static_cast<Wide>(v));
  }

  Operand Negate(Operand x) {
    if (!x.ok) return x;
    if (x.value == kWideMin) return Failed(ExpressionError::kRange);
    return Value(-x.value);
  }

  Operand Add(Operand a, Operand b) {
    if (!a.ok || !b.ok) return {};
    Wide r;
    if (__builtin_add_overflow(a.value, b.value, &r)) return Failed(ExpressionError::kRange);
    return Value(r);
  }

  Operand Subtract(Operand a, Operand b) {
    if (!a.ok || !b.ok) return {};
    Wide r;
    if (__builtin_sub_overflow(a.value, b.value, &r)) return Failed(ExpressionError::kRange);
    return Value(r);
  }

  // a * b, checked on the magnitudes (the 128-bit overflow builtin would need a
  // run-time routine that not every toolchain links).
  static bool Product(Wide a, Wide b, Wide& r) {
    if (a == 0 || b == 0) {
      r = 0;
      return true;
    }
    const bool negative = (a < 0) != (b < 0);
    const U128 ma = Magnitude(a), mb = Magnitude(b);
    const U128 limit = negative ? kMaxMagnitude + 1 : kMaxMagnitude;
    if (ma > limit / mb) return false;
    const U128 m = ma * mb;
    r = negative ? static_cast<Wide>(U128(0) - m) : static_cast<Wide>(m);
    return true;
  }

  Operand Multiply(Operand a, Operand b) {
    if (!a.ok || !b.ok) return {};
    Wide r;
    if (!Product(a.value, b.value, r)) return Failed(ExpressionError::kRange);
    return Value(r);
  }

  Operand Divide(Operand a, Operand b) {
    if (!a.ok || !b.ok) return {};
    if (b.value == 0) return Failed(ExpressionError::kDivisionByZero);
    if (a.value == kWideMin && b.value == -1) return Failed(ExpressionError::kRange);
    if (a.value % b.value != 0) return Failed(ExpressionError::kInexactDivision);
    return Value(a.value / b.value);
  }

  Operand Raise(Operand base, Operand exponent) {
    if (!base.ok || !exponent.ok) return {};
    const Wide b = base.value, e = exponent.value;
    if (e < 0) return Failed(ExpressionError::kNegativeExponent);
    if (e == 0) return Value(1);
    if (b == 0 || b == 1) return Value(b);
    if (b == -1) return Value((e & 1) != 0 ? -1 : 1);
    // |b| >= 2: the powers grow in magnitude, so the first one out of range
    // decides, and |b|^128 >= 2^128 is out of range.
    if (e >= 128) return Failed(ExpressionError::kRange);
    Wide r = 1;
    for (Wide k = 0; k < e; ++k)
      if (!Product(r, b, r)) return Failed(ExpressionError::kRange);
    return Value(r);
  }

  std::string_view s_;
  std::size_t i_ = 0;
  bool syntax_ = false;
  ExpressionError error_ = ExpressionError::kNone;
};

}  // namespace

ExpressionValue EvaluateExpression(std::string_view text) {
  if (text.size() > kMaxExpressionLength) return {0, ExpressionError::kTooLong};
  return Parser(text).Run();
}

}  // namespace nt
