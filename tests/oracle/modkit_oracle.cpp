// The number-theory library against PARI/GP. For each routine, thousands of
// inputs from a fixed seed, spread over small values and values near 10^9,
// 10^12 and 10^18 (negative ones where a routine takes them), are computed by
// the library; one gp script per routine checks every case and prints the ones
// that disagree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "modkit/modkit.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;

constexpr Whole kMaxWhole = std::numeric_limits<Whole>::max();

// Runs a gp script and returns what it printed.
std::string RunGp(const std::string& script) {
  char path[] = "/tmp/nt_oracle_XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return "cannot create a temporary file";
  close(fd);
  {
    std::ofstream out(path);
    out << script;
  }
  const std::string command = std::string("gp -q -f < ") + path + " 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
    if (pclose(pipe) != 0) output += "\n(gp failed: is PARI/GP installed?)";
  }
  std::remove(path);
  return output;
}

// A gp script: the definition of the check function c(...), which increments N
// and prints a line starting "BAD" for a wrong case, then one call per case.
class Oracle {
 public:
  explicit Oracle(std::string check_definition) { script_ << "N = 0;\n" << check_definition << "\n"; }

  template <class... A>
  void Case(const A&... values) {
    script_ << "c(";
    bool first = true;
    ((script_ << (first ? "" : ",") << values, first = false), ...);
    script_ << ");\n";
    ++cases_;
  }

  // Every case checked, none wrong.
  void Verify() {
    script_ << "print(\"CHECKED \", N);\n";
    const std::string output = RunGp(script_.str());
    EXPECT_EQ(output, "CHECKED " + std::to_string(cases_) + "\n");
    EXPECT_GT(cases_, 0);
  }

  int cases() const { return cases_; }

 private:
  std::ostringstream script_;
  int cases_ = 0;
};

class Random {
 public:
  explicit Random(std::uint64_t seed) : rng_(seed) {}
  Whole In(Whole lo, Whole hi) { return std::uniform_int_distribution<Whole>(lo, hi)(rng_); }
  bool Coin() { return In(0, 1) == 1; }
  Whole Signed(Whole value) { return Coin() ? -value : value; }

  // A magnitude from one of the bands: small, near 10^9, 10^12 and 10^18, or
  // anywhere below the limit.
  Whole Magnitude(Whole limit = kTenTo18) {
    Whole value;
    switch (In(0, 5)) {
      case 0: value = In(0, 1000); break;
      case 1: value = kTenTo9 + In(-1000, 1000); break;
      case 2: value = kTenTo12 + In(-1000, 1000); break;
      case 3: value = kTenTo18 - In(0, 1000); break;
      case 4: value = In(0, kTenTo9); break;
      default: value = In(0, kTenTo18); break;
    }
    return std::min(value, limit);
  }

 private:
  std::mt19937_64 rng_;
};

// Primality for the inputs, decided by the strong test to the first twelve
// prime bases (exact below 3.3 * 10^24). The gp scripts confirm it where it
// matters.
bool IsPrime(Whole n) {
  if (n < 2) return false;
  for (Whole b : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37}) {
    if (n == b) return true;
    if (n % b == 0) return false;
  }
  for (Whole b : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37})
    if (!SPSP(b, n)) return false;
  return true;
}

// A random prime in [lo, hi], or the largest prime below lo when the range
// holds none.
Whole PrimeIn(Random& r, Whole lo, Whole hi) {
  for (int tries = 0; tries < 1000; ++tries) {
    const Whole n = r.In(lo, hi) | 1;
    if (n <= hi && IsPrime(n)) return n;
  }
  Whole n = hi;
  while (!IsPrime(n)) --n;
  return n;
}

// A product of primes below 10^6 (with exponents) no larger than limit.
Whole SmoothPart(Random& r, Whole limit) {
  Whole n = 1;
  const int factors = static_cast<int>(r.In(0, 8));
  for (int i = 0; i < factors; ++i) {
    const Whole p = r.Coin() ? NextPrime(static_cast<std::int32_t>(r.In(0, 100)))
                             : NextPrime(static_cast<std::int32_t>(r.In(0, 999000)));
    for (int e = static_cast<int>(r.In(1, 3)); e > 0; --e) {
      if (n > limit / p) return n;
      n *= p;
    }
  }
  return n;
}

