// LucasU and LucasV: the Lucas functions modulo m by doubling the index along
// the bits of n, read from the top.
#include <cstdint>

#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

namespace {

[[noreturn]] void NegativeIndex(const char* function, Whole n) {
  Stop({Concat("Error in Lucas: ", "The Lucas function ", function, "(n) is undefined when n < 0."),
        Concat("Here n = ", n, ".")});
}

// n = 2^t x with x odd, and P the least power of two above x (P/2 is the
// leading bit of x). Unsigned, so that P = 2^63 can be held.
struct IndexSplit {
  std::uint64_t x;
  int t;
  std::uint64_t P;
};

IndexSplit Split(Whole n) {
  IndexSplit s{static_cast<std::uint64_t>(n), 0, 1};
  while (s.x % 2 == 0) {
    s.x /= 2;
    ++s.t;
  }
  while (s.P <= s.x) s.P *= 2;
  return s;
}

}  // namespace

Whole LucasU(Whole n, Whole a, Whole b, Whole m) {
  if (n < 0) NegativeIndex("U", n);
  if (n == 0) return 0;
  a = ModReduce(a, m);
  b = ModReduce(b, m);
  IndexSplit s = Split(n);
  // (y, z) = (U(k-1), U(k)), starting at k = 1 for the leading bit of x.
  Whole y = 0, z = 1;
  std::uint64_t x = 2 * s.x - s.P;
  auto twice = [&] {  // k to 2k
    const Whole e = Mult(b, y, m);
    const Whole odd = Mult(z, z, m) + Mult(e, y, m);  // U(k)^2 + b U(k-1)^2
    const Whole f = 2 * e + Mult(a, z, m);            // a U(k) + 2b U(k-1)
    z = Mult(z, f, m);
    y = odd;
  };
  while (x > 0) {
    x *= 2;
    twice();
    if (x >= s.P) {  // k to k + 1
      x -= s.P;
      const Whole next = Mult(a, z, m) + Mult(b, y, m);
      y = z;
      z = next;
    }
  }
  for (int i = 0; i < s.t; ++i) twice();
  return ModReduce(z, m);
}

Whole LucasV(Whole n, Whole a, Whole b, Whole m) {
  if (n < 0) NegativeIndex("V", n);
  // For n = 0 the modulus is not examined, except that one below 1 cannot
  // reduce 2 at all: it is refused as ModReduce refuses it.
  if (n == 0) return m > 0 ? 2 % m : ModReduce(2, m);
  a = ModReduce(a, m);
  b = ModReduce(b, m);
  Whole q = 1;
  IndexSplit s = Split(n);
  // (g, h, q) = (V(k), V(k+1), Q^k) with Q = -b, starting at k = 0.
  Whole g = 2, h = a;
  std::uint64_t x = s.x;
  while (x > 0) {
    x *= 2;
    if (x >= s.P) {  // k to 2k + 1
      x -= s.P;
      const Whole odd = Mult(g, h, m) - Mult(a, q, m);  // V(k) V(k+1) - a Q^k
      const Whole e = Mult(q, -b, m);                   // Q^(k+1)
      const Whole even = Mult(h, h, m) - 2 * e;         // V(2k+2)
      q = Mult(q, e, m);
      g = odd;
      h = even;
    } else {  // k to 2k
      const Whole even = Mult(g, g, m) - 2 * q;
      const Whole odd = Mult(g, h, m) - Mult(a, q, m);
      q = Mult(q, q, m);
      g = even;
      h = odd;
    }
  }
  for (int i = 0; i < s.t; ++i) {
    g = Mult(g, g, m) - 2 * q;
    q = Mult(q, q, m);
  }
  return ModReduce(g, m);
}

}  // namespace nt
