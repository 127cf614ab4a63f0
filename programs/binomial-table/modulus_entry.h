// binomial-table's entry of the modulus m: a 16-bit integer read with the
// integer reader. Header-only, so that the tests can include it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/entry.h"

namespace nt::binomial_table {

// Entry with the integer reader, bounds compared as 16-bit integers. A typed
// value outside the 16-bit range is refused like one outside the bounds.
inline std::int16_t GetInteger(int column, int row, std::string_view prompt, std::string_view hint,
                               std::int16_t lo, std::int16_t hi) {
  std::int16_t value = 0;
  AskInPlace(column, row, prompt, hint, [&](std::string&) {
    const std::optional<std::int32_t> x = ReadLongInt();
    if (!x || *x < -32768 || *x > 32767 || *x < lo || *x > hi) return false;
    value = static_cast<std::int16_t>(*x);
    return true;
  });
  return value;
}

}  // namespace nt::binomial_table
