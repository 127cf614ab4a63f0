// NextPrime, the least prime above x by a short sieve.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "modkit/modkit.h"

namespace nt {
namespace {

TEST(NextPrime, Values) {
  struct Case {
    std::int32_t x, p;
  } cases[] = {
      {-1, 0},
      {std::numeric_limits<std::int32_t>::min(), 0},
      {1000000001, 0},
      {std::numeric_limits<std::int32_t>::max(), 0},
      {0, 2},
      {1, 2},
      {2, 3},
      {3, 5},
      {7, 11},
      {24, 29},
      {113, 127},
      {1000, 1009},
      {999999937, 1000000007},
      {1000000000, 1000000007},
      {2010733, 2010881},      // w = 72: the first window holds no prime
      {436273009, 436273291},  // the gap of 282 spans more than one window
  };
  for (const Case& c : cases) EXPECT_EQ(NextPrime(c.x), c.p) << c.x;
}

// Against a sieve of Eratosthenes for every x below 200000 and for stretches
// near 10^9 checked by trial division.
TEST(NextPrime, AgreesWithPlainSieving) {
  const int kLimit = 200000;
  std::vector<bool> composite(kLimit + 200, false);
  for (int i = 2; i * i < static_cast<int>(composite.size()); ++i)
    if (!composite[i])
      for (int j = i * i; j < static_cast<int>(composite.size()); j += i) composite[j] = true;
  int next = 0;
  for (int x = kLimit - 1; x >= 0; --x) {
    if (x + 1 >= 2 && !composite[x + 1]) next = x + 1;
    if (next == 0) continue;
    ASSERT_EQ(NextPrime(x), next) << x;
  }
  auto is_prime = [](std::int64_t n) {
    for (std::int64_t d = 2; d * d <= n; ++d)
      if (n % d == 0) return false;
    return true;
  };
  std::mt19937 rng(77);
  for (int i = 0; i < 40; ++i) {
    const std::int32_t x = std::uniform_int_distribution<std::int32_t>(999000000, 1000000000)(rng);
    const std::int32_t p = NextPrime(x);
    ASSERT_GT(p, x);
    ASSERT_TRUE(is_prime(p)) << x;
    for (std::int64_t y = x + 1; y < p; ++y) ASSERT_FALSE(is_prime(y)) << x;
  }
}

}  // namespace
}  // namespace nt
