// The arithmetic of farey-table, exact throughout: neighbours in the Farey
// sequence of order Q from the extended Euclidean algorithm, the fraction of
// order Q that a number is centred on (the last convergent of its continued
// fraction with a denominator up to Q), a page of up to twenty consecutive
// fractions, and the decimal value of a fraction by long division. The sequence
// itself (about 0.3 Q^2 fractions) is never built. Header-only, so that the
// benchmarks can time a page.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/numtext.h"

namespace nt::farey_table {

using Int = std::int64_t;

inline constexpr Int kOrderLimit = 1000000000;  // 0 < Q < 10^9

// A reduced fraction num/den with den >= 1.
struct Fraction {
  Int num = 0;
  Int den = 1;
  bool operator==(const Fraction&) const = default;
};

inline bool IsZero(Fraction f) { return f.num == 0; }
inline bool IsOne(Fraction f) { return f.num == f.den; }

// The extended Euclidean algorithm on (u, v), v >= 0: (s, t) with
// s u + t v = gcd(u, v).
struct Bezout {
  Int s, t;
};
inline Bezout ExtendedEuclid(Int u, Int v) {
  Int s = 1, t = 0, s1 = 0, t1 = 1;
  while (v != 0) {
    const Int k = u / v;
    const Int r = u - k * v;
    const Int s2 = s - k * s1, t2 = t - k * t1;
    s = s1;
    t = t1;
    s1 = s2;
    t1 = t2;
    u = v;
    v = r;
  }
  return {s, t};
}

// The next larger fraction of order Q after a/b: with b x + a y = 1, the
// fraction (a e + x)/(b e - y) for the largest e that keeps its denominator
// within Q. Its determinant with a/b is 1.
inline Fraction Successor(Fraction f, Int q) {
  const Bezout xy = ExtendedEuclid(f.den, f.num);
  const Int e = (q + xy.t) / f.den;
  return {f.num * e + xy.s, f.den * e - xy.t};
}

// The next smaller fraction of order Q before a/b: with a x + b y = 1, the
// fraction (a e - y)/(b e + x) for the largest e that keeps its denominator
// within Q.
inline Fraction Predecessor(Fraction f, Int q) {
  const Bezout xy = ExtendedEuclid(f.num, f.den);
  const Int e = (q - xy.s) / f.den;
  return {f.num * e - xy.t, f.den * e + xy.s};
}

// Three consecutive fractions x1 < x2 < x3 of order Q determine one another:
// x3 = (k x2 - x1) with k = (Q + den x1) div den x2, and x1 = (k x2 - x3) with
// k = (Q + den x3) div den x2. So after the first neighbour no Euclid is needed.
inline Fraction After(Fraction x1, Fraction x2, Int q) {
  const Int k = (q + x1.den) / x2.den;
  return {k * x2.num - x1.num, k * x2.den - x1.den};
}
inline Fraction Before(Fraction x2, Fraction x3, Int q) {
  const Int k = (q + x3.den) / x2.den;
  return {k * x2.num - x3.num, k * x2.den - x3.den};
}

// ---------------------------------------------------------------------------
// A centre: a number x >= 0, given as a fraction a/q or as decimal text, kept
// exactly. Only its integer part (0, 1, or more) and the exact comparison of its
// fractional part with fractions p/r are needed.
class Centre {
 public:
  // a/q for a >= 0 and q >= 1.
  static Centre OfFraction(Int a, Int q) {
    Centre c;
    c.whole_ = a / q;
    c.num_ = a % q;
    c.den_ = q;
    return c;
  }
  static Centre OfFraction(Fraction f) { return OfFraction(f.num, f.den); }

