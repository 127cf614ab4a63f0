// PrimRoot: the least primitive root above a of a prime, from the factorisation
// of p - 1.
#include <cstdint>
#include <limits>

#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

Whole PrimRoot(Whole p, Whole a, FactorWatch& watch) {
  if (p == 2) return a % 2 == 0 ? CheckedAdd(a, 1) : CheckedAdd(a, 2);
  // p <= 1 is refused by Canonic. (p - 1 for the least Whole would leave the
  // range; its message is the same as for p itself.)
  const Factorisation factors = Canonic(p > std::numeric_limits<Whole>::min() ? p - 1 : p, watch);
  const Whole last = CheckedAdd(a, 200);
  Whole g = a;
  Whole r = 1;
  for (;;) {
    if (!(g < last)) {
      Stop({Concat("The number ", p, " has no primitive root ", "g for which ", a, " < g ≤ ", last, ".")});
    }
    ++g;
    const Whole residue = ModReduce(g, p);
    if (residue == 1 || residue == 4) ++g;
    if (ModReduce(g, p) == 0) g += 2;
    if (PowerMod(g, p - 1, p) != 1) return 0;
    for (const PrimePower& q : factors) {
      r = PowerMod(g, (p - 1) / q.prime, p);
      if (r == 1) break;
    }
    if (r != 1) return g;
  }
}

}  // namespace nt
