// The integer model: every number the suite computes with is an exact integer.
//
// Values are held in Whole (64-bit signed). Where an intermediate value may pass
// 2^63 it is carried in Wide (128-bit). Integer division is always the nearest
// quotient, the exact rational x/y rounded to the nearest integer with ties to even;
// callers correct it where they want a floor or a non-negative remainder.
#pragma once

#include <cstdint>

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

using Whole = std::int64_t;
using Wide = __int128;

inline constexpr Whole kTenTo9 = 1000000000;
inline constexpr Whole kTenTo12 = 1000000000000;
inline constexpr Whole kTenTo18 = 1000000000000000000;

// round(x / y), ties to even. y = 0 ends the program with run-time error 200.
Wide NearestQuotient(Wide x, Wide y);

// The same for Whole operands; a quotient beyond the Whole range (only
// -2^63 / -1) ends the program with run-time error 207.
Whole NearestQuotient(Whole x, Whole y);

// x - y * round(x / y): the nearest residue, in [-|y|/2, |y|/2].
Wide NearestResidue(Wide x, Wide y);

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
