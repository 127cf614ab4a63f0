// least-root: the least primitive root g of a prime p with g > a.
#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/factor_watch.h"
#include "walks/formula.h"
#include "whole/text.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

const Parameters kParameters{OnBadParameter::kAsk,
                             {{{"p", 1, kLimit}}, {{"p", 1, kLimit}, {"a", -kLimit, kLimit}}}};

// PrimRoot, whose stop for want of a primitive root within a + 200 also meets
// a composite p that passes Fermat's test with every candidate (a Carmichael
// number): its message then goes on with the strong test's verdict. Its other
// stops (an interrupted factorisation, which has no lines) stay as they are.
Whole LeastRoot(Whole p, Whole a) {
  try {
    return PrimRoot(p, a, KeyboardWatch());
  } catch (const LibraryStop& stop) {
    const int witness = stop.lines.empty() || p < 2 ? 0 : LeastStrongWitness(p);
    if (witness == 0) throw;
    std::vector<std::string> lines = stop.lines;
    lines.push_back(Concat(p, " is not prime: it fails the strong pseudoprime test to base ", witness, "."));
    Stop(std::move(lines));
  }
}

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

  const Whole g = LeastRoot(p, a);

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