  // Decimal text as the number reader takes it (sign, digits, a point with
  // digits, an exponent). Nothing when the text is not a number or the number is
  // negative.
  static std::optional<Centre> OfDecimal(std::string_view text) {
    if (!nt::ParseNumber(text)) return std::nullopt;
    std::size_t i = 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    std::string digits;
    long point = 0;  // the number of digits before the point
    while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    point = static_cast<long>(digits.size());
    if (i < text.size() && text[i] == '.') {
      ++i;
      while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    }
    if (i < text.size()) {  // the exponent
      ++i;
      bool exp_negative = false;
      if (text[i] == '+' || text[i] == '-') exp_negative = text[i++] == '-';
      long exponent = 0;
      for (; i < text.size(); ++i)
        if (exponent < kExponentCap) exponent = exponent * 10 + (text[i] - '0');
      point += exp_negative ? -exponent : exponent;
    }
    Centre c;
    c.decimal_ = true;
    const long n = static_cast<long>(digits.size());
    // The integer part: only whether it is 0, 1 or more matters.
    for (long k = 0; k < point; ++k) {
      const int d = k < n ? digits[static_cast<std::size_t>(k)] - '0' : 0;
      c.whole_ = c.whole_ * 10 + d;
      if (c.whole_ > 1) {
        c.whole_ = 2;
        break;
      }
    }
    // The fraction digits: zeros in front when the point lies before the digits.
    if (point < 0) c.digits_.assign(static_cast<std::size_t>(std::min<long>(-point, kTinyZeros + 1)), '0');
    for (long k = std::max<long>(point, 0); k < n; ++k) c.digits_ += digits[static_cast<std::size_t>(k)];
    while (!c.digits_.empty() && c.digits_.back() == '0') c.digits_.pop_back();
    // Below 10^-40 every fraction p/r (r < 2^32) compares the same with x as
    // with 10^-41: x is below every positive one and above 0.
    if (c.digits_.size() > kTinyZeros && c.digits_.find_first_not_of('0') >= kTinyZeros)
      c.digits_ = std::string(kTinyZeros, '0') + "1";
    if (negative && (c.whole_ != 0 || !c.digits_.empty())) return std::nullopt;
    return c;
  }

  bool IsOne() const { return whole_ == 1 && FractionIsZero(); }
  bool FractionIsZero() const { return decimal_ ? digits_.empty() : num_ == 0; }

  // The sign of frac(x) - p/r, for 0 <= p <= r and r >= 1.
  int CompareFraction(Int p, Int r) const {
    if (!decimal_) {
      const __int128 left = static_cast<__int128>(num_) * r, right = static_cast<__int128>(p) * den_;
      return left < right ? -1 : left > right ? 1 : 0;
    }
    if (p == r) return -1;  // frac(x) < 1
    // The decimal digits of p/r by long division, against those of frac(x).
    Int rest = p;
    for (char c : digits_) {
      rest *= 10;
      const Int digit = rest / r;
      rest -= digit * r;
      if (c - '0' != digit) return c - '0' < digit ? -1 : 1;
    }
    return rest == 0 ? 0 : -1;
  }

