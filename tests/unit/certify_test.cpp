// certify's own arithmetic: the square-root bound, and the trial division of
// p - 1 on both sides of the point where it changes from exact division to the
// quick divisibility test.
#include "certify/certify.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/session.h"
#include "support/typing_backend.h"

namespace nt::certify {
namespace {

TEST(Certify, SquareRootBound) {
  // clang-format off
  struct Case {
    Whole p, r;
  } cases[] = {
      {3, 2},    {5, 3},     {8, 3},    {9, 4},  // 9 = 3²: the odd root's neighbour 4
      {10, 4},   {25, 6},    {49, 8},   {48, 7},
      {36, 6},   // an even square keeps its root
      {25247, 159},
      {999999999999999863, 1000000000},
      {kTenTo18, 1000000000},
      {999999999999999999, 1000000000},
      {999999998000000001, 1000000000},  // (10^9 - 1)²: odd root, so 10^9
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(SquareRootBound(c.p), c.r) << c.p;
}

// p - 1 = 2·d·Q with Q a large prime: the divisor d must be found, whether its
// group is divided exactly (d = 443, in the group from 421; R >> 50 = 444) or
// first put to the quick test (d = 457, in the group from 451).
TEST(Certify, TrialDivisionFindsEveryDivisor) {
  struct Case {
    Whole p, d;
  } cases[] = {{999999999999786407, 443}, {999999999999969407, 457}};
  for (const Case& c : cases) {
    testing::Session session;
    EXPECT_EQ(session.Run([&] { Certify(c.p); }), std::nullopt);
    const std::string text = session.Transcript();
    EXPECT_NE(text.find("Since q = " + std::to_string(c.d) + " is prime, q║(p - 1),"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Conclusion: " + std::to_string(c.p) + " is PRIME"), std::string::npos) << text;
  }
}

// A key typed before the factoring of p - 1 began (a second Return after p, in a
// terminal) is dropped at its start: no interruption dialog, the proof runs to
// its end. In script mode the same key brings the dialog (its e2e cases).
TEST(Certify, AKeyTypedAheadDoesNotInterruptTheFactoring) {
  testing::Session session;
  auto owned = std::make_unique<testing::TypingBackend>();
  testing::TypingBackend& keyboard = *owned;
  InstallBackend(std::move(owned));
  keyboard.Type(kKeyEnter);
  EXPECT_EQ(session.Run([] { Certify(1000003); }), std::nullopt);
  EXPECT_EQ(keyboard.dropped, 1);
  const std::string text = TheScreen().Text();
  EXPECT_EQ(text.find("interrupted"), std::string::npos) << text;
  EXPECT_NE(text.find("Conclusion: 1000003 is PRIME"), std::string::npos) << text;
}

}  // namespace
}  // namespace nt::certify
