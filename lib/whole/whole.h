// The integer model: every number the suite computes with is an exact integer.
//
// Values are held in Whole (64-bit signed). Where an intermediate value may pass
// 2^63 it is carried in Wide (128-bit). Integer division is always the nearest
// quotient, the exact rational x/y rounded to the nearest integer with ties to even;
// callers correct it where they want a floor or a non-negative remainder.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace nt {

// Run-time error codes of the arithmetic.
inline constexpr int kErrDivisionByZero = 200;
inline constexpr int kErrOverflow = 205;
inline constexpr int kErrInvalidOperation = 207;  // includes a value too large for a Whole

// An arithmetic fault on its way to the run-time error report. The console's
// program frame catches it and writes the report (code and exit code as given);
// nothing below the console writes to the screen.
struct ArithmeticFault {
  int code;
};

// Throws ArithmeticFault{code}.
[[noreturn]] void Fault(int code);

// A library routine's refusal on its way to the screen: the lines of its message.
// The program frame writes them at the cursor, each followed by a line end, and
// ends the program with exit code 0. A stop without lines ends it silently (the
// routine has shown what it had to through an interface of its caller's).
struct LibraryStop {
  std::vector<std::string> lines;
};

// Throws LibraryStop{lines}.
[[noreturn]] void Stop(std::vector<std::string> lines);

using Whole = std::int64_t;
using Wide = __int128;

inline constexpr Whole kTenTo9 = 1000000000;
inline constexpr Whole kTenTo12 = 1000000000000;
inline constexpr Whole kTenTo18 = 1000000000000000000;

// |x| for x above the least Whole.
constexpr Whole Abs(Whole x) { return x < 0 ? -x : x; }

// The largest s with s² <= n, for 0 <= n < 2^126 (0 for n <= 0).
Wide FloorSqrt(Wide n);

// round(x / y), ties to even. y = 0 ends the program with run-time error 200.
Wide NearestQuotient(Wide x, Wide y);

namespace detail {
// The two divisors the fast path leaves out: 0 (run-time error 200) and -1 (the
// negation, beyond the range only for -2^63, run-time error 207).
Whole NearestQuotientByZeroOrMinusOne(Whole x, Whole y);
Whole NearestResidueByZeroOrMinusOne(Whole x, Whole y);
// Whether y is 0 or -1, in one comparison.
constexpr bool IsZeroOrMinusOne(Whole y) { return static_cast<std::uint64_t>(y) + 1 <= 1; }
}  // namespace detail

// The same for Whole operands, in 64-bit arithmetic; a quotient beyond the Whole
// range (only -2^63 / -1) ends the program with run-time error 207.
inline Whole NearestQuotient(Whole x, Whole y) {
  if (detail::IsZeroOrMinusOne(y)) [[unlikely]]
    return detail::NearestQuotientByZeroOrMinusOne(x, y);
  Whole q = x / y;        // truncated toward zero
  const Whole r = x % y;  // sign of x
  if (r != 0) {
    const std::uint64_t ar = r < 0 ? 0 - static_cast<std::uint64_t>(r) : static_cast<std::uint64_t>(r);
    const std::uint64_t ay = y < 0 ? 0 - static_cast<std::uint64_t>(y) : static_cast<std::uint64_t>(y);
    const std::uint64_t rest = ay - ar;  // the distance to the other neighbour
    if (ar > rest || (ar == rest && (q & 1) != 0)) q += ((r < 0) != (y < 0)) ? -1 : 1;
  }
  return q;
}

// x - y * round(x / y): the nearest residue, in [-|y|/2, |y|/2].
Wide NearestResidue(Wide x, Wide y);

// The same for Whole operands: the remainder of the truncated quotient, moved by
// |y| toward zero where the nearest quotient is the other neighbour.
inline Whole NearestResidue(Whole x, Whole y) {
  if (detail::IsZeroOrMinusOne(y)) [[unlikely]]
    return detail::NearestResidueByZeroOrMinusOne(x, y);
  const Whole q = x / y;
  const Whole r = x % y;
  if (r == 0) return 0;
  const std::uint64_t ur = static_cast<std::uint64_t>(r);
  const std::uint64_t ar = r < 0 ? 0 - ur : ur;
  const std::uint64_t ay = y < 0 ? 0 - static_cast<std::uint64_t>(y) : static_cast<std::uint64_t>(y);
  const std::uint64_t rest = ay - ar;
  if (ar > rest || (ar == rest && (q & 1) != 0)) return static_cast<Whole>(r < 0 ? ur + ay : ur - ay);
  return r;
}

// Stores a wide value to a Whole; beyond the Whole range it ends the program
// with run-time error 207 (an invalid operation).
Whole ToWhole(Wide x);

// Exact divisibility: d divides x (d = 0 ends the program with run-time error 200).
bool Divides(Wide d, Wide x);

// x is even.
inline bool IsEven(Wide x) { return (x & 1) == 0; }

// Checked sums and products of Whole values (run-time error 207 on leaving the range).
Whole CheckedAdd(Whole a, Whole b);
Whole CheckedSub(Whole a, Whole b);
Whole CheckedMul(Whole a, Whole b);

}  // namespace nt
