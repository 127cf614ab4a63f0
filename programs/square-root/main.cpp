// square-root: the smaller solution of x² ≡ a (mod p) for a prime p.
#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

const Parameters kParameters{OnBadParameter::kStop, {{{"a", -kLimit, kLimit}, {"p", 2, kLimit}}}};

void Main(const CommandLine& line) {
  Whole a, p;
  const bool typed = !line.Taken();
  if (!typed) {
    a = line[0];
    p = line[1];
  } else {
    WriteLn("Will find a solution of x² ≡ a (mod p).");
    a = GetNumber(WhereX(), WhereY(), "Enter a = ", "", -kLimit, kLimit, "│a│ ≤ 1000000000000000000");
    p = GetNumber(WhereX(), WhereY(), "Enter p = ", "", 2, kLimit, "1 < p ≤ 1000000000000000000");
  }

  // Every failure (p composite, a a nonresidue) is reported inside and ends here.
  const Whole x = SqrtModP(a, p);

  if (typed) {
    ClearRowsAbove(3);  // the introduction and the two prompts: the answer takes their place
  }
  WriteLn(x, "² ≡ ", a, " (mod ", p, ")");
}

}  // namespace

NT_PROGRAM(Main, kParameters)
