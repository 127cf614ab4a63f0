// Jacobi: the Jacobi symbol (P/Q) by reciprocity, without factoring.
#include <cstdint>

#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

std::int16_t Jacobi(Whole P, Whole Q) {
  if (Q % 2 == 0) {
    Stop(
        {"Cannot compute Jacobi symbol (P/Q) when Q is even.", Concat("Here P = ", P, ", and Q = ", Q, ".")});
  }
  if (Q < 1) {
    Stop({"The Jacobi symbol (P/Q) is undefined when Q < 1.", Concat("Here P = ", P, ", and Q = ", Q, ".")});
  }
  // (P/1) = 1 for every P, 0 included: the empty product.
  if (P == 0) return Q == 1 ? 1 : 0;
  std::int16_t sign = 1;
  if (P < 0) {
    // (-1/Q) = -1 exactly when Q = 3 (mod 4). -P is reduced at once, which the
    // first pass below would do anyway, so that -P cannot leave the range.
    if (Q % 4 == 3) sign = -sign;
    P = -(P % Q);
  }
  while (Q > 1) {
    P = ModReduce(P, Q);
    if (P == 0) return 0;
    int e = 0;
    while (P % 2 == 0) {
      P /= 2;
      ++e;
    }
    if (e % 2 != 0 && (Q % 8 == 3 || Q % 8 == 5)) sign = -sign;
    const Whole old_p = P;
    P = Q;
    Q = old_p;
    if (P % 4 == 3 && Q % 4 == 3) sign = -sign;
  }
  return sign;
}

}  // namespace nt
