// ModReduce: the residue of a number modulo 0 < m <= 10^18, in [0, m).
#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

Whole ModReduce(Whole a, Whole m) {
  if (!(m > 0)) {
    Stop({Concat("The modulus ", m, " must be positive.")});
  }
  if (m > kTenTo18) {
    Stop({Concat("The modulus ", m, " must not exceed 1E18.")});
  }
  return static_cast<Whole>(detail::Residue(a, static_cast<std::uint64_t>(m)));
}

}  // namespace nt