TEST(Oracle, PowerMod) {
  Oracle gp(
      "c(a,k,m,r) = my(e = if(k == 0, 1, lift(Mod(a, abs(m))^k))); "
      "if(e != r, print(\"BAD PowerMod(\", a, \", \", k, \", \", m, \") = \", r, \", expected \", e)); N++;");
  Random r(101);
  for (int i = 0; i < 6000; ++i) {
    const Whole a = i % 7 == 0 ? r.In(std::numeric_limits<Whole>::min(), kMaxWhole) : r.Signed(r.Magnitude());
    const Whole k = r.Magnitude();
    const Whole m = r.Signed(std::max<Whole>(1, r.Magnitude()));
    gp.Case(a, k, m, PowerMod(a, k, m));
  }
  gp.Verify();
}

TEST(Oracle, Gcd) {
  Oracle gp("c(b,x,r) = if(gcd(b, x) != r, print(\"BAD Gcd(\", b, \", \", x, \") = \", r)); N++;");
  Random r(102);
  for (int i = 0; i < 6000; ++i) {
    Whole b = r.Signed(r.Magnitude()), c = r.Signed(r.Magnitude());
    if (i % 3 == 0) {  // a large common factor
      const Whole g = r.In(1, kTenTo9);
      b = r.Signed(r.In(0, kTenTo18 / g) * g);
      c = r.Signed(r.In(0, kTenTo18 / g) * g);
    }
    if (i % 50 == 0) b = r.Signed(r.In(kTenTo18, kMaxWhole));
    if (b == 0 && c == 0) c = 1;
    gp.Case(b, c, Gcd(b, c));
  }
  gp.Verify();
}

TEST(Oracle, LinCon) {
  Oracle gp(
      "c(a,b,m,x,n) = my(g = gcd(a, m), ok); "
      "ok = if(n == 0, x == g && b % g != 0, n == m / g && x >= 0 && x < n && (a * x - b) % m == 0); "
      "if(!ok, print(\"BAD LinCon(\", a, \", \", b, \", \", m, \") gives x = \", x, \", n = \", n)); N++;");
  Random r(103);
  for (int i = 0; i < 6000; ++i) {
    const Whole m = std::max<Whole>(1, r.Magnitude());
    Whole a = r.Signed(r.Magnitude());
    if (i % 4 == 0) a = r.Signed(r.In(0, 8)) * (m / r.In(1, 1000));  // a large gcd with m
    Whole b = r.Signed(r.Magnitude());
    if (i % 2 == 0) b = Mult(a, r.In(0, m - 1), m) + r.Signed(r.In(0, 3)) * m;  // solvable
    Whole x = -1, n = -1;
    LinCon(a, b, m, x, n);
    gp.Case(a, b, m, x, n);
  }
  gp.Verify();
}

// Numbers whose trial division ends early: the second-largest prime factor is
// below 10^6 and the largest (when alone above that) at most 10^12, with a few
// that need the whole wheel up to 10^8 or 10^9.
std::vector<Whole> FactoringInputs() {
  Random r(104);
  std::vector<Whole> inputs = {
      1, 2, 3, 4, 5, 30, 49, kTenTo18, kTenTo18 - 1, 576460752303423488, 614889782588491410};
  for (int i = 0; i < 2500; ++i) {
    Whole n;
    switch (i % 5) {
      case 0: n = r.In(1, 1000000); break;
      case 1: n = SmoothPart(r, kTenTo18); break;
      case 2: {  // near 10^9, 10^12 or 10^18: a prime near the size over a smooth part
        const Whole size = i % 3 == 0 ? kTenTo9 : i % 3 == 1 ? kTenTo12 : kTenTo18;
        const Whole s = SmoothPart(r, 1000000);
        const Whole top = std::min<Whole>(size / s, kTenTo12);
        n = top < 3 ? s : s * PrimeIn(r, std::max<Whole>(2, top - top / 1000), top);
        break;
      }
      case 3: {
        const Whole s = SmoothPart(r, kTenTo9);
        const Whole top = std::min<Whole>(kTenTo18 / s, kTenTo12);
        n = top < 3 ? s : s * PrimeIn(r, 2, top);
        break;
      }
      default: n = PrimeIn(r, 2, kTenTo12) * r.In(1, 1000); break;
    }
    inputs.push_back(n);
  }
  for (int i = 0; i < 12; ++i) inputs.push_back(PrimeIn(r, kTenTo12, 10 * kTenTo12 * 1000));  // up to 10^16
  inputs.push_back(999999999999999989);  // the whole wheel up to 10^9
  inputs.push_back(400000000000000373);
  inputs.push_back(999999937LL * 999999929);
  inputs.push_back(2 * PrimeIn(r, kTenTo18 / 4, kTenTo18 / 2));
  return inputs;
}

