// certify: proves that p is prime from the factorisation of p - 1, or shows
// why it is composite. The factoring can be interrupted by a key: continue,
// supply a prime factor, or quit.
#include "certify.h"
#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"

using namespace nt;

namespace {

const Parameters kParameters{OnBadParameter::kStop, {{{"p", 2, kTenTo18}}}};

void Main(const CommandLine& line) {
  Whole p;
  if (line.Taken()) {
    p = line[0];
    WriteLn("p = ", p);
  } else {
    WriteLn("Will prove that a given number p is prime.");
    p = GetNumber(WhereX(), WhereY(), "Enter putative prime, p = ", "", 2, kTenTo18,
                  "1 < p ≤ 1000000000000000000");
  }
  certify::Certify(p);
}

}  // namespace

NT_PROGRAM(Main, kParameters)
