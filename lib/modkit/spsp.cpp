// SPSP: the strong pseudoprime test of n to one base.
#include <cstdint>

#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

bool SPSP(Whole a, Whole n) {
  if (n < 2) {
    Stop({"Cannot apply the strong pseudoprime", " test to a number < 2,", Concat("such as ", n, ".")});
  }
  if (a % n == 0) return true;  // the test says nothing about n
  Whole d = n - 1;
  if (d % 2 != 0) return n == 2;
  int s = 0;
  while (d % 2 == 0) {
    ++s;
    d /= 2;
  }
  Whole x = PowerMod(a, d, n);
  if (x == 1 || x == n - 1) return true;
  for (int i = 1; i < s; ++i) {
    x = Mult(x, x, n);
    if (x == n - 1) return true;
    if (x == 1) return false;  // a square root of 1 other than 1 and -1
  }
  return false;
}

}  // namespace nt
