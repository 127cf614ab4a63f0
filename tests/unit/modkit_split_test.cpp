// The fast part of Canonic: the proof of primality by strong tests and
// Pollard's rho within its budget.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "modkit/internal/split.h"
#include "modkit/modkit.h"
#include "support/factorisations.h"
#include "support/strong_test.h"

namespace nt {
namespace {

using testing::IsPrimeByTwelveBases;
using testing::StrongProbablePrime;

// The factorisation of a number with no prime factor up to d, appended after
// the primes below d found before: a piece up to d^2 is taken as a prime
// without a proof (so even a budget of 0 does), larger ones are proved prime,
// split by rho or by their square root, and the same prime met in several
// pieces is entered once with the sum of its exponents.
TEST(SplitIntoPrimes, Factorisations) {
  // clang-format off
  struct Case {
    std::uint64_t m, d;
    std::int64_t budget;
    Factorisation factors;
  } cases[] = {
      {1213, 1201, 0, {{1213, 1}}},
      {1213ULL * 1217, 1201, kFactorBudget, {{1213, 1}, {1217, 1}}},
      {999999999999999989, 1201, kFactorBudget, {{999999999999999989, 1}}},
      {999999893ULL * 999999937, 1201, kFactorBudget, {{999999893, 1}, {999999937, 1}}},
      {1000003ULL * 1000003 * 999983, 1201, kFactorBudget, {{999983, 1}, {1000003, 2}}},
      {999999874000003969, 1201, kFactorBudget, {{999999937, 2}}},  // a square
      {1213ULL * 1213 * 1217 * 1217 * 1217 * 1213, 1201, kFactorBudget, {{1213, 3}, {1217, 3}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    Factorisation f;
    EXPECT_TRUE(detail::SplitIntoPrimes(c.m, c.d, c.budget, f)) << c.m;
    EXPECT_EQ(f, c.factors) << c.m;
    Factorisation after_small{{2, 3}, {7, 1}};
    EXPECT_TRUE(detail::SplitIntoPrimes(c.m, c.d, c.budget, after_small)) << c.m;
    ASSERT_EQ(after_small.size(), 2 + c.factors.size()) << c.m;
    EXPECT_EQ(after_small[0], (PrimePower{2, 3}));
    EXPECT_EQ(after_small[1], (PrimePower{7, 1}));
    for (int i = 0; i < c.factors.size(); ++i) EXPECT_EQ(after_small[2 + i], c.factors[i]) << c.m;
  }
}

// Without the budget for a proof, or for rho to split a product, there is no
// answer, and what was there is left as it was.
TEST(SplitIntoPrimes, NoAnswerWhenTheBudgetRunsOut) {
  Factorisation f{{5, 2}};
  EXPECT_FALSE(detail::SplitIntoPrimes(999999999999999989, 1201, detail::kProofCost - 1, f));
  EXPECT_FALSE(detail::SplitIntoPrimes(999999893ULL * 999999937, 1201, detail::kProofCost + 200, f));
  EXPECT_EQ(f, (Factorisation{{5, 2}}));
}

// Rho stops when its budget is spent and answers 0; with enough it finds a
// factor.
TEST(RhoDivisor, StopsWhenTheBudgetIsSpent) {
  const std::uint64_t n = 999999893ULL * 999999937ULL;
  std::int64_t budget = 1000;
  EXPECT_EQ(detail::RhoDivisor(n, budget), 0u);
  EXPECT_GE(budget, 0);
  budget = kFactorBudget;
  const std::uint64_t g = detail::RhoDivisor(n, budget);
  EXPECT_TRUE(g == 999999893 || g == 999999937) << g;
  EXPECT_GT(budget, 0);
}

// The least composites that are strong probable primes to all of the first k
// prime bases, for k = 1 to 11 (for k = 7 and 8 the same number, and for 9, 10
// and 11), each with the count of first prime bases it passes; and the least
// one to the bases 2, 7 and 61, 4759123141, just above 2^32 where those three
// bases stop sufficing. Every one is a composite that the proof must see
// through.
TEST(ProvenPrime, StrongPseudoprimesToTheFirstPrimeBases) {
  struct Case {
    std::uint64_t n;
    std::size_t first_bases_passed;  // and the next one fails
  } cases[] = {
      {2047, 1},          {1373653, 2},       {25326001, 3},        {3215031751, 4},
      {2152302898747, 5}, {3474749660383, 6}, {341550071728321, 8}, {3825123056546413051, 11},
  };
  const std::uint64_t prime_bases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  for (const Case& c : cases) {
    for (std::size_t i = 0; i <= c.first_bases_passed; ++i)
      ASSERT_EQ(StrongProbablePrime(c.n, prime_bases[i]), i < c.first_bases_passed)
          << c.n << " base " << prime_bases[i];
    EXPECT_FALSE(detail::ProvenPrime(c.n)) << c.n;
  }
  for (std::uint64_t b : detail::kSmallProofBases) ASSERT_TRUE(StrongProbablePrime(4759123141, b));
  EXPECT_FALSE(IsPrimeByTwelveBases(4759123141));
  EXPECT_FALSE(detail::ProvenPrime(4759123141));
}

// Composites that pass every base of the set that applies to them but one.
TEST(ProvenPrime, CompositesThatPassAllButOneBase) {
  // clang-format off
  struct Case {
    std::uint64_t n;
    std::uint64_t failed_base;
  } cases[] = {
      {314821, 61},                    // = 13 * 61 * 397 (bases 2 and 7 pass)
      {916327, 7},                     // = 479 * 1913 (bases 2 and 61 pass)
      {3215031751, 61},                // 2, 3, 5 and 7 pass
      {1921077350011, 2},              // = 980071 * 1960141
      {1411807385341, 325},            // = 840181 * 1680361
      {3933464309633, 9780504},        // = 1145057 * 3435169
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::uint64_t* first =
        c.n < (std::uint64_t{1} << 32) ? detail::kSmallProofBases.data() : detail::kProofBases.data();
    const std::size_t size =
        c.n < (std::uint64_t{1} << 32) ? detail::kSmallProofBases.size() : detail::kProofBases.size();
    for (std::size_t i = 0; i < size; ++i)
      EXPECT_EQ(StrongProbablePrime(c.n, first[i]), first[i] != c.failed_base) << c.n << " base " << first[i];
    EXPECT_FALSE(IsPrimeByTwelveBases(c.n)) << c.n;
    EXPECT_FALSE(detail::ProvenPrime(c.n)) << c.n;
  }
}

TEST(ProvenPrime, Primes) {
  // clang-format off
  const std::uint64_t primes[] = {3,          5,          7,          61,         1201,       1213,
                                  407521,     299210837,  4294967291, 4294967311, 999999937,  1000000007,
                                  999999999999999989, 2305843009213693951 /* 2^61 - 1 */, 4611686018427387847 /* below 2^62 */};
  // clang-format on
  for (std::uint64_t p : primes) {
    EXPECT_TRUE(IsPrimeByTwelveBases(p)) << p;
    EXPECT_TRUE(detail::ProvenPrime(p)) << p;
  }
}

// Random odd numbers, products of two primes and squares of primes, below 2^62,
// against the reference.
TEST(ProvenPrime, AgreesWithTheTwelvePrimeBases) {
  testing::RandomNumbers random(2207);
  auto in = [&](std::uint64_t lo, std::uint64_t hi) { return random.In(lo, hi); };
  auto prime_in = [&](std::uint64_t lo, std::uint64_t hi) { return random.PrimeIn(lo, hi); };
  int primes = 0;
  for (int i = 0; i < 60000; ++i) {
    std::uint64_t n;
    switch (i % 4) {
      case 0: n = in(3, std::uint64_t{1} << (3 + i % 59)) | 1; break;
      case 1: n = in(std::uint64_t{1} << 61, (std::uint64_t{1} << 62) - 1) | 1; break;
      case 2: {
        const std::uint64_t p = prime_in(3, std::uint64_t{1} << (2 + i % 30));
        n = p * prime_in(p, p + p / 2 + 10);
        break;
      }
      default: {
        const std::uint64_t p = prime_in(3, std::uint64_t{1} << (2 + i % 30));
        n = p * p;
        break;
      }
    }
    const bool prime = IsPrimeByTwelveBases(n);
    primes += prime;
    ASSERT_EQ(detail::ProvenPrime(n), prime) << n;
  }
  EXPECT_GT(primes, 1000);
}

}  // namespace
}  // namespace nt