// Canonic's factorisation of n as a gp matrix [p1, e1; p2, e2; ...] (the empty
// factorisation of 1 is matrix(0, 2)).
std::string CanonicMatrix(Whole n) {
  const Factorisation factors = Canonic(n, NeverInterrupted());
  std::string f = factors.empty() ? "matrix(0,2)" : "[";
  for (int i = 0; i < factors.size(); ++i) {
    f += std::to_string(factors[i].prime) + "," + std::to_string(factors[i].exponent) +
         (i + 1 < factors.size() ? ";" : "]");
  }
  return f;
}

constexpr const char* kCanonicCheck =
    "c(n, f) = if(factor(n) != Mat(f), print(\"BAD Canonic(\", n, \") = \", f)); N++;";

TEST(Oracle, Canonic) {
  Oracle gp(kCanonicCheck);
  for (Whole n : FactoringInputs()) gp.Case(n, CanonicMatrix(n));
  gp.Verify();
}

// The numbers that trial division finds hardest and the fast part must handle:
// products of two primes of balanced sizes, squares, cubes and higher powers of
// primes, primes up to 10^18, products of three primes of 6 and 7 digits,
// Carmichael numbers and other strong liars, primes near the last trial divisor
// 1201, and all of these over a smooth part.
std::vector<Whole> HardFactoringInputs() {
  Random r(111);
  std::vector<Whole> inputs;
  for (int i = 0; i < 5000; ++i) {
    Whole n;
    switch (i % 12) {
      case 0:  // both factors near 10^9
      case 1: {
        const Whole p = PrimeIn(r, 9 * kTenTo9 / 10, kTenTo9);
        n = p * PrimeIn(r, std::min<Whole>(p, kTenTo18 / p - 1000), kTenTo18 / p);
        break;
      }
      case 2: {  // balanced at any size
        const Whole size = r.In(1300, kTenTo9);
        const Whole p = PrimeIn(r, size / 2 + 2, size);
        n = p * PrimeIn(r, p, std::min<Whole>(2 * p, kTenTo18 / p));
        break;
      }
      case 3: {  // one factor from 1201 to 10^6, the other as large as fits
        const Whole p = PrimeIn(r, 1201, r.Coin() ? 5000 : 1000000);
        n = p * PrimeIn(r, 2, kTenTo18 / p);
        break;
      }
      case 4: {  // powers of a prime, and a square over another prime
        const int e = static_cast<int>(r.In(2, 6));
        const Whole root = static_cast<Whole>(std::pow(1e18, 1.0 / e));
        const Whole p = PrimeIn(r, 1100, std::max<Whole>(1200, root));
        n = 1;
        for (int k = 0; k < e && n <= kTenTo18 / p; ++k) n *= p;
        if (e == 2 && r.Coin() && n < kTenTo18 / 1201) n *= PrimeIn(r, 1201, kTenTo18 / n);
        break;
      }
      case 5: n = PrimeIn(r, r.Coin() ? kTenTo18 / 1000 : 2, kTenTo18); break;
      case 6: {  // three primes of 6 and 7 digits
        const Whole p = PrimeIn(r, 100000, 9999999);
        const Whole q = PrimeIn(r, 100000, std::min<Whole>(9999999, 10 * kTenTo12 / p));  // p q <= 10^13
        n = p * q * PrimeIn(r, 100000, std::min<Whole>(9999999, kTenTo18 / (p * q)));
        break;
      }
      case 7: {  // Carmichael numbers (6k + 1)(12k + 1)(18k + 1)
        Whole k;
        do k = r.In(1, 91696);
        while (!(IsPrime(6 * k + 1) && IsPrime(12 * k + 1) && IsPrime(18 * k + 1)));
        n = (6 * k + 1) * (12 * k + 1) * (18 * k + 1);
        break;
      }
      case 8: {  // p(2p - 1), p(3p - 2), p(4p - 3), ... with both prime: often strong liars
        for (;;) {
          const Whole j = r.In(2, 6);
          const Whole p = PrimeIn(r, 1201, static_cast<Whole>(std::sqrt(1e18 / static_cast<double>(j))));
          if (IsPrime(j * p - (j - 1))) {
            n = p * (j * p - (j - 1));
            break;
          }
        }
        break;
      }
      case 9: {  // primes near the last trial divisor 1201
        n = PrimeIn(r, 1100, 1300);
        while (n <= kTenTo18 / 1300 && r.In(0, 4) != 0) n *= PrimeIn(r, 1100, 1300);
        if (n <= kTenTo18 / 1300 && r.Coin()) n *= PrimeIn(r, 1300, kTenTo18 / n);
        break;
      }
      case 10: {  // a smooth part over two balanced primes
        const Whole s = SmoothPart(r, 1000000);
        Whole half = static_cast<Whole>(std::sqrt(static_cast<double>(kTenTo18 / s)));
        while (half * half > kTenTo18 / s) --half;
        const Whole p = PrimeIn(r, std::max<Whole>(1201, half / 3), std::max<Whole>(1300, half));
        n = s * p * PrimeIn(r, p, std::max<Whole>(p, kTenTo18 / (s * p)));
        break;
      }
      default: n = r.In(1, kTenTo18); break;
    }
    inputs.push_back(n);
  }
  return inputs;
}

