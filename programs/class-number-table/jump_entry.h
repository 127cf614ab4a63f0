// class-number-table's entry of the discriminant to jump to. Its prompt ends in
// the discriminant's minus sign ("... near d = -"), so the user types |d|.
// Header-only, so that the tests can include it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/entry.h"
#include "console/numtext.h"

namespace nt::class_number_table {

// As GetLongInt (a number or an integer expression), but a minus sign typed in
// front of it is dropped: the prompt shows it already, and "-500" reads 500 as
// "500" does, "-2^9" as "2^9".
inline std::int32_t GetMagnitude(int column, int row, std::string_view prompt, std::string_view hint,
                                 std::int32_t lo, std::int32_t hi) {
  std::int32_t value = 0;
  AskInPlace(column, row, prompt, hint, [&](std::string&) {
    const std::string typed = ReadWord();
    std::string_view word = typed;
    if (!word.empty() && word.front() == '-') word.remove_prefix(1);
    const std::optional<std::int32_t> x = ParseLongIntEntry(word);
    if (!x || *x < lo || *x > hi) return false;
    value = *x;
    return true;
  });
  return value;
}

}  // namespace nt::class_number_table
