/*
 * Measures the time since SetTimer by reading the time of day in hundredths since midnight, and
 * keeps the last reading as text. All three public functions share one function-local Timer, so
 * SetTimer must come first; otherwise ElapsedText writes a message and returns the earlier text.
 */
#include "timing/timing.h"

#include <cstdint>

#include "console/clock.h"
#include "console/console.h"

namespace nt {

namespace {

// 24 * 60 * 60 * 100, added at most once when the clock wrapped past midnight.
constexpr std::int32_t kHundredthsPerDay = 8640000;
constexpr std::size_t kTextLimit = 35;

struct Timer {
  bool set = false;
  std::int32_t start = 0;  // hundredths since midnight
  std::string taken;
};

Timer& State() {
  static Timer timer;
  return timer;
}

std::int32_t Now() {
  const TimeOfDay t = GetTime();
  // For example, 01:02:03.04 gives ((1*60+2)*60+3)*100+4 = 372304.
  return ((static_cast<std::int32_t>(t.hours) * 60 + t.minutes) * 60 + t.seconds) * 100 + t.hundredths;
}

}  // namespace

void SetTimer() {
  State().set = true;
  State().start = Now();
}

const std::string& ElapsedText() {
  Timer& timer = State();
  if (!timer.set) {
    WriteLn("Timer not set -- use \"SetTimer\".");
    return timer.taken;
  }
  std::int32_t d = Now() - timer.start;
  if (d < 0) d += kHundredthsPerDay;  // the run crossed midnight (once at most)
  const std::int32_t hundredths = d % 100;
  d /= 100;
  const std::int32_t seconds = d % 60;
  d /= 60;
  const std::int32_t minutes = d % 60;
  const std::int32_t hours = d / 60;
  std::string text = std::to_string(hours) + " Hour" + (hours == 1 ? "" : "s");
  text += ", " + std::to_string(minutes) + " Minute" + (minutes == 1 ? "" : "s");
  text += ", " + std::to_string(seconds) + ".";
  // Pads the hundredths to two digits, so 5 hundredths shows as "1.05", not "1.5".
  if (hundredths < 10) text += "0";
  text += std::to_string(hundredths) + " Seconds";
  // "23 Hours, 59 Minutes, 59.99 Seconds" is exactly 35 characters.
  timer.taken = text.substr(0, kTextLimit);
  return timer.taken;
}

const std::string& TimeTaken() { return State().taken; }

}  // namespace nt