TEST(Oracle, CanonicHardNumbers) {
  Oracle gp(kCanonicCheck);
  for (Whole n : HardFactoringInputs()) {
    ASSERT_TRUE(n >= 1 && n <= kTenTo18) << n;
    gp.Case(n, CanonicMatrix(n));
  }
  gp.Verify();
}

TEST(Oracle, Phi) {
  Oracle gp("c(n, r) = if(eulerphi(n) != r, print(\"BAD Phi(\", n, \") = \", r)); N++;");
  for (Whole n : FactoringInputs()) gp.Case(n, Phi(n, NeverInterrupted()));
  gp.Verify();
}

// A prime p with p - 1 smooth (so that Canonic factors it at once).
Whole PrimeWithSmoothPredecessor(Random& r, Whole limit) {
  for (;;) {
    const Whole s = SmoothPart(r, limit / 2);
    const Whole p = 2 * s + 1;
    if (IsPrime(p)) return p;
  }
}

TEST(Oracle, PrimRoot) {
  // The least g > a whose order is p - 1 (for p = 2, the least odd g > a).
  Oracle gp(
      "c(p, a, g) = my(o = [p - 1, factor(p - 1)], ok); "
      "if(p == 2, ok = g == if(a % 2 == 0, a + 1, a + 2), "
      "ok = g > a && znorder(Mod(g, p), o) == p - 1; "
      "for(h = a + 1, g - 1, if(h % p != 0 && znorder(Mod(h, p), o) == p - 1, ok = 0))); "
      "if(!isprime(p) || !ok, print(\"BAD PrimRoot(\", p, \", \", a, \") = \", g)); N++;");
  Random r(105);
  for (int i = 0; i < 3000; ++i) {
    Whole p;
    switch (i % 4) {
      case 0: p = NextPrime(static_cast<std::int32_t>(r.In(0, 1000))); break;
      case 1: p = PrimeWithSmoothPredecessor(r, kTenTo9); break;
      case 2: p = PrimeWithSmoothPredecessor(r, kTenTo12); break;
      default: p = PrimeWithSmoothPredecessor(r, kTenTo18); break;
    }
    Whole a;
    switch (r.In(0, 3)) {
      case 0: a = r.In(-1000, 1000); break;
      case 1: a = r.In(0, p); break;
      case 2: a = p * r.In(1, 3) + r.In(-300, 300); break;
      default: a = r.Signed(kTenTo18 - r.In(0, 1000)); break;
    }
    gp.Case(p, a, PrimRoot(p, a, NeverInterrupted()));
  }
  // Primes whose p - 1 is not smooth: up to 10^18, and 2 q r + 1 with q and r
  // primes near 7 * 10^8, the hardest p - 1 of the range.
  for (int i = 0; i < 600; ++i) {
    Whole p;
    if (i % 3 == 0) {
      do
        p = 2 * PrimeIn(r, 6 * kTenTo9 / 10, 7 * kTenTo9 / 10) *
                PrimeIn(r, 6 * kTenTo9 / 10, 7 * kTenTo9 / 10) +
            1;
      while (!IsPrime(p));
    } else {
      p = PrimeIn(r, 3, kTenTo18);
    }
    gp.Case(p, 0, PrimRoot(p, 0, NeverInterrupted()));
  }
  gp.Verify();
}

