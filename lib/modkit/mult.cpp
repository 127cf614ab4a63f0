// Mult's refusals, out of line: Mult itself is inline in modkit.h, so that
// every loop of products keeps it in registers.
#include <cstdint>
#include <string>

#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

namespace detail {

void MultModulusTooBig(std::uint64_t m) {
  Stop(
      {"Cannot multiply residue classes", Concat("because the modulus ", std::to_string(m), " is too big.")});
}

void MultModulusZero() { Fault(kErrDivisionByZero); }

}  // namespace detail

}  // namespace nt
