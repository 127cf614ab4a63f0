// SPSP: the strong pseudoprime test of n to one base; LeastStrongWitness: the
// least of the first twelve prime bases whose test n fails.
#include <cstdint>

#include "modkit/internal/split.h"
#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

bool SPSP(Whole a, Whole n) {
  if (n < 2) {
    Stop({"Cannot apply the strong pseudoprime", " test to a number < 2,", Concat("such as ", n, ".")});
  }
  if (a % n == 0) return true;  // the test says nothing about n
  if (n % 2 == 0) return n == 2;
  // An odd n above 10^18 is refused as Mult refuses such a modulus.
  const std::uint64_t un = static_cast<std::uint64_t>(n);
  if (n > kTenTo18) detail::MultModulusTooBig(un);
  return detail::StrongProbablePrime(un, detail::Residue(a, un));
}

int LeastStrongWitness(Whole n) {
  if (n < 2) SPSP(2, n);  // refused with SPSP's message
  if (n % 2 == 0) return n == 2 ? 0 : 2;
  // The strong test itself, which unlike SPSP takes n above 10^18.
  for (int b : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37})
    if (!detail::StrongProbablePrime(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(b))) return b;
  return 0;
}

}  // namespace nt
