// The two entries of jacobi-table: Q, odd, and the P to jump to. Both take a
// negative non-integral entry within the bounds, rounded to the nearest integer
// (ties to even); only a positive fraction is refused. Header-only, so that the
// tests can include it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "console/entry.h"
#include "whole/whole.h"

namespace nt::jacobi_table {

// As GetNumber, but refuses even values too.
inline Whole GetOddNumber(int column, int row, std::string_view prompt, std::string_view hint, Whole lo,
                          Whole hi) {
  Whole value = 0;
  AskInPlace(column, row, prompt, hint, [&](std::string&) {
    const std::optional<TypedNumber> x = ReadNumber();
    if (!x) return false;
    // x/2 is integral only for an even integer x.
    const bool half_integral = x->IsIntegral() && (x->magnitude & 1) == 0;
    if (x->HasPositiveFraction() || !x->Within(lo, hi) || half_integral) return false;
    value = x->Rounded();
    return true;
  });
  return value;
}

// As GetNumber, but only a positive fraction is refused.
inline Whole GetRoundedNumber(int column, int row, std::string_view prompt, std::string_view hint, Whole lo,
                              Whole hi) {
  Whole value = 0;
  AskInPlace(column, row, prompt, hint, [&](std::string&) {
    const std::optional<TypedNumber> x = ReadNumber();
    if (!x || x->HasPositiveFraction() || !x->Within(lo, hi)) return false;
    value = x->Rounded();
    return true;
  });
  return value;
}

}  // namespace nt::jacobi_table
