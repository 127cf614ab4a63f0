// Elapsed-time measurement: SetTimer before the work, ElapsedText after it, then
// TimeTaken() holds the time in words ("0 Hours, 1 Minute, 1.00 Seconds").
#pragma once

#include <string>

namespace nt {

// Records the time of day as the start of the measurement (again: restarts it).
void SetTimer();

// Sets TimeTaken to the time since the last SetTimer, to the hundredth of a
// second. Without an earlier SetTimer it writes a message instead and leaves
// TimeTaken as it was.
void ElapsedText();

// The text ElapsedText left, at most 35 characters; empty until then.
const std::string& TimeTaken();

}  // namespace nt
