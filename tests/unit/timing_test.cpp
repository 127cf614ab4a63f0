// SetTimer, ElapsedText and TimeTaken over a clock the tests set.
#include "timing/timing.h"

#include <gtest/gtest.h>

#include "console/clock.h"
#include "support/session.h"

namespace nt {
namespace {

using testing::Session;

// The timer's state lasts for the whole program: this test must come first (it
// does when the executable runs all its tests, and ctest runs each alone).
TEST(Timing, ElapsedTextWithoutSetTimerWritesAMessage) {
  Session s;
  EXPECT_EQ(ElapsedText(), "");
  EXPECT_EQ(s.Transcript(), "Timer not set -- use \"SetTimer\".\n");
  EXPECT_EQ(TimeTaken(), "");
}

// A clock that reads the time of day from a variable.
struct FakeClock {
  TimeOfDay now;
  FakeClock() {
    SetClock([this] { return now; });
  }
  ~FakeClock() { SetClock(nullptr); }
  void Set(int h, int m, int s, int hundredths) { now = TimeOfDay{h, m, s, hundredths}; }
};

TEST(Timing, Texts) {
  struct Case {
    TimeOfDay start, end;
    const char* text;
  } cases[] = {
      {{10, 0, 0, 0}, {10, 0, 3, 5}, "0 Hours, 0 Minutes, 3.05 Seconds"},  // 305 hundredths
      {{10, 0, 0, 0}, {10, 1, 1, 0}, "0 Hours, 1 Minute, 1.00 Seconds"},   // 6,100
      {{10, 0, 0, 0}, {11, 0, 0, 0}, "1 Hour, 0 Minutes, 0.00 Seconds"},   // 360,000
      {{12, 34, 56, 78}, {12, 34, 56, 78}, "0 Hours, 0 Minutes, 0.00 Seconds"},
      {{5, 0, 0, 0}, {6, 1, 1, 0}, "1 Hour, 1 Minute, 1.00 Seconds"},
      {{0, 0, 0, 0}, {2, 2, 2, 10}, "2 Hours, 2 Minutes, 2.10 Seconds"},
      {{23, 59, 59, 90}, {0, 0, 0, 15}, "0 Hours, 0 Minutes, 0.25 Seconds"},    // across midnight
      {{0, 0, 0, 0}, {23, 59, 59, 99}, "23 Hours, 59 Minutes, 59.99 Seconds"},  // the longest, 35 characters
      {{0, 0, 0, 1}, {0, 0, 0, 0}, "23 Hours, 59 Minutes, 59.99 Seconds"},  // one hundredth short of a day
  };
  FakeClock clock;
  for (const Case& c : cases) {
    Session s;
    clock.now = c.start;
    SetTimer();
    clock.now = c.end;
    EXPECT_EQ(ElapsedText(), c.text);
    EXPECT_EQ(TimeTaken(), c.text) << "kept";
    EXPECT_EQ(s.Transcript(), "") << "nothing is written";
  }
}

TEST(Timing, TwoReadingsMeasureFromTheSameStart) {
  FakeClock clock;
  clock.Set(8, 0, 0, 0);
  SetTimer();
  clock.Set(8, 0, 1, 50);
  ElapsedText();
  EXPECT_EQ(TimeTaken(), "0 Hours, 0 Minutes, 1.50 Seconds");
  clock.Set(8, 2, 0, 0);
  ElapsedText();
  EXPECT_EQ(TimeTaken(), "0 Hours, 2 Minutes, 0.00 Seconds");
  // SetTimer again restarts the measurement.
  SetTimer();
  clock.Set(8, 2, 0, 7);
  ElapsedText();
  EXPECT_EQ(TimeTaken(), "0 Hours, 0 Minutes, 0.07 Seconds");
}

}  // namespace
}  // namespace nt
