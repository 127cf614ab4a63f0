/*
 * Gives the local time of day, unless a test has set its own clock. That clock then answers every
 * call.
 */
#include "console/clock.h"

#include <sys/time.h>

#include <ctime>

namespace nt {

namespace {

std::function<TimeOfDay()>& Override() {
  static std::function<TimeOfDay()> clock;
  return clock;
}

}  // namespace

TimeOfDay GetTime() {
  if (Override()) return Override()();
  timeval now;
  gettimeofday(&now, nullptr);
  std::tm local;
  time_t seconds = now.tv_sec;
  localtime_r(&seconds, &local);
  // Microseconds become hundredths by truncation: 345678 / 10000 gives 34.
  return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(now.tv_usec / 10000)};
}

void SetClock(std::function<TimeOfDay()> clock) { Override() = std::move(clock); }

}  // namespace nt
