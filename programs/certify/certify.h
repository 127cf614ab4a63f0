// certify's work: a proof that p is prime from the factorisation of p - 1, or
// the reason why p is composite. Header-only, so that the benchmark runs the
// same code as the program.
//
// p - 1 = F * R throughout: F the factored portion, the product of the prime
// powers moved out of R. For each prime q moved, a base a is shown with
// a^(p-1) = 1 (mod p) and gcd(a^((p-1)/q) - 1, p) = 1, so that every prime
// factor of p is 1 modulo the full power of q in p - 1. F > sqrt(p) then proves
// p prime, F > p^(1/3) does with a quadratic argument, and otherwise p is
// divided by the numbers mF + 1 up to sqrt(p).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "console/backend/backend.h"
#include "console/console.h"
#include "console/entry.h"
#include "modkit/internal/trial.h"
#include "modkit/modkit.h"

namespace nt::certify {

// The bound of the divisor search: the integer nearest to sqrt(p) + 1/2 (ties
// to even), raised while its square is below p. That is the ceiling of sqrt(p),
// except for an odd square n^2, where it is n + 1.
inline Whole SquareRootBound(Whole p) {
  const Whole s = static_cast<Whole>(FloorSqrt(p));
  if (s * s == p) return s % 2 != 0 ? s + 1 : s;
  return s + 1;
}

struct Proof {
  Whole p = 0;
  Whole F = 1;        // the factored portion of p - 1
  Whole R = 0;        // the portion still to be factored
  Whole r = 0;        // the square-root bound
  Whole k = 1;        // the last trial divisor of R
  Whole largest = 1;  // the largest prime moved into F

