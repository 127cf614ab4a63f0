// power-walk-up: a^k (mod m) by repeated squaring, reading the binary digits of k
// from the low end. Each multiplication and squaring is shown as an identity of
// powers of a with binary exponents, then the residues that realise it.
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/power_walk.h"

using namespace nt;

namespace {

void Main(const CommandLine& line) {
  const PowerInputs in = ReadPowerInputs(line);
  const Whole a = in.a, m = in.m;

  ClrScr();
  std::string digits = BinaryNumeral(in.k);  // K: the digits still to be taken
  WriteExponentInBinary(in.k, digits);
  LineEnds(2);

  Whole r = 1;               // a^S, not reduced until the first multiplication
  Whole p = a;               // a^T, not reduced until the first squaring
  std::string taken;         // S: the digits taken, the latest first
  std::string square = "1";  // T
  while (!digits.empty()) {
    const char c = digits.back();
    if (c == '1') {
      // a^S with S still empty is a^0 = r = 1: its exponent is the raised 0.
      const int column = WritePowerIdentity(a, "1" + taken, taken.empty() ? "0" : taken, square, r, p);
      r = Mult(r, p, m);
      WritePowerResidue(column, r, m);
    }
    digits.pop_back();
    taken.insert(taken.begin(), c);
    if (!digits.empty()) {
      const int column = WritePowerIdentity(a, square + "0", square, square, p, p);
      p = Mult(p, p, m);
      WritePowerResidue(column, p, m);
    }
    square += '0';
  }
  WritePowerResult(a, in.k, r, m);
}

}  // namespace

NT_PROGRAM(Main, kPowerParameters)
