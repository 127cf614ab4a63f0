// gcd-timing: gcd(b, c) found the slow way, by trying every candidate divisor up
// to the smaller absolute value, and the time that took.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "timing/timing.h"

using namespace nt;

namespace {

void Main() {
  LineEnd();
  WriteLn("Will calculate gcd(b, c).");
  constexpr std::int32_t kLo = INT32_MIN, kHi = INT32_MAX;
  const std::int32_t b =
      GetLongInt(WhereX(), WhereY(), "Enter b = ", "", kLo, kHi, "-2147483648 ≤ b ≤ 2147483647");
  const std::int32_t c =
      GetLongInt(WhereX(), WhereY(), "Enter c = ", "", kLo, kHi, "-2147483648 ≤ c ≤ 2147483647");
  if (b == 0 && c == 0) {
    WriteLn("gcd(0, 0) is undefined.");
    Halt(0);
  }

  SetTimer();
  // |b| and |c| fit in 32 unsigned bits (|-2^31| included); the smaller nonzero
  // one bounds the candidates, and every one of them is tried.
  const std::uint32_t ub = static_cast<std::uint32_t>(std::llabs(b));
  const std::uint32_t uc = static_cast<std::uint32_t>(std::llabs(c));
  const std::uint32_t m = ub == 0 ? uc : uc == 0 ? ub : (ub < uc ? ub : uc);
  std::uint32_t g = 0;
  for (std::uint32_t i = 1; i <= m && i != 0; ++i) {
    if (ub % i == 0 && uc % i == 0) g = i;
  }
  const std::string& took = ElapsedText();

  WriteLn("gcd(", b, ", ", c, ") = ", static_cast<Whole>(g), ".");
  WriteLn("This calculation took ", took, ".");
}

}  // namespace

NT_PROGRAM(Main)
