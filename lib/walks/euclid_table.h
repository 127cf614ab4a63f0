// The extended Euclidean algorithm as a paged table: the body of euclid-table
// and euclid-table-alt, which differ only in the remainders they keep.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "whole/whole.h"

namespace nt {

enum class EuclidRemainders {
  kLeast,    // the floor quotient: 0 <= r(i) < r(i-1)
  kNearest,  // the nearest quotient (ties to even): |r(i)| <= |r(i-1)|/2, of either sign
};

// One run on b and c (both positive, below 10^18): for every index i from -1 to
// n, the remainder r(i), the coefficients with b*x(i) + c*y(i) = r(i) and, for
// 1 <= i <= n, the quotient q(i); r(n) = 0 is the first zero remainder, so
// g = r(n-1) = b*x + c*y.
struct EuclidRun {
  static constexpr int kMaxSteps = 100;  // numbers below 10^18 need fewer than 90

  Whole b = 0, c = 0;
  int n = 0;
  Whole Q(int i) const { return q_[i + 1]; }
  Whole R(int i) const { return r_[i + 1]; }
  Whole X(int i) const { return x_[i + 1]; }
  Whole Y(int i) const { return y_[i + 1]; }
  Whole G() const { return R(n - 1); }

  std::array<Whole, kMaxSteps + 2> q_{}, r_{}, x_{}, y_{};  // index i stored at i + 1
};

EuclidRun MakeEuclidRun(Whole b, Whole c, EuclidRemainders kind);

// The page's texts, as the screen and the printer show them.
std::string EuclidRow(const EuclidRun& run, int i);  // 80 columns
std::string EuclidGcdLine(const EuclidRun& run);     // "(b, c) = g"
std::string EuclidBezoutLine(const EuclidRun& run);  // "(x)∙b + (y)∙c = g"
// The same line on the rows of the screen: one row, or, when it is longer than
// 80 columns, rows broken between its terms ("(x)∙b" / "+ (y)∙c = g", or
// "(x)∙b + (y)∙c" / "= g"), never inside a number.
std::vector<std::string> EuclidBezoutRows(const EuclidRun& run);

// The whole program: start-up, the command loop and the end on Escape.
[[noreturn]] void RunEuclidTable(EuclidRemainders kind);

}  // namespace nt
