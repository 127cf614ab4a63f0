// The console's watch over a factorisation: a key stops Canonic, and the report
// of what was found stands at the cursor.
#include <gtest/gtest.h>

#include <cstdint>

#include "modkit/modkit.h"
#include "support/session.h"
#include "walks/factor_watch.h"

namespace nt {
namespace {

using testing::Session;

void Factor(Whole n) {
  std::int16_t count;
  PrimeList primes;
  ExponentList exponents;
  Canonic(n, count, primes, exponents, KeyboardWatch());
}

// A key waiting before the first block: the search stops before it, with d = 1.
TEST(KeyboardWatch, KeyBeforeTheFirstBlockForAPrime) {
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

// 2, 3 and 5 are divided out before the first block; their exponents are raised.
TEST(KeyboardWatch, KeyBeforeTheFirstBlockWithFactorsFound) {
  Session s("x");
  EXPECT_EQ(s.Run([] { Factor(600LL * 999999937); }), 0);
  EXPECT_EQ(s.Row(3), "Attempt to factor interrupted after testing all trial divisors ≤ 1.");
  EXPECT_EQ(s.Row(4), "                         3      2");
  EXPECT_EQ(s.Row(5), "Found the prime factors 2 , 3, 5 .");
  EXPECT_EQ(s.Row(6), "The further factor 999999937 remains to be factored.");
  EXPECT_EQ(WhereY(), 7);
}

// Without a key the factorisation completes and nothing is written.
TEST(KeyboardWatch, NoKeyNoReport) {
  Session s("");
  EXPECT_EQ(s.Run([] { Factor(999983LL * 1000003); }), std::nullopt);
  EXPECT_EQ(s.Transcript(), "");
}

}  // namespace
}  // namespace nt
