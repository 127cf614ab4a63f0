// Phi: Euler's function from the factorisation of n.
#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

Whole Phi(Whole n, FactorWatch& watch) {
  if (!(n > 0)) {
    Stop({Concat("phi(", n, ") is undefined.")});
  }
  if (n > kTenTo18) {
    Stop({Concat("Cannot evaluate phi(n) because n = ", n, " is too large.")});
  }
  Whole phi = 1;
  for (const PrimePower& q : Canonic(n, watch)) {
    phi *= q.prime - 1;
    for (int j = 1; j < q.exponent; ++j) phi *= q.prime;
  }
  return phi;
}

}  // namespace nt
