// Canonic: factorisations, its refusals, its interruption through the watch,
// the divisibility test of its inner loop, the proof of primality and the
// fallback to trial division when the fast part's budget runs out.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "modkit/internal/split.h"
#include "modkit/internal/trial.h"
#include "modkit/modkit.h"
#include "support/factorisations.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

Factorisation Factor(Whole n) { return Canonic(n, NeverInterrupted()); }

TEST(Canonic, Factorisations) {
  // clang-format off
  struct Case {
    Whole n;
    Factorisation factors;
  } cases[] = {
      {1, {}},
      {2, {{2, 1}}},
      {3, {{3, 1}}},
      {5, {{5, 1}}},
      {7, {{7, 1}}},
      {49, {{7, 2}}},  // found in the first block, 7 twice
      {31 * 31, {{31, 2}}},
      {37, {{37, 1}}},
      {576460752303423488, {{2, 59}}},
      {kTenTo18, {{2, 18}, {5, 18}}},
      {614889782588491410,  // the product of the first 15 primes
       {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}, {17, 1}, {19, 1}, {23, 1}, {29, 1}, {31, 1},
        {37, 1}, {41, 1}, {43, 1}, {47, 1}}},
      {999999999999999999, {{3, 4}, {7, 1}, {11, 1}, {13, 1}, {19, 1}, {37, 1}, {52579, 1}, {333667, 1}}},
      // 401 and 409 in a block divided exactly (the cofactor is still large),
      // then 1000003 through the fast test; the last factor is what remains.
      {401LL * 409 * 1000003 * 6097207, {{401, 1}, {409, 1}, {1000003, 1}, {6097207, 1}}},
      {100003LL * 100003 * 100003, {{100003, 3}}},                  // a cube, in the fast test
      {999983LL * 1000003, {{999983, 1}, {1000003, 1}}},           // two primes near 10^6
      {2LL * 999999937, {{2, 1}, {999999937, 1}}},                 // a large prime left over
      // Past the trial divisors (up to 1201): balanced products of two primes,
      // a prime near 10^18, three primes of 6 and 7 digits, squares and cubes.
      {999999830000006741, {{999999893, 1}, {999999937, 1}}},
      {999999866000004473, {{999999929, 1}, {999999937, 1}}},
      {999999899999999251, {{999999893, 1}, {1000000007, 1}}},
      {999999999999999989, {{999999999999999989, 1}}},
      {600016700065700063, {{300007, 1}, {1000003, 1}, {2000003, 1}}},
      {576460752303423489, {{3, 1}, {2833, 1}, {37171, 1}, {1824726041, 1}}},  // 2^59 + 1
      {999999874000003969, {{999999937, 2}}},
      {999949000866995087, {{999983, 3}}},
      {4LL * 499999993 * 499999993, {{2, 2}, {499999993, 2}}},
      {1201LL * 1201 * 1213 * 1213 * 1213, {{1201, 2}, {1213, 3}}},  // the last trial prime, the first after
      {1213LL * 1217, {{1213, 1}, {1217, 1}}},                       // just above 1201^2
      {1201LL * 1201, {{1201, 2}}},                                  // just below
      {1213LL * 1213, {{1213, 2}}},
      {340561LL * 3 * 5, {{3, 1}, {5, 1}, {13, 1}, {17, 1}, {23, 1}, {67, 1}}},      // a Carmichael number
      {1442411LL * 1442411, {{1442411, 2}}},  // the least prime above 1201^2, squared
      // Carmichael numbers: (6k + 1)(12k + 1)(18k + 1) for k = 1, 6, 30180 and 91696.
      {1729, {{7, 1}, {13, 1}, {19, 1}}},
      {294409, {{37, 1}, {73, 1}, {109, 1}}},
      {35626003384988881, {{181081, 1}, {362161, 1}, {543241, 1}}},
      {999211956328352449, {{550177, 1}, {1100353, 1}, {1650529, 1}}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(Factor(c.n), c.factors) << c.n;
}

TEST(Canonic, RefusesNumbersBelowOneInExponentForm) {
  struct Case {
    Whole n;
    const char* form;
  } cases[] = {
      {0, " 0.0E+0000"},
      {-5, "-5.0E+0000"},
      {-10, "-1.0E+0001"},
      {-99, "-9.9E+0001"},
      {-123, "-1.2E+0002"},
      {-125, "-1.2E+0002"},  // a tie goes to the even digit
      {-135, "-1.4E+0002"},
      {-126, "-1.3E+0002"},
      {-995, "-1.0E+0003"},  // rounding carries into the exponent
      {-1000001, "-1.0E+0006"},
      {-kTenTo18, "-1.0E+0018"},
      {std::numeric_limits<Whole>::min(), "-9.2E+0018"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StopMessage([&] { Factor(c.n); }),
              std::string("The procedure Canonic does not accept numbers ≤ 0 \nsuch as ") + c.form + ".\n");
  }
}

TEST(Canonic, RefusesNumbersAbove1E18) {
  EXPECT_EQ(StopMessage([] { Factor(kTenTo18 + 1); }),
            "The procedure Canonic does not handle numbers \n"
            "> 10^18, such as 1000000000000000001.\n");
}

// A watch that asks to stop at its stop_at-th poll (never for 0) and keeps what
// the report was given.
class StopAtPoll : public FactorWatch {
 public:
  explicit StopAtPoll(int stop_at) : stop_at_(stop_at) {}
  void Begin() override { ++begun; }
  bool StopRequested() override { return ++polls == stop_at_; }
  void Report(const FactorInterruption& at) override {
    reported = true;
    n = at.n;
    tested = at.tested;
    cofactor = at.cofactor;
    found = at.found;
  }

  int begun = 0, polls = 0;
  bool reported = false;
  Whole n = 0, tested = 0, cofactor = 0;
  Factorisation found;

 private:
  int stop_at_;
};

// Factors n under the watch; the stop's message, or nothing when Canonic returned.
std::optional<std::string> FactorUnder(Whole n, FactorWatch& watch) {
  return StopMessage([&] { Canonic(n, watch); });
}

// Stopped at the first poll, before the first block of the wheel: 2, 3 and 5
// have been divided out, and the report says so; the stop itself has no lines.
TEST(Canonic, StopsAtTheFirstPollWithWhatWasFound) {
  struct Case {
    Whole n;
    Factorisation found;
    Whole cofactor;
  } cases[] = {
      {999999999999999989, {}, 999999999999999989},
      {600LL * 999999937, {{2, 3}, {3, 1}, {5, 2}}, 999999937},
  };
  for (const Case& c : cases) {
    StopAtPoll watch(1);
    EXPECT_EQ(FactorUnder(c.n, watch), "") << c.n;
    EXPECT_EQ(watch.begun, 1);
    ASSERT_TRUE(watch.reported);
    EXPECT_EQ(watch.n, c.n);
    EXPECT_EQ(watch.tested, 1);
    EXPECT_EQ(watch.found, c.found);
    EXPECT_EQ(watch.cofactor, c.cofactor);
  }
}

// The watch is polled before every block of eight divisors, so the k-th poll
// stops the search with every divisor up to 30(k - 1) + 1 tested.
TEST(Canonic, StopsAtALaterPollWithEveryDivisorBeforeItTested) {
  const Whole n = 49LL * 13 * 1009 * 1000003 * 1555847;
  StopAtPoll watch(40);
  EXPECT_EQ(FactorUnder(n, watch), "");
  ASSERT_TRUE(watch.reported);
  EXPECT_EQ(watch.tested, 30 * 39 + 1);
  EXPECT_EQ(watch.found, (Factorisation{{7, 2}, {13, 1}, {1009, 1}}));
  EXPECT_EQ(watch.cofactor, 1000003LL * 1555847);
}

// A watch that never asks to stop is polled and the factorisation completes.
TEST(Canonic, CompletesUnderAWatchThatNeverStopsIt) {
  StopAtPoll watch(0);
  EXPECT_EQ(FactorUnder(999983LL * 1000003, watch), std::nullopt);
  EXPECT_GT(watch.polls, 0);
  EXPECT_FALSE(watch.reported);
}

// The block test never misses a divisor: blocks that hold a divisor of m, with
// quotients up to the limit 2^50 and m up to 2^60, and random blocks, against
// exact division. The SSE2 and the portable forms agree.
TEST(WheelBlockTest, NeverMissesADivisor) {
  std::mt19937_64 rng(1213);
  auto in = [&](Whole lo, Whole hi) { return std::uniform_int_distribution<Whole>(lo, hi)(rng); };
  const Whole kTwoTo50 = Whole{1} << 50;
  const Whole kTwoTo60 = Whole{1} << 60;
  int divisible_blocks = 0;
  for (int i = 0; i < 200000; ++i) {
    // A block start d = 1 (mod 30): small ones, where the quotient limit binds,
    // and any up to 2^31.
    const Whole d = 30 * (i % 2 ? in(1, 40) : in(1, 71582787)) + 1;
    const Whole divisor = d + detail::kWheelOffsets[i % 8];
    // m must stay below d * 2^50 (so m >> 50 < d) and below 2^60.
    const Whole top = d >= 1024 ? kTwoTo60 - 1 : d * kTwoTo50 - 1;
    Whole m;
    switch (i % 3) {
      case 0: m = divisor * in(1, top / divisor); break;        // a multiple
      case 1: m = divisor * (top / divisor - in(0, 2)); break;  // the largest multiples
      default: m = in(1, top); break;                           // anything
    }
    ASSERT_LT(m >> 50, d);
    bool divides = false;
    for (int o : detail::kWheelOffsets) divides |= m % (d + o) == 0;
    divisible_blocks += divides;
    const detail::WheelBlockTest test(m);
    if (divides) {
      ASSERT_TRUE(test.MayDivideScalar(d)) << m << " block " << d;
    }
#if defined(__SSE2__)
    ASSERT_EQ(test.MayDivideSse2(d), test.MayDivideScalar(d)) << m << " block " << d;
#endif
  }
  EXPECT_GT(divisible_blocks, 100000);
}

// A watch that asks to stop at its stop_at-th poll is never asked that often
// when the fast part finishes the factorisation: it polls only in the first
// 40 blocks, up to 1201.
TEST(Canonic, PollsOnlyInTheFirstBlocksWhenTheFastPartFinishes) {
  StopAtPoll watch(41);
  EXPECT_EQ(FactorUnder(999999830000006741, watch), std::nullopt);
  EXPECT_EQ(watch.polls, 40);
  EXPECT_FALSE(watch.reported);
}

// Factors n with the fast part's budget given; the factorisation and the number
// of polls.
std::pair<Factorisation, int> FactorWithBudget(Whole n, std::int64_t budget) {
  StopAtPoll watch(0);
  const Factorisation result = Canonic(n, watch, budget);
  return {result, watch.polls};
}

// When the budget runs out, before the first proof or during rho, trial
// division goes on from 1201 and finds the same factorisation; its blocks are
// polled as before, so the polls go on past the first 40.
TEST(Canonic, FallsBackToTrialDivisionWhenTheBudgetRunsOut) {
  // Budgets too small for the first proof, and one that leaves rho 200
  // multiplications, too few to split these products and prove both parts.
  const std::int64_t before_the_proof[] = {0, 1, detail::kProofCost - 1};
  const std::int64_t in_rho = detail::kProofCost + 200;
  struct Case {
    Whole n;
    Factorisation factors;
    bool split_by_rho;
  } cases[] = {
      {999983LL * 1000003, {{999983, 1}, {1000003, 1}}, true},
      {49LL * 13 * 1009 * 1000003 * 1555847, {{7, 2}, {13, 1}, {1009, 1}, {1000003, 1}, {1555847, 1}}, true},
      {1000003LL * 1000003 * 999983, {{999983, 1}, {1000003, 2}}, true},
      {100003LL * 100003 * 100003, {{100003, 3}}, false},
      {1213LL * 1217, {{1213, 1}, {1217, 1}}, false},
      {999999999989, {{999999999989, 1}}, false},  // a prime: the fallback runs up to 10^6
  };
  for (const Case& c : cases) {
    const auto [fast, fast_polls] = FactorWithBudget(c.n, kFactorBudget);
    EXPECT_EQ(fast, c.factors) << c.n;
    EXPECT_LE(fast_polls, 40) << c.n;
    std::vector<std::int64_t> budgets(std::begin(before_the_proof), std::end(before_the_proof));
    if (c.split_by_rho) budgets.push_back(in_rho);
    for (std::int64_t budget : budgets) {
      const auto [slow, slow_polls] = FactorWithBudget(c.n, budget);
      EXPECT_EQ(slow, c.factors) << c.n << " with budget " << budget;
      EXPECT_GT(slow_polls, 40) << c.n << " with budget " << budget;
    }
  }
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

// An interruption in the fallback means what it always meant: every trial
// divisor up to d was tried (the k-th poll comes before the block after
// 30(k - 1) + 1), the primes found are those up to d, and what the fast part
// had found before its budget ran out plays no part.
TEST(Canonic, StopsInTheFallbackLikeTrialDivision) {
  const Whole n = 49LL * 13 * 1009 * 1000003 * 1555847;
  for (std::int64_t budget : {std::int64_t{0}, 2 * detail::kProofCost + 200}) {
    StopAtPoll watch(1000);
    EXPECT_EQ(StopMessage([&] { Canonic(n, watch, budget); }), "");
    ASSERT_TRUE(watch.reported);
    EXPECT_EQ(watch.tested, 30 * 999 + 1);
    EXPECT_EQ(watch.found, (Factorisation{{7, 2}, {13, 1}, {1009, 1}}));
    EXPECT_EQ(watch.cofactor, 1000003LL * 1555847);
  }
}

// The strong test of n to base a, computed here in plain 128-bit arithmetic.
bool StrongProbablePrime(std::uint64_t n, std::uint64_t a) {
  using U128 = unsigned __int128;
  a %= n;
  if (a == 0) return true;
  std::uint64_t q = n - 1;
  int s = 0;
  while (q % 2 == 0) {
    q /= 2;
    ++s;
  }
  std::uint64_t x = 1;
  for (std::uint64_t b = a, e = q; e > 0; e /= 2, b = static_cast<std::uint64_t>(U128(b) * b % n))
    if (e % 2) x = static_cast<std::uint64_t>(U128(x) * b % n);
  if (x == 1 || x == n - 1) return true;
  for (int r = 1; r < s; ++r) {
    x = static_cast<std::uint64_t>(U128(x) * x % n);
    if (x == n - 1) return true;
  }
  return false;
}

// Primality by the strong test to the first twelve prime bases, exact below
// 3.1 * 10^23 (J. Sorenson and J. Webster, Strong pseudoprimes to twelve prime
// bases, Math. Comp. 86 (2017)): a reference independent of the bases tried.
bool IsPrimeByTwelveBases(std::uint64_t n) {
  if (n < 2) return false;
  for (std::uint64_t b : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37})
    if (n % b == 0) return n == b;
  for (std::uint64_t b : {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37})
    if (!StrongProbablePrime(n, b)) return false;
  return true;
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
  std::mt19937_64 rng(2207);
  auto in = [&](std::uint64_t lo, std::uint64_t hi) {
    return std::uniform_int_distribution<std::uint64_t>(lo, hi)(rng);
  };
  auto prime_in = [&](std::uint64_t lo, std::uint64_t hi) {
    for (;;) {
      const std::uint64_t p = in(lo, hi) | 1;
      if (IsPrimeByTwelveBases(p)) return p;
    }
  };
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
