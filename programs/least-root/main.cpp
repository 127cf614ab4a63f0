// least-root: the least primitive root g of a prime p with g > a.
#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/factor_watch.h"
#include "walks/formula.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

const Parameters kParameters{OnBadParameter::kAsk,
                             {{{"p", 1, kLimit}}, {{"p", 1, kLimit}, {"a", -kLimit, kLimit}}}};

void Main(const CommandLine& line) {
  Whole p = 0, a = 0;
  const bool from_command_line = line.Taken();
  if (from_command_line) {
    p = line[0];
    if (line.Count() == 2) a = line[1];
  } else {
    WriteLn("Will find the least primitive root g of p, g > a, where ");
    p = GetNumber(WhereX(), WhereY(), "p = ", "", 2, kLimit, "1 < p ≤ 1000000000000000000");
    a = GetNumber(WhereX(), WhereY(), "a = ", "", -kLimit, kLimit, "│a│ ≤ 1000000000000000000");
  }

  const Whole g = PrimRoot(p, a, KeyboardWatch());

  if (!from_command_line) {
    ClearRowsAbove(3);  // the title and the two entries: the answer takes their place
  }
  if (g == 0) {
    WriteLn(p, " is not prime.");
  } else if (a == 0 || (a == 1 && p > 2)) {
    Formula().Words("The least positive primitive root of ", p, " is ", g, ".").WriteLn();
  } else {
    Formula().Words("The least primitive root g of ").Add(p, ", g > ", a, ", is ", g, ".").WriteLn();
  }
}

}  // namespace

NT_PROGRAM(Main, kParameters)