TEST(Oracle, SPSP) {
  Oracle gp(
      "sp(a, n) = my(d, s, x); if(a % n == 0, return(1)); if(n % 2 == 0, return(n == 2)); "
      "s = valuation(n - 1, 2); d = (n - 1) >> s; x = Mod(a, n)^d; if(x == 1 || x == -1, return(1)); "
      "for(i = 1, s - 1, x = x^2; if(x == -1, return(1)); if(x == 1, return(0))); 0;\n"
      "c(a, n, r) = if(sp(a, n) != r, print(\"BAD SPSP(\", a, \", \", n, \") = \", r)); N++;");
  Random r(106);
  int probable = 0;
  for (int i = 0; i < 8000; ++i) {
    Whole n;
    switch (i % 6) {
      case 0: n = std::max<Whole>(2, r.Magnitude()); break;
      case 1: n = PrimeIn(r, 2, std::max<Whole>(3, r.Magnitude())); break;
      case 2: {  // p(2p - 1) and p(4p - 3) with both factors prime: often strong liars
        const Whole p = PrimeIn(r, 3, i % 12 == 2 ? 1000 : 700000000);
        n = IsPrime(2 * p - 1) ? p * (2 * p - 1) : p * PrimeIn(r, p, 2 * p);
        break;
      }
      case 3: {  // Carmichael numbers (6k+1)(12k+1)(18k+1)
        Whole k;
        do k = r.In(1, 90000);  // n = 1296 k^3 + ... <= 10^18
        while (!(IsPrime(6 * k + 1) && IsPrime(12 * k + 1) && IsPrime(18 * k + 1)));
        n = (6 * k + 1) * (12 * k + 1) * (18 * k + 1);
        break;
      }
      case 4: n = 2 * r.In(1, kTenTo18 / 2); break;
      default: n = std::max<Whole>(2, r.In(2, 100000)); break;
    }
    Whole a;
    switch (r.In(0, 4)) {
      case 0: a = r.In(-50, 50); break;
      case 1: a = n * r.In(-5, 5); break;
      case 2: a = r.Signed(r.In(0, n)); break;
      case 3: a = r.In(std::numeric_limits<Whole>::min(), kMaxWhole); break;
      default: a = r.Signed(r.Magnitude()); break;
    }
    const bool verdict = SPSP(a, n);
    probable += verdict;
    gp.Case(a, n, verdict ? 1 : 0);
  }
  EXPECT_GT(probable, 2000);
  gp.Verify();
}

