#include "whole/whole.h"

#include <limits>

namespace nt {

void Fault(int code) { throw ArithmeticFault{code}; }

Wide NearestQuotient(Wide x, Wide y) {
  if (y == 0) Fault(kErrDivisionByZero);
  Wide q = x / y;  // truncated toward zero
  Wide r = x % y;  // sign of x
  if (r != 0) {
    Wide ar = r < 0 ? -r : r;
    Wide ay = y < 0 ? -y : y;
    Wide step = ((r < 0) != (y < 0)) ? -1 : 1;  // direction away from zero
    if (2 * ar > ay || (2 * ar == ay && (q & 1) != 0)) q += step;
  }
  return q;
}

Whole NearestQuotient(Whole x, Whole y) { return ToWhole(NearestQuotient(Wide(x), Wide(y))); }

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

Whole CheckedAdd(Whole a, Whole b) { return ToWhole(Wide(a) + b); }
Whole CheckedSub(Whole a, Whole b) { return ToWhole(Wide(a) - b); }
Whole CheckedMul(Whole a, Whole b) { return ToWhole(Wide(a) * b); }

}  // namespace nt
