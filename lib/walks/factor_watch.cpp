#include "walks/factor_watch.h"

#include "console/console.h"

namespace nt {

namespace {

class Keyboard : public FactorWatch {
 public:
  // Only a key pressed after the search began stops it (in a terminal).
  void Begin() override { DropTypedAheadKeys(); }
  bool StopRequested() override { return KeyPressed(); }

  // The key that stopped the search is read, and the report written below a
  // blank line:
  //   Attempt to factor interrupted after testing all trial divisors ≤ d.
  //   (a blank line)
  //   No prime factors of n were found.
  // or the primes found, exponents raised, and the further factor left.
  void Report(const FactorInterruption& at) override {
    ReadKey();
    LineEnd();
    LineEnd();
    ClrEol();
    WriteLn("Attempt to factor interrupted after testing all ", "trial divisors ≤ ", at.tested, ".");
    ClrEol();
    LineEnd();
    ClrEol();
    if (at.found.empty()) {
      WriteLn("No prime factors of ", at.n, " were found.");
      return;
    }
    Write("Found the prime factors ");
    for (int i = 0; i < at.found.size(); ++i) {
      if (i > 0) Write(", ");
      Write(at.found[i].prime);
      if (at.found[i].exponent > 1) WriteRaised(at.found[i].exponent);
    }
    WriteLn(".");
    WriteLn("The further factor ", at.cofactor, " remains ", "to be factored.");
  }
};

}  // namespace

FactorWatch& KeyboardWatch() {
  static Keyboard watch;
  return watch;
}

}  // namespace nt
