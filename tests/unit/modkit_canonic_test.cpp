// Canonic: factorisations, its refusals, its interruption through the watch and
// the fallback to trial division when the fast part's budget runs out.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modkit/internal/split.h"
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

}  // namespace
}  // namespace nt
