// Elapsed-time measurement: SetTimer before the work, ElapsedText after it, which
// returns the time in words ("0 Hours, 1 Minute, 1.00 Seconds"); TimeTaken()
// holds it until the next reading.
#pragma once

#include <string>

namespace nt {

// Records the time of day as the start of the measurement (again: restarts it).
void SetTimer();

// Sets TimeTaken to the time since the last SetTimer, to the hundredth of a
// second, and returns it. Without an earlier SetTimer it writes a message
// instead and leaves TimeTaken as it was (and returns that).
const std::string& ElapsedText();

// The text ElapsedText left, at most 35 characters; empty until then.
const std::string& TimeTaken();

}  // namespace nt