TEST(Oracle, NextPrime) {
  Oracle gp(
      "c(x, r) = my(e = if(x < 0 || x > 10^9, 0, nextprime(x + 1))); "
      "if(e != r, print(\"BAD NextPrime(\", x, \") = \", r, \", expected \", e)); N++;");
  Random r(107);
  for (int i = 0; i < 5000; ++i) {
    Whole x;
    switch (i % 6) {
      case 0: x = r.In(-100, 1000); break;
      case 1: x = kTenTo9 - r.In(0, 1000); break;
      case 2: x = kTenTo9 + r.In(-5, 20); break;
      case 3:
        x = r.In(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        break;
      default: x = r.In(0, kTenTo9); break;
    }
    gp.Case(x, NextPrime(static_cast<std::int32_t>(x)));
  }
  gp.Verify();
}

TEST(Oracle, Jacobi) {
  Oracle gp(
      "c(P, Q, r) = my(e = kronecker(P, Q)); "
      "if(e != r, print(\"BAD Jacobi(\", P, \", \", Q, \") = \", r, \", expected \", e)); N++;");
  Random r(108);
  for (int i = 0; i < 8000; ++i) {
    Whole Q = r.Magnitude() | 1;
    if (Q > kTenTo18) Q -= 2;
    if (i % 5 == 0) Q = PrimeIn(r, 3, std::max<Whole>(3, r.Magnitude()));
    Whole P;
    switch (i % 4) {
      case 0: P = r.Signed(r.Magnitude()); break;
      case 1: P = r.In(std::numeric_limits<Whole>::min(), kMaxWhole); break;
      case 2: P = Q * r.In(-3, 3) * (i % 8 == 2 ? 1 : 2) + r.In(-2, 2); break;
      default: P = r.Signed(r.In(0, 100)); break;
    }
    gp.Case(P, Q, Jacobi(P, Q));
  }
  gp.Verify();
}

TEST(Oracle, SqrtModP) {
  // r >= 0 is the smaller root; r = -1 stands for the nonresidue verdict.
  Oracle gp(
      "c(a, p, r) = my(ok, x); "
      "if(r < 0, ok = kronecker(a, p) == -1, x = lift(sqrt(Mod(a, p))); ok = r == min(x, p - x)); "
      "if(!isprime(p) || !ok, print(\"BAD SqrtModP(\", a, \", \", p, \") = \", r)); N++;");
  Random r(109);
  int nonresidues = 0;
  for (int i = 0; i < 4000; ++i) {
    Whole p;
    switch (i % 5) {
      case 0: p = PrimeIn(r, 2, 1000); break;
      case 1: p = PrimeIn(r, kTenTo9 - 100000, kTenTo9 + 100000); break;
      case 2: p = PrimeIn(r, kTenTo12 - 10000000, kTenTo12 + 10000000); break;
      case 3: p = PrimeIn(r, kTenTo18 - 100000000000, kTenTo18); break;
      default: {  // a long 2-part: p = k 2^s + 1
        for (;;) {
          const int s = static_cast<int>(r.In(10, 55));
          const Whole k = r.In(1, kTenTo18 >> s);
          if (IsPrime((k << s) + 1)) {
            p = (k << s) + 1;
            break;
          }
        }
        break;
      }
    }
    Whole a = r.Signed(r.Magnitude());
    if (i % 2 == 0) a = Mult(r.In(0, p - 1), r.In(0, p - 1), p) + p * r.In(-3, 3);  // a residue
    Session s;
    std::optional<Whole> root;
    const std::optional<int> stop = s.Run([&] { root = SqrtModP(a, p); });
    if (stop) {
      // The only stop for a prime p: a nonresidue, reduced into [0, p).
      const Whole reduced = ModReduce(a, p);
      ASSERT_EQ(s.Transcript(), std::to_string(reduced) + " is a quadratic nonresidue of " +
                                    std::to_string(p) + "\n(assuming that " + std::to_string(p) +
                                    " really is prime).\n")
          << a << " mod " << p;
      ASSERT_EQ(*stop, 0);
      ++nonresidues;
      gp.Case(a, p, -1);
    } else {
      ASSERT_EQ(s.Transcript(), "");
      gp.Case(a, p, *root);
    }
  }
  EXPECT_GT(nonresidues, 500);
  gp.Verify();
}

TEST(Oracle, Lucas) {
  // U(n) and V(n) from the n-th power of the matrix [a, b; 1, 0] modulo m.
  Oracle gp(
      // clang-format off
      "c(n, a, b, m, u, v) = my(M = Mod([a, b; 1, 0], m)^n, eu = lift(M[2, 1]), ev = lift(M[2, 1] * a + M[2, 2] * 2)); "
      "if(eu != u || ev != v, print(\"BAD Lucas(\", n, \"; \", a, \", \", b, \") mod \", m, \" = \", u, \", \", v, "
      "\", expected \", eu, \", \", ev)); N++;");
  // clang-format on
  Random r(110);
  for (int i = 0; i < 5000; ++i) {
    const Whole n = i % 4 == 0 ? r.In(0, 200) : r.Magnitude();
    const Whole m = std::max<Whole>(1, r.Magnitude());
    const Whole a = i % 5 == 0 ? r.In(-kMaxWhole, kMaxWhole) : r.Signed(r.Magnitude());
    const Whole b = i % 5 == 1 ? r.In(-kMaxWhole, kMaxWhole) : r.Signed(r.Magnitude());
    gp.Case(n, a, b, m, LucasU(n, a, b, m), LucasV(n, a, b, m));
  }
  gp.Verify();
}

}  // namespace
}  // namespace nt
