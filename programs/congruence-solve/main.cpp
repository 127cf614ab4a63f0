// congruence-solve: all solutions of the linear congruence ax ≡ b (mod m), or the
// reason why there are none.
#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

void Main(int argc, char** argv) {
  Whole a, b, m;
  CommandLine line(argc, argv, OnBadParameter::kStop);
  const bool typed = !line.Take({{"a", -kLimit, kLimit}, {"b", -kLimit, kLimit}, {"m", 1, kLimit}});
  if (!typed) {
    a = line[0];
    b = line[1];
    m = line[2];
  } else {
    WriteLn("Will find all solutions of the linear congruence ", "ax ≡ b (mod m) where");
    a = GetNumber(WhereX(), WhereY(), "a = ", "", -kLimit, kLimit);
    b = GetNumber(WhereX(), WhereY(), "b = ", "", -kLimit, kLimit);
    m = GetNumber(WhereX(), WhereY(), "m = ", "", 1, kLimit);
  }

  Whole x, n;
  LinCon(a, b, m, x, n);

  if (typed) {
    ClearRowsAbove(4);  // the title and the three entries: the answer takes their place
  }
  if (n == 0) {  // x holds g = gcd(a, m), which does not divide b
    WriteLn("The linear congruence ", a, "x ≡ ", b, " (mod ", m, ")");
    WriteLn("has no solution, because");
    WriteLn("(", a, ", ", m, ") = ", x, " does not divide ", b, ".");
  } else {
    WriteLn(a, "x ≡ ", b, " (mod ", m, ") if and only if");
    WriteLn("x ≡ ", x, " (mod ", n, ").");
  }
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, Main); }
