// SqrtModP: square roots modulo a prime by Tonelli-Shanks, with every check a
// prime modulus must pass.
#include <cstdint>

#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

namespace {

// The first line of every report of a composite p.
std::string CompositeHead(Whole p) { return Concat("Error in SqrtModP: p = ", p, " is composite"); }

// b^(p-1) is not 1.
[[noreturn]] void FermatFails(Whole p, Whole b, Whole power) {
  Stop({CompositeHead(p), Concat("because ", b, "^(p-1) ≡ ", power, " (mod p),"), "not 1 as it should be."});
}

// u is a square root of 1 other than 1 and -1.
[[noreturn]] void OddRootOfOne(Whole p, Whole u) {
  Stop({CompositeHead(p), Concat("because ", u, "² ≡ 1 (mod p)"),
        Concat("but ", u, " is not ≡ ±1 (mod p) as it should be.")});
}

// The strong pseudoprime test of the odd p > 2, p - 1 = 2^s q with q odd, to the
// bases 2, 3, 5, ..., 37, which decides primality of every p below 3.3 * 10^24.
// A composite p is reported with the congruence that proves it; a prime p
// returns.
void ProveOrReportComposite(Whole p, Whole q, int s) {
  for (Whole b : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    if (b % p == 0) continue;
    Whole x = PowerMod(b, q, p);
    if (x == 1 || x == p - 1) continue;
    bool passed = false;
    for (int j = 1; j < s; ++j) {
      Whole y = Mult(x, x, p);
      if (y == p - 1) {
        passed = true;
        break;
      }
      if (y == 1) OddRootOfOne(p, x);
      x = y;
    }
    if (passed) continue;
    // x = b^((p-1)/2) is not -1 and not 1.
    Whole y = Mult(x, x, p);
    if (y != 1) FermatFails(p, b, y);
    OddRootOfOne(p, x);
  }
}

// The number of squarings that bring t to a value <= 1 (0 when t <= 1), at
// most limit; last is the value before the final squaring.
int SquaringsToOne(Whole t, Whole p, int limit, Whole& last) {
  int i = 0;
  last = t;
  while (t > 1 && i < limit) {
    last = t;
    t = Mult(t, t, p);
    ++i;
  }
  return i;
}

// Nonresidue candidates tried before p itself is put to the deterministic test.
constexpr int kCandidatesBeforeProof = 300;

}  // namespace

Whole SqrtModP(Whole a, Whole p) {
  if (p < 2) {
    Stop({"SqrtModP can be applied only with a positive prime modulus--",
          Concat("p = ", p, " is unacceptable.")});
  }
  a = static_cast<Whole>(detail::Residue(a, static_cast<std::uint64_t>(p)));
  if (p == 2) return a;
  if (a == 0) return 0;
  if (p % 2 == 0) {
    Stop({Concat(p, " is composite because ", p, " is even.")});
  }
  int S = 0;
  Whole Q = p - 1;
  while (Q % 2 == 0) {
    Q /= 2;
    ++S;
  }
  const Whole w = PowerMod(a, (Q - 1) / 2, p);
  Whole R = Mult(a, w, p);              // a^((Q+1)/2)
  Whole t = Mult(a, Mult(w, w, p), p);  // a^Q
  if (t > 1) {
    // A nonresidue z, and c = z^Q, a generator of the 2-part of the units.
    Whole z = 10000;
    int tried = 0;
    for (;;) {
      ++z;
      const Whole v = PowerMod(z, (p - 1) / 2, p);
      if (1 < v && v < p - 1) {
        Stop({CompositeHead(p), Concat("because ", z, "^((p-1)/2) ≡ ", v, " (mod p),"),
              "not ±1 (mod p) as it should be."});
      }
      if (v == p - 1) break;
      // A prime has as many nonresidues as residues; this many candidates
      // without one make p suspect. A composite p is reported, a prime p
      // searches on.
      if (++tried == kCandidatesBeforeProof) ProveOrReportComposite(p, Q, S);
    }
    Whole c = PowerMod(z, Q, p);

    // The order 2^i of t.
    int i = 0;
    Whole u = t;  // t^(2^(i-1)), the value before the last squaring
    for (;;) {
      const Whole square = Mult(u, u, p);
      ++i;
      if (square == 1 || i > S) break;
      u = square;
    }
    if (i > S) FermatFails(p, a, u);
    if (u != p - 1) OddRootOfOne(p, u);
    if (i == S) {
      Stop({Concat(a, " is a quadratic nonresidue of ", p),
            Concat("(assuming that ", p, " really is prime).")});
    }
    int M = S;

    // The reduction passes. On every pass c^(2^(M-1)) = -1 (z is a
    // nonresidue), so when t^(2^(i-1)) = -1 too, the new t = t * (b^2) has
    // t^(2^(i-1)) = 1 and i falls. For a prime p that is always so, and at most
    // S - 1 passes are made. For a composite p the value in that place may be
    // another square root of 1, which proves p composite: the first one met is
    // remembered, and reported should the passes run past S - 1.
    Whole odd_root = 0;
    int passes = 0;
    while (t != 1) {
      if (passes == S - 1) {
        if (odd_root == 0) ProveOrReportComposite(p, Q, S);  // cannot be, as shown above
        OddRootOfOne(p, odd_root);
      }
      ++passes;
      Whole b = c;
      for (int j = 0; j < M - i - 1; ++j) b = Mult(b, b, p);
      c = Mult(b, b, p);
      R = Mult(R, b, p);
      t = Mult(t, c, p);
      M = i;
      Whole last;
      i = SquaringsToOne(t, p, S, last);
      if (i > 0 && odd_root == 0 && last != p - 1 && Mult(last, last, p) == 1) odd_root = last;
    }
  }
  if (2 * R > p) R = p - R;
  if (Mult(R, R, p) != a) {
    Stop({Concat("Error in SqrtModP: In seeking a solution of x² ≡ ", a, " (mod ", p, "),"),
          Concat("the value x = ", R, " was returned, which is incorrect."),
          Concat("Are you SURE that ", p, " is prime?")});
  }
  return R;
}

}  // namespace nt
