#include <string>

#include "console/console.h"
#include "modkit/modkit.h"

namespace nt {

Whole ModReduce(Whole a, Whole m) {
  if (!(m > 0)) {
    WriteLn("The modulus ", m, " must be positive.");
    Halt(0);
  }
  if (m > kTenTo18) {
    WriteLn("The modulus ", m, " must not exceed 1E18.");
    Halt(0);
  }
  return static_cast<Whole>(detail::Residue(a, static_cast<std::uint64_t>(m)));
}

namespace detail {

void MultModulusTooBig(std::uint64_t m) {
  WriteLn("Cannot multiply residue classes");
  WriteLn("because the modulus ", std::to_string(m), " is too big.");
  Halt(0);
}

void MultModulusZero() { RunTimeError(kErrDivisionByZero); }

}  // namespace detail

}  // namespace nt
