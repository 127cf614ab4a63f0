// The moves of the Lucas doubling walk, without the screen: each takes the state
// at index k to the state at the next index, with every product through Mult and
// every sum that ends a move through ModReduce.
#pragma once

#include <string>

#include "modkit/modkit.h"

namespace nt::lucas_doubling {

// U(k-1) and U(k).
struct UState {
  Whole before;
  Whole at;
};

// V(k), V(k+1) and c = (-b)^k.
struct VState {
  Whole at;
  Whole after;
  Whole c;
};

// k to 2k: U(2k-1) = U(k)^2 + bU(k-1)^2, U(2k) = U(k)(aU(k) + 2bU(k-1)).
inline UState DoubleU(UState s, Whole a, Whole b, Whole m) {
  const Whole odd = ModReduce(Mult(s.at, s.at, m) + Mult(Mult(b, s.before, m), s.before, m), m);
  const Whole even = Mult(s.at, Mult(a, s.at, m) + 2 * Mult(b, s.before, m), m);
  return {odd, even};
}

// k to k+1: U(k+1) = aU(k) + bU(k-1).
inline UState SidestepU(UState s, Whole a, Whole b, Whole m) {
  return {s.at, ModReduce(Mult(a, s.at, m) + Mult(b, s.before, m), m)};
}

// k to 2k+1: V(2k+1) = V(k)V(k+1) - a(-b)^k, V(2k+2) = V(k+1)^2 - 2(-b)^(k+1).
inline VState DoubleWithSidestepV(VState s, Whole a, Whole b, Whole m) {
  const Whole odd = ModReduce(Mult(s.at, s.after, m) - Mult(a, s.c, m), m);
  const Whole c1 = Mult(s.c, -b, m);
  const Whole even = ModReduce(Mult(s.after, s.after, m) - 2 * c1, m);
  return {odd, even, Mult(s.c, c1, m)};
}

// k to 2k, keeping the neighbour: V(2k) = V(k)^2 - 2(-b)^k, V(2k+1) as above.
inline VState DoubleV(VState s, Whole a, Whole m) {
  const Whole even = ModReduce(Mult(s.at, s.at, m) - 2 * s.c, m);
  const Whole odd = ModReduce(Mult(s.at, s.after, m) - Mult(a, s.c, m), m);
  return {even, odd, Mult(s.c, s.c, m)};
}

// k to 2k once the neighbour is no longer needed (it is left as it was).
inline VState SingleDoubleV(VState s, Whole m) {
  return {ModReduce(Mult(s.at, s.at, m) - 2 * s.c, m), s.after, Mult(s.c, s.c, m)};
}

// The binary numeral of j >= 0, most significant digit first; "0" for 0.
inline std::string Binary(Whole j) {
  if (j == 0) return "0";
  char digits[64];
  int i = 64;
  for (; j > 0; j >>= 1) digits[--i] = static_cast<char>('0' + (j & 1));
  return std::string(digits + i, digits + 64);
}

// n = o * 2^t with o odd, for n >= 1.
inline int TrailingZeros(Whole n) {
  int t = 0;
  while ((n & 1) == 0) {
    n >>= 1;
    ++t;
  }
  return t;
}

// The two walks as the walkthrough makes them, for 2 <= n and 1 <= m.
inline Whole WalkU(Whole n, Whole a, Whole b, Whole m) {
  const int t = TrailingZeros(n);
  const Whole o = n >> t;
  UState s{0, 1};
  int top = 62;
  while (((o >> top) & 1) == 0) --top;
  for (int i = top - 1; i >= 0; --i) {
    s = DoubleU(s, a, b, m);
    if ((o >> i) & 1) s = SidestepU(s, a, b, m);
  }
  for (int i = 0; i < t; ++i) s = DoubleU(s, a, b, m);
  return s.at;
}

inline Whole WalkV(Whole n, Whole a, Whole b, Whole m) {
  const int t = TrailingZeros(n);
  const Whole o = n >> t;
  VState s{2, a, 1};
  int top = 62;
  while (((o >> top) & 1) == 0) --top;
  for (int i = top; i >= 0; --i) s = (o >> i) & 1 ? DoubleWithSidestepV(s, a, b, m) : DoubleV(s, a, m);
  for (int i = 0; i < t; ++i) s = SingleDoubleV(s, m);
  return s.at;
}

}  // namespace nt::lucas_doubling
