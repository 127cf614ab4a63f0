// Canonic: factorisations, its refusals, the keyboard interruption and the
// divisibility test of its inner loop.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "modkit/modkit.h"
#include "modkit/trial.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;
using Factorisation = std::vector<std::pair<Whole, int>>;

// Canonic's result as (prime, exponent) pairs, after checking that every entry
// after the last is 0 (the arrays are filled with junk first).
Factorisation Factor(Whole n) {
  std::int16_t count = -1;
  PrimeList primes;
  ExponentList exponents;
  primes.fill(-7);
  exponents.fill(-7);
  Canonic(n, count, primes, exponents);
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
    Session s;
    EXPECT_EQ(s.Run([&] { Factor(c.n); }), 0);
    EXPECT_EQ(s.Row(1), "The procedure Canonic does not accept numbers ≤ 0");
    EXPECT_EQ(s.Row(2), std::string("such as ") + c.form + ".");
    EXPECT_EQ(WhereY(), 3);
  }
}

TEST(Canonic, RefusesNumbersAbove1E18) {
  Session s;
  EXPECT_EQ(s.Run([] { Factor(kTenTo18 + 1); }), 0);
  EXPECT_EQ(s.Transcript(),
            "The procedure Canonic does not handle numbers\n"
            "> 10^18, such as 1000000000000000001.\n");
}

// A key waiting before the first block: the search stops before it, with d = 1.
TEST(Canonic, KeyBeforeTheFirstBlockForAPrime) {
  Session s("x");
  EXPECT_EQ(s.Run([] { Factor(999999999999999989); }), 0);
  EXPECT_EQ(s.Transcript(),
            "\n"
            "\n"
            "Attempt to factor interrupted after testing all trial divisors ≤ 1.\n"
            "\n"
            "No prime factors of 999999999999999989 were found.\n");
  EXPECT_EQ(ReadKeyOr(-1), -1) << "the key is consumed";
}

// 2, 3 and 5 are divided out before the first block.
TEST(Canonic, KeyBeforeTheFirstBlockWithFactorsFound) {
  Session s("x");
  EXPECT_EQ(s.Run([] { Factor(600LL * 999999937); }), 0);
  EXPECT_EQ(s.Row(3), "Attempt to factor interrupted after testing all trial divisors ≤ 1.");
  EXPECT_EQ(s.Row(4), "                         3      2");  // the raised exponents
  EXPECT_EQ(s.Row(5), "Found the prime factors 2 , 3, 5 .");
  EXPECT_EQ(s.Row(6), "The further factor 999999937 remains to be factored.");
  EXPECT_EQ(WhereY(), 7);
}

// Keys from a string, but the key is seen only from the given poll on.
class KeyAfterPolls : public ScriptBackend {
 public:
  explicit KeyAfterPolls(int quiet_polls) : ScriptBackend(MakeStringSource("x"), -1), quiet_(quiet_polls) {}
  bool PollKey() override { return quiet_-- <= 0 && ScriptBackend::PollKey(); }

 private:
  int quiet_;
};

// A key that arrives after some blocks: the report names the last divisor of
// the last complete block and what was found up to it.
TEST(Canonic, KeyAfterSomeBlocks) {
  const Whole n = 49LL * 13 * 1009 * 1000003 * 1555847;
  Session s;
  InstallBackend(std::make_unique<KeyAfterPolls>(2));
  EXPECT_EQ(s.Run([&] { Factor(n); }), 0);
  std::smatch match;
  const std::string attempt = s.Row(3);
  ASSERT_TRUE(std::regex_match(attempt, match,
                               std::regex("Attempt to factor interrupted after testing all trial divisors ≤ (\\d+)\\.")))
      << attempt;
  const Whole d = std::stoll(match[1]);
  EXPECT_EQ(d % 30, 1) << "d ends a block of the wheel";
  ASSERT_GT(d, 1009) << "three quiet polls span a few hundred blocks";
  ASSERT_LT(d, 1000003);
  EXPECT_EQ(s.Row(4), "                         2");
  EXPECT_EQ(s.Row(5), "Found the prime factors 7 , 13, 1009.");
  EXPECT_EQ(s.Row(6), "The further factor 1555851667541 remains to be factored.");
  EXPECT_EQ(ReadKeyOr(-1), -1);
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
