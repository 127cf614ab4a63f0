/*
 * Out-of-line part of the integer model. Faults and stops are thrown for the program frame to
 * catch. Beside them are the 128-bit nearest quotient and residue, and narrowing to Whole. The
 * detail functions take the divisors 0 and -1 that the inline Whole fast paths hand on.
 */
#include "whole/whole.h"

#include <cmath>
#include <limits>
#include <utility>

namespace nt {

void Fault(int code) { throw ArithmeticFault{code}; }

void Stop(std::vector<std::string> lines) { throw LibraryStop{std::move(lines)}; }

Wide FloorSqrt(Wide n) {
  if (n <= 0) return 0;
  // The double estimate can be off by a few units; the two loops correct it to the exact floor.
  Wide s = static_cast<Wide>(std::sqrt(static_cast<double>(n)));
  while (s * s > n) --s;
  while ((s + 1) * (s + 1) <= n) ++s;
  return s;
}

Wide NearestQuotient(Wide x, Wide y) {
  if (y == 0) Fault(kErrDivisionByZero);
  Wide q = x / y;  // truncated toward zero
  Wide r = x % y;  // sign of x
  if (r != 0) {
    Wide ar = r < 0 ? -r : r;
    Wide ay = y < 0 ? -y : y;
    Wide step = ((r < 0) != (y < 0)) ? -1 : 1;  // direction away from zero
    // Past half it moves away from zero, and on an exact half only when q is odd: 7/2 gives q 3, r
    // 1, 2*1 == 2, q odd, so 4.
    if (2 * ar > ay || (2 * ar == ay && (q & 1) != 0)) q += step;
  }
  return q;
}

namespace detail {

Whole NearestQuotientByZeroOrMinusOne(Whole x, Whole y) {
  if (y == 0) Fault(kErrDivisionByZero);
  // Only here is -x beyond Whole; y = 0 faults first.
  if (x == std::numeric_limits<Whole>::min()) Fault(kErrInvalidOperation);
  return -x;
}

Whole NearestResidueByZeroOrMinusOne(Whole x, Whole y) {
  NearestQuotientByZeroOrMinusOne(x, y);
  return 0;
}

}  // namespace detail

Wide NearestResidue(Wide x, Wide y) { return x - y * NearestQuotient(x, y); }

Whole ToWhole(Wide x) {
  if (x > std::numeric_limits<Whole>::max() || x < std::numeric_limits<Whole>::min())
    Fault(kErrInvalidOperation);
  return static_cast<Whole>(x);
}

bool Divides(Wide d, Wide x) {
  if (d == 0) Fault(kErrDivisionByZero);
  return x % d == 0;
}

// Whole operands cannot overflow in Wide, so ToWhole alone decides the range fault.
Whole CheckedAdd(Whole a, Whole b) { return ToWhole(Wide(a) + b); }
Whole CheckedSub(Whole a, Whole b) { return ToWhole(Wide(a) - b); }
Whole CheckedMul(Whole a, Whole b) { return ToWhole(Wide(a) * b); }

}  // namespace nt
