// gcd-steps: the Euclidean algorithm as a chain of equal pairs,
// (b, c) = (qc + r, c) = (c, r) = ..., with a pause after each step.
#include <optional>
#include <utility>

#include "console/console.h"
#include "console/entry.h"
#include "console/program.h"
#include "walks/formula.h"

using namespace nt;

namespace {

constexpr Whole kLimit = kTenTo18;

// The pause between steps reads one key code, as the keyboard hands them over
// one at a time: a key without a character comes as two codes (0, then its scan
// code), so an arrow answers this pause and the next.
bool scan_code_waiting = false;

void ReadOneKeyCode() {
  if (std::exchange(scan_code_waiting, false)) return;
  const std::optional<Key> key = ReadKeyOrEnd();
  scan_code_waiting = key && key->extended;
}

void Main() {
  LineEnd();
  Whole b = GetNumber(WhereX(), WhereY(), "     Enter b = ", "where 0 ≤ b ≤ 1000000000000000000", 0, kLimit);
  Whole c = GetNumber(WhereX(), WhereY(), "      Enter c = ", "where 0 ≤ c ≤ 1000000000000000000", 0, kLimit);
  LineEnd();
  if (b == 0 && c == 0) {
    WriteLn("(0, 0) is undefined.");
    Halt(0);
  }
  Write("  (", b, ", ", c, ")");
  while (c != 0) {
    const Whole q = b / c;  // the floor: both are non-negative
    const Whole r = b - q * c;
    // Too long for the row, the pair breaks after its comma or between terms.
    Formula().Add(" = (", q, "*", c, " + ", r, ", ", c, ")").WriteLn();
    b = c;
    c = r;
    Write("= (", b, ", ", c, ")");
    if (c != 0) {
      const int x = WhereX();
      Write("  Press any key to continue...");
      ReadOneKeyCode();
      GotoXY(x, WhereY());
      ClrEol();
    }
  }
  WriteLn(" = ", b);
  LineEnd();
}

}  // namespace

NT_PROGRAM(Main)
