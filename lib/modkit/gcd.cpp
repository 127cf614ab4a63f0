// Gcd: the greatest common divisor by the Euclidean algorithm with nearest
// remainders.
#include "modkit/modkit.h"

namespace nt {

Whole Gcd(Whole b, Whole c) {
  if (b == 0 && c == 0) {
    Stop({"gcd(0, 0) is undefined."});
  }
  while (c != 0) {
    const Whole r = NearestResidue(b, c);
    b = c;
    c = r;
  }
  return b < 0 ? ToWhole(-Wide(b)) : b;
}

}  // namespace nt
