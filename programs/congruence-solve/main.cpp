// congruence-solve: all solutions of the linear congruence ax ≡ b (mod m), or the
// reason why there are none.
#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/congruence_inputs.h"
#include "walks/formula.h"

using namespace nt;

namespace {

void Main(const CommandLine& line) {
  const CongruenceInputs in = ReadCongruenceInputs(line);
  const Whole a = in.a, b = in.b, m = in.m;
  const bool typed = in.typed;

  Whole x, n;
  LinCon(a, b, m, x, n);

  if (typed) {
    ClearRowsAbove(4);  // the title and the three entries: the answer takes their place
  }
  if (n == 0) {  // x holds g = gcd(a, m), which does not divide b
    Formula().Words("The linear congruence ").Add(a, "x ≡ ", b, " (mod ", m, ")").WriteLn();
    WriteLn("has no solution, because");
    Formula().Add("(", a, ", ", m, ") = ", x).Words(" does not divide ", b, ".").WriteLn();
  } else {
    Formula().Add(a, "x ≡ ", b, " (mod ", m, ")").Words(" if and only if").WriteLn();
    WriteLn("x ≡ ", x, " (mod ", n, ").");
  }
}

}  // namespace

NT_PROGRAM(Main, kCongruenceParameters)