  // The factoring goes on with another group while k <= TrialLimit(), that is,
  // while k * F <= 5r and k^2 <= R.
  Whole TrialLimit() const { return std::min<Whole>(5 * r / F, static_cast<Whole>(FloorSqrt(R))); }
};

[[noreturn]] inline void ProperDivisor(Whole p, Whole g) {
  LineEnd();
  WriteLn(p, " is COMPOSITE");
  LineEnd();
  WriteLn("because it has the proper divisor ", g, ".");
  Halt(0);
}

// A prime q: when it divides R, a base that witnesses it, then q moved out of R
// into F and the three proof lines. Ends the program when p shows itself
// composite or no base serves.
inline void WitnessFactor(Proof& s, Whole q) {
  if (s.R % q != 0) return;
  const Whole p = s.p;
  const Whole e = (p - 1) / q;
  Whole a = 10001;
  for (;; ++a) {
    if (a > 10201) {
      WriteLn("Unable to find a such that a^", e, " is not ≡ 1");
      WriteLn("(mod ", p, ").  Hence ", p, " is probably ");
      WriteLn("composite.  Try some spsp tests.");
      // The tests it suggests: every composite up to 10^18 fails one of the
      // first twelve prime bases.
      if (const int witness = LeastStrongWitness(p); witness != 0)
        WriteLn(p, " is composite: it fails the strong pseudoprime test to base ", witness, ".");
      Halt(0);
    }
    const Whole b = PowerMod(a, e, p);
    const Whole g = Gcd(b - 1, p);
    if (g > 1 && g < p) ProperDivisor(p, g);
    const Whole c = PowerMod(b, q, p);  // a^(p-1) mod p
    if (c > 1) {
      LineEnd();
      WriteLn(p, " is COMPOSITE");
      LineEnd();
      WriteLn("because ", a, "^", p - 1, " ≡ ", c, " (mod ", p, ").");
      Halt(0);
    }
    if (c == 0 && a < p) ProperDivisor(p, Gcd(a, p));
    if (g == 1 && c == 1) break;
  }
  Whole j = 0;
  do {
    s.R /= q;
    s.F *= q;
    ++j;
  } while (s.R % q == 0);
  s.largest = std::max(s.largest, q);

  Write("Since q = ", q, " is prime, q");
  if (j > 1) Write("^", j);
  WriteLn("║(p - 1),");
  WriteLn(a, "^(p-1) ≡ 1 (mod p), and (", a, "^(p-1)/q - 1, p) = 1,");
  Write("it follows that all prime factors of p", " are ≡ 1 (mod ", q);
  if (j > 1) Write("^", j);
  WriteLn(").");
  if (WhereY() > 20) {
    PressAnyKey();
    DropTypedAheadKeys();  // keys typed with the answer do not stop the factoring
  }
}

// The factor typed after S: only a prime is taken. Text that is not an integer,
// or a value beyond 10^18 in magnitude, is erased and asked again in place; a
// number that is not a prime is refused with a line under the entry and asked
// again. A prime that does not divide R changes nothing.
inline void SupplyFactor(Proof& s) {
  WriteLn("Enter a prime factor of ", s.R, ".");
  WriteLn("This number MUST be prime.");
  Whole q = 0;
  AskInPlace(WhereX(), WhereY(), "p1 = ", "", [&](std::string& reason) {
    std::optional<TypedNumber> x = ReadNumber();
    if (!x || !x->IsIntegral() || !x->Within(-kTenTo18, kTenTo18)) return false;
    q = x->Rounded();
    if (IsPrime(q)) return true;
    reason = Concat(q, " is not a prime.");
    return false;
  });
  WitnessFactor(s, q);
}

// A key stopped the factoring: what is known so far, and the choice to go on,
// supply a factor or quit. Extended keys are passed over with both their codes;
// at the end of the input Q is taken.
inline void InterruptionDialog(Proof& s) {
  const Whole p = s.p;
  WriteLn("Attempt to factor ", p - 1, " interrupted. ");
  WriteLn("Partial result: ", p - 1, " = ", s.F, "∙", s.R);
  WriteLn("where ", s.F, " (the factored portion) is composed ");
  WriteLn("entirely of primes ≤ ", std::max(s.k, s.largest));
  WriteLn("while ", s.R, " is composed");
  WriteLn("entirely of primes > ", s.k);
  WriteLn("Choose an alternative:");
  WriteLn("     C  --  Continue");
  WriteLn("     S  --  Supply a prime divisor of ", s.R);
  WriteLn("     Q  --  Quit");
  const char key = ReadChoice("CSQ", 'Q');
  if (key == 'Q') Halt(0);
  ClearRowsAbove(10);
  if (key == 'S') SupplyFactor(s);
}

// Trial division of R by 2, 3, 5 and the wheel of 30, group by group, while
// k * F <= 5r and k^2 <= R (the first group always). Keys are polled once per
// group; keys typed ahead (in a terminal) are dropped at the start and again
// when the factoring goes on after the dialog or a pause. While some quotient
// R/d may pass 2^50 (a few hundred divisors at most, since R < 2^60) every
// divisor is tried exactly; from there on each group of eight is first put to
// the divisibility test of Canonic (no division at all), and only a group that
// may hold a divisor is tried exactly.
inline void FactorPMinus1(Proof& s) {
  DropTypedAheadKeys();  // only a key pressed from now on interrupts
  WitnessFactor(s, 2);
  WitnessFactor(s, 3);
  WitnessFactor(s, 5);
  Whole k = 1;
  Whole limit = s.TrialLimit();
  detail::WheelBlockTest test(s.R);
  // The group from base: every divisor tried; the test and limit renewed when
  // R has changed.
  auto exact_group = [&](Whole base) {
    const Whole before = s.R;
    for (int offset : detail::kWheelOffsets) WitnessFactor(s, base + offset);
    if (s.R != before) {
      test = detail::WheelBlockTest(s.R);
      limit = s.TrialLimit();
    }
  };
  auto poll = [&] {
    if (KeyPressed()) [[unlikely]] {
      s.k = k;
      const Whole before = s.R;
      InterruptionDialog(s);
      DropTypedAheadKeys();  // the factoring begins again
      if (s.R != before) {
        test = detail::WheelBlockTest(s.R);
        limit = s.TrialLimit();
      }
    }
  };
  bool more = true;
  while (more && k <= (s.R >> 50)) {
    exact_group(k);
    k += 30;
    poll();
    more = k <= limit;
  }
  while (more) {
    if (test.MayDivide(k)) [[unlikely]]
      exact_group(k);
    k += 30;
    poll();
    more = k <= limit;
  }
  s.k = k;
}

// Everything after the factoring: the last prime cofactor, then the proof by
// the square root, the cube root or the divisor search.
inline void Conclude(Proof& s) {
  const Whole p = s.p;
  if (s.R > 1 && static_cast<Wide>(s.k) * s.k > s.R) WitnessFactor(s, s.R);
  WriteLn("Altogether, all prime factors of p ", "are ≡ 1 (mod ", s.F, ").");
  if (static_cast<Wide>(s.F) * s.F > p) {
    LineEnd();
    WriteLn("Conclusion: ", p, " is PRIME");
    LineEnd();
    WriteLn("because ", s.F, " > Sqrt(", p, ").");
    return;
  }
  const Whole f = s.F;  // here f^2 <= p, so f <= 10^9
  if (static_cast<Wide>(f) * f * f > p) {
    const Whole t = (p - 1) / f;
    Whole c2 = NearestQuotient(t, f);
    Whole c1 = t - c2 * f;
    if (c1 <= 0) {
      c1 += f;
      c2 -= 1;
    }
    const Wide D = static_cast<Wide>(c1) * c1 - 4 * static_cast<Wide>(c2);
    const Wide root = FloorSqrt(D);
    if (D >= 0 && root * root == D) {
      const Whole r1 = static_cast<Whole>((c1 - root) / 2), r2 = static_cast<Whole>((c1 + root) / 2);
      LineEnd();
      WriteLn("Conclusion: ", p, " is COMPOSITE");
      LineEnd();
      WriteLn("because ", p, " = ", r1 * f + 1, "∙", r2 * f + 1, ".");
      return;
    }
    LineEnd();
    Write("Conclusion: ");
    if (WhereY() > 12) PressAnyKey();
    WriteLn(p, " is PRIME");
    LineEnd();
    WriteLn("because ", f, " > ", p, "^(1/3).");
    WriteLn("If ", p, " were composite then we would have");
    WriteLn(p, " = (", f, "r1 + 1)(", f, "r2 + 1).");
    WriteLn("Writing ", p, " in base ", f, ", we find that");
    WriteLn(p, " = 1 + ", c1, "∙", f, " + ", c2, "∙(", f, ")².");
    WriteLn("Hence r1 and r2 would be roots of the quadratic equation");
    WriteLn("x² - ", c1, "x + ", c2, " = 0.");
    WriteLn("But this equation has discriminant ", static_cast<Whole>(D));
    WriteLn("which is not a perfect square.");
    return;
  }
  WriteLn("Will now test p for divisibility", " by numbers of the form ", f, "m + 1.");
  for (Whole d = f + 1;; d += f) {
    if (p % d == 0) {
      LineEnd();
      WriteLn("Conclusion: ", p, " is COMPOSITE");
      LineEnd();
      WriteLn("because it has the proper divisor ", d, ".");
      Halt(0);
    }
    if (d > s.r) break;
  }
  LineEnd();
  WriteLn("Conclusion: ", p, " is PRIME");
  LineEnd();
  WriteLn("because it has no proper divisor");
  WriteLn("d ≤ ", s.r, " of the form d = ", f, "m + 1.");
}

// The whole walk for 2 <= p <= 10^18, from the verdicts on even p on.
inline void Certify(Whole p) {
  if (p == 2) {
    WriteLn("p = 2 is PRIME.");
    return;
  }
  if (p % 2 == 0) {
    WriteLn("p = ", p, " is COMPOSITE");
    WriteLn("because it has the proper divisor 2.");
    return;
  }
  Proof s;
  s.p = p;
  s.F = 1;
  s.R = p - 1;
  s.r = SquareRootBound(p);
  FactorPMinus1(s);
  Conclude(s);
}

}  // namespace nt::certify
