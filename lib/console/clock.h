// The time of day, in hundredths of a second, from the local clock.
#pragma once

#include <functional>

namespace nt {

struct TimeOfDay {
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  int hundredths = 0;
};

TimeOfDay GetTime();

// Tests put a clock of their own in place of the local one (an empty function
// restores it).
void SetClock(std::function<TimeOfDay()> clock);

}  // namespace nt
