// power-walk-down: a^k (mod m) by the left-to-right binary method: the digits of
// k are read from the top; each one squares the power found so far (but the
// first) and a digit 1 multiplies it by a. The products go through a simple
// multiplication of this program's own, which refuses moduli from 4*10^17 on.
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "walks/power_walk.h"

using namespace nt;

namespace {

// x*y (mod m): below 10^9 the product directly; otherwise x is split in the base
// g = round(10^18/m), and a digit t of it at a time goes into s = t*y + s while y
// takes the factor g, every sum and product reduced into [0, m). With g < 3 the
// modulus is refused.
Whole MulMod(Whole x, Whole y, Whole m) {
  x = ModReduce(x, m);
  y = ModReduce(y, m);
  if (m < kTenTo9) return ModReduce(x * y, m);
  const Whole g = NearestQuotient(kTenTo18, m);
  if (g < 3) {
    WriteLn("The modulus m = ", m, " is too large ");
    WriteLn("for convenient multiplication of residue classes.");
    Halt(0);
  }
  Whole s = 0;
  while (x > 0) {
    const Whole q = NearestQuotient(x, g);
    const Whole t = x - q * g;  // |t| <= g/2
    s = ModReduce(t * y + s, m);
    y = ModReduce(y * g, m);
    x = q;
  }
  return s;
}

void Main(const CommandLine& line) {
  const PowerInputs in = ReadPowerInputs(line);
  const Whole a = in.a, m = in.m;

  ClrScr();
  WriteLn("     This is a demonstration of an alternative method of powering.");
  WriteLn("Like the other method, it depends on repeated squaring, and the");
  WriteLn("number of multiplications performed is exactly the same:");
  WriteLn("[log k/log 2] + w(k), where w(k), called the `binary weight' ");
  WriteLn("of k, is the number of 1's in the binary expansion of k.");
  WriteLn("In this method the binary expansion of k is accessed from the top");
  WriteLn("down.  When a 1 is found in the binary expansion, the existing");
  WriteLn("power is multiplied by a.  This offers an advantage of speed in");
  WriteLn("situations in which multiplication by a is faster than most other");
  WriteLn("multiplications.");
  const std::string digits = in.k == 0 ? std::string("0") : BinaryNumeral(in.k);
  WriteExponentInBinary(in.k, digits);

  Whole r = 1;  // a^E, not reduced until the first product
  LineEnds(2);
  std::string read;  // E: the digits read so far
  for (const char c : digits) {
    if (!read.empty()) {
      const int column = WritePowerIdentity(a, read + "0", read, read, r, r);
      r = MulMod(r, r, m);
      WritePowerResidue(column, r, m);
    }
    if (c == '1') {
      const int column = WritePowerIdentity(a, read + "1", read + "0", "", r, a);
      r = MulMod(r, a, m);
      WritePowerResidue(column, r, m);
    }
    read += c;
  }
  WritePowerResult(a, in.k, r, m);
}

}  // namespace

NT_PROGRAM(Main, kPowerParameters)
