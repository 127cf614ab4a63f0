// LinCon: the linear congruence a*x = b (mod m) by the extended Euclidean
// algorithm with nearest quotients.
#include "modkit/modkit.h"

namespace nt {

void LinCon(Whole a, Whole b, Whole m, Whole& x, Whole& n) {
  a = ModReduce(a, m);
  b = ModReduce(b, m);
  // Extended Euclid on (m, a) with nearest quotients; r0 = s0*a (mod m) throughout.
  Whole r0 = m, r1 = a, s0 = 0, s1 = 1;
  while (r1 != 0) {
    Whole q = NearestQuotient(r0, r1);
    Whole r2 = r0 - q * r1;
    Whole s2 = s0 - q * s1;
    r0 = r1;
    r1 = r2;
    s0 = s1;
    s1 = s2;
  }
  if (r0 < 0) {
    r0 = -r0;
    s0 = -s0;
  }
  const Whole g = r0;
  if (b % g != 0) {
    x = g;
    n = 0;
    return;
  }
  n = m / g;
  x = Mult(s0, b / g, n);
}

}  // namespace nt