  // Whether x <= p/r, for 0 <= p <= r.
  bool AtMost(Int p, Int r) const {
    if (whole_ > 0) return IsOne() && p == r;
    return CompareFraction(p, r) <= 0;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static constexpr long kExponentCap = 100000;
  static constexpr std::size_t kTinyZeros = 40;

  Int whole_ = 0;  // the integer part (for decimals: 0, 1, or 2 for anything above)
  bool decimal_ = false;
  Int num_ = 0, den_ = 1;  // frac(x) = num/den for a fraction
  std::string digits_;     // frac(x) = 0.digits for a decimal, no trailing zeros
};

// The fraction of order Q that x is centred on: 1/1 for x = 1; otherwise, for
// the fractional part of x, 0/1 when it is 0, else the last convergent of its
// continued fraction whose denominator is at most Q. The partial quotients are
// found by comparing x with fractions whose denominators stay below 2Q, so the
// result is exact whatever form x was given in.
inline Fraction Approximate(const Centre& x, Int q) {
  if (x.IsOne()) return {1, 1};
  if (x.FractionIsZero()) return {0, 1};
  // Convergents p0/q0 (the one before) and p1/q1 (the last); x lies between them.
  Int p0 = 1, q0 = 0, p1 = 0, q1 = 1;
  bool even = true;  // p1/q1 <= x <= p0/q0; the other way round when odd
  for (;;) {
    // The next convergent is (a p1 + p0)/(a q1 + q0) for the next partial
    // quotient a: the largest a for which that fraction is still on the side of
    // p0/q0 (or equal to x).
    const auto within = [&](Int a) {
      const int c = x.CompareFraction(a * p1 + p0, a * q1 + q0);
      return even ? c <= 0 : c >= 0;
    };
    const Int top = (q - q0) / q1;  // the largest a with a denominator within Q
    if (top == 0 || within(top + 1)) return {p1, q1};
    // The partial quotient lies in 1..top: gallop, then halve.
    Int low = 1, high = 2;  // within(low) holds
    while (high <= top && within(high)) {
      low = high;
      high *= 2;
    }
    if (high > top + 1) high = top + 1;  // within(high) fails
    while (high - low > 1) {
      const Int mid = low + (high - low) / 2;
      if (within(mid))
        low = mid;
      else
        high = mid;
    }
    const Fraction next{low * p1 + p0, low * q1 + q0};
    if (x.CompareFraction(next.num, next.den) == 0) return next;  // the expansion ends
    p0 = p1;
    q0 = q1;
    p1 = next.num;
    q1 = next.den;
    even = !even;
  }
}

// ---------------------------------------------------------------------------
// A page: slots 1 to 20, of which lo to hi are filled with consecutive fractions.
inline constexpr int kSlots = 20;

struct Page {
  std::array<Fraction, kSlots + 1> slot{};  // slot[0] unused
  int lo = 1, hi = 1;
};

// Fills the page from slot c: down to slot 1 or 0/1, up to slot 20 or 1/1.
inline void FillPage(Page& page, int c, Int q) {
  page.lo = c;
  while (page.lo > 1 && !IsZero(page.slot[page.lo])) {
    --page.lo;
    page.slot[page.lo] = page.lo + 1 == c ? Predecessor(page.slot[c], q)
                                          : Before(page.slot[page.lo + 1], page.slot[page.lo + 2], q);
  }
  page.hi = c;
  while (page.hi < kSlots && !IsOne(page.slot[page.hi])) {
    ++page.hi;
    page.slot[page.hi] = page.hi - 1 == c ? Successor(page.slot[c], q)
                                          : After(page.slot[page.hi - 2], page.slot[page.hi - 1], q);
  }
}

// ---------------------------------------------------------------------------
// The value num/den with 18 decimals, rounded to nearest with a half to the
// even last digit (1/524288 = 0.0000019073486328125 shows ...2812), right-aligned
// in 20 columns: the digits by long division.
inline constexpr int kDecimals = 18;

inline std::string ValueText(Fraction f) {
  Int whole = f.num / f.den;
  Int rest = f.num - whole * f.den;
  char digits[kDecimals];
  for (int i = 0; i < kDecimals; ++i) {
    rest *= 10;
    const Int d = rest / f.den;
    rest -= d * f.den;
    digits[i] = static_cast<char>('0' + d);
  }
  // What is left, rest/den (below one unit of the last digit), against a half.
  const Int twice = 2 * rest;
  const bool odd_last = (digits[kDecimals - 1] - '0') % 2 == 1;
  if (twice > f.den || (twice == f.den && odd_last)) {
    int i = kDecimals - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0)
      ++digits[i];
    else
      ++whole;
  }
  std::string text = std::to_string(whole) + "." + std::string(digits, kDecimals);
  if (text.size() < 20) text.insert(0, 20 - text.size(), ' ');
  return text;
}

}  // namespace nt::farey_table
