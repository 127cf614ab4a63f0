// IsPrime: primality by the strong tests to fixed bases that prove Canonic's
// cofactors prime, for every Whole.
#include <cstdint>

#include "modkit/internal/split.h"
#include "modkit/modkit.h"

namespace nt {

bool IsPrime(Whole n) {
  if (n < 2) return false;
  if (n % 2 == 0) return n == 2;
  const std::uint64_t u = static_cast<std::uint64_t>(n);
  if (u < (std::uint64_t{1} << 62)) return detail::ProvenPrime(u);
  // The bases of ProvenPrime decide every n below 2^64.
  for (std::uint64_t b : detail::kProofBases)
    if (!detail::StrongProbablePrime(u, b)) return false;
  return true;
}

}  // namespace nt
