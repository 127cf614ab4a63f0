// The console's watch over a factorisation: a key stops Canonic, and the report
// of what was found stands at the cursor.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "modkit/modkit.h"
#include "support/session.h"
#include "support/typing_backend.h"
#include "walks/factor_watch.h"

namespace nt {
namespace {

using testing::Session;

void Factor(Whole n) { Canonic(n, KeyboardWatch()); }

// A key waiting before the first block: the search stops before it, with d = 1.
// In script mode the keys are the script, so a key already waiting when the
// search begins still counts.
TEST(KeyboardWatch, KeyBeforeTheFirstBlockForAPrime) {
  Session s("x");
  EXPECT_EQ(s.Run([] { Factor(999999999999999989); }), 0);
  EXPECT_EQ(s.Transcript(),
            "\n"
            "\n"
            "Attempt to factor interrupted after testing all trial divisors ≤ 1.\n"
            "\n"
            "No prime factors of 999999999999999989 were found.\n");
  EXPECT_EQ(ReadKeyOrEnd(), std::nullopt) << "the key is consumed";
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

// Where keys are typed ahead (a terminal), those typed before the search began
// are dropped at its start: a second Return after an entry does not stop it.
// A key typed once it runs does.
TEST(KeyboardWatch, KeysTypedBeforeTheSearchBeganAreDropped) {
  Session s;
  auto owned = std::make_unique<testing::TypingBackend>();
  testing::TypingBackend& keyboard = *owned;
  InstallBackend(std::move(owned));
  keyboard.Type(kKeyEnter);
  EXPECT_TRUE(KeyPressed());
  EXPECT_EQ(s.Run([] { Factor(999983LL * 1000003); }), std::nullopt) << "the search is not stopped";
  EXPECT_EQ(keyboard.dropped, 1);
  EXPECT_EQ(TheScreen().Text(), "");

  keyboard.Type('x');
  KeyboardWatch().Begin();
  EXPECT_FALSE(KeyboardWatch().StopRequested()) << "typed before the start";
  keyboard.Type('y');
  bool stopped = false;  // the device is looked at only every so many polls
  for (int poll = 0; poll < 1000 && !stopped; ++poll) stopped = KeyboardWatch().StopRequested();
  EXPECT_TRUE(stopped) << "typed after the start";
}

}  // namespace
}  // namespace nt
