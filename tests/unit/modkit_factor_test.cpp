// Canonic: factorisations, its refusals, its interruption through the watch and
// the divisibility test of its inner loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "modkit/modkit.h"
#include "modkit/trial.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;
using Factorisation = std::vector<std::pair<Whole, int>>;

// Canonic's result as (prime, exponent) pairs, after checking that every entry
// after the last is 0 (the arrays are filled with junk first).
Factorisation Factor(Whole n) {
  std::int16_t count = -1;
  PrimeList primes;
  ExponentList exponents;
  primes.fill(-7);
  exponents.fill(-7);
  Canonic(n, count, primes, exponents, NeverInterrupted());
  Factorisation result;
  for (int i = 1; i <= count; ++i) result.emplace_back(primes[i], exponents[i]);
  for (int i = count + 1; i <= 15; ++i) {
    EXPECT_EQ(primes[i], 0) << "entry " << i << " for " << n;
    EXPECT_EQ(exponents[i], 0) << "entry " << i << " for " << n;
  }
  return result;
}

TEST(Canonic, Factorisations) {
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
  };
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
      {-125, "-1.2E+0002"},   // a tie goes to the even digit
      {-135, "-1.4E+0002"},
      {-126, "-1.3E+0002"},
      {-995, "-1.0E+0003"},   // rounding carries into the exponent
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
    for (int i = 1; i <= at.count; ++i) found.emplace_back(at.primes[i], at.exponents[i]);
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
  std::int16_t count;
  PrimeList primes;
  ExponentList exponents;
  return StopMessage([&] { Canonic(n, count, primes, exponents, watch); });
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
      case 0: m = divisor * in(1, top / divisor); break;                   // a multiple
      case 1: m = divisor * (top / divisor - in(0, 2)); break;             // the largest multiples
      default: m = in(1, top); break;                                      // anything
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

}  // namespace
}  // namespace nt
