// The largest inputs of the walkthroughs, shared by their benchmarks.
#pragma once

#include <string>

#include "whole/whole.h"

namespace nt::bench {

// The largest prime below 10^18.
constexpr Whole kLargestPrime = 999999999999999989;

// k <= 10^18 with the most binary ones: 59 of its 60 digits.
inline const std::string kHeavyK = "864691128455135231";

// Keys for a whole run of a walk in script mode: more than every pause needs.
inline const std::string kPauseKeys(200, 'x');

}  // namespace nt::bench
