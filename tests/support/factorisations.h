// How a factorisation reads in a test's failure message: "2^18 * 5^18", "1".
#pragma once

#include <ostream>

#include "modkit/modkit.h"

namespace nt {

inline void PrintTo(const Factorisation& f, std::ostream* out) {
  if (f.empty()) *out << "1";
  for (int i = 0; i < f.size(); ++i) {
    *out << (i > 0 ? " * " : "") << f[i].prime;
    if (f[i].exponent != 1) *out << "^" << f[i].exponent;
  }
}

}  // namespace nt
