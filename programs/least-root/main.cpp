// least-root: the least primitive root g of a prime p with g > a.
#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/factor_watch.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

void Main(int argc, char** argv) {
  Whole p = 0, a = 0;
  bool from_command_line = false;
  if (argc - 1 == 1 || argc - 1 == 2) {
    auto pp = ParamWhole(argv[1], 1, kLimit);
    auto pa = argc - 1 == 2 ? ParamWhole(argv[2], -kLimit, kLimit) : std::optional<Whole>(0);
    if (pp && pa) {
      p = *pp;
      a = *pa;
      from_command_line = true;
    }
  }
  if (!from_command_line) {
    WriteLn("Will find the least primitive root g of p, g > a, where ");
    p = GetNumber(WhereX(), WhereY(), "p = ", "", 2, kLimit);
    a = GetNumber(WhereX(), WhereY(), "a = ", "", -kLimit, kLimit);
  }

  const Whole g = PrimRoot(p, a, KeyboardWatch());

  if (!from_command_line) {
    ClearRowsAbove(3);  // the title and the two entries: the answer takes their place
  }
  if (g == 0) {
    WriteLn(p, " is not prime.");
  } else if (a == 0 || (a == 1 && p > 2)) {
    WriteLn("The least positive primitive root of ", p, " is ", g, ".");
  } else {
    WriteLn("The least primitive root g of ", p, ", g > ", a, ", is ", g, ".");
  }
}

}  // namespace

int main(int argc, char** argv) { return RunProgram(argc, argv, Main); }
