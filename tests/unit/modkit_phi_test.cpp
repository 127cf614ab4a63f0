// Phi, Euler's function from the factorisation, and its refusals.
#include <gtest/gtest.h>

#include "modkit/modkit.h"
#include "support/stops.h"

namespace nt {
namespace {

using testing::StopMessage;

TEST(Phi, Values) {
  struct Case {
    Whole n, phi;
  } cases[] = {
      {1, 1},
      {2, 1},
      {12, 4},
      {49, 42},
      {kTenTo18, 400000000000000000},
      {576460752303423488, 288230376151711744},
      {999999999999999999, 441994921381739520},
      {2LL * 999999937, 999999936},
  };
  // NeverInterrupted() lets the factorisation run to the end. For example, phi(10^18) =
  // 10^18·(1/2)·(4/5) = 4·10^17, and phi(2^59) = 2^58.
  for (const Case& c : cases) EXPECT_EQ(Phi(c.n, NeverInterrupted()), c.phi) << c.n;
}

TEST(Phi, RefusesNumbersOutOfRange) {
  struct Case {
    Whole n;
    const char* transcript;
  } cases[] = {
      {0, "phi(0) is undefined.\n"},
      {-12, "phi(-12) is undefined.\n"},
      {kTenTo18 + 1, "Cannot evaluate phi(n) because n = 1000000000000000001 is too large.\n"},
  };
  for (const Case& c : cases) {
    // n ≤ 0 and n > 10^18 are refused with two different messages.
    EXPECT_EQ(StopMessage([&] { Phi(c.n, NeverInterrupted()); }), c.transcript);
  }
}

}  // namespace
}  // namespace nt
