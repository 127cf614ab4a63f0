#include <string>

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

namespace detail {

void MultModulusTooBig(std::uint64_t m) {
  Stop(
      {"Cannot multiply residue classes", Concat("because the modulus ", std::to_string(m), " is too big.")});
}

void MultModulusZero() { Fault(kErrDivisionByZero); }

}  // namespace detail

}  // namespace nt
