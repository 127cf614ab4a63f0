// The rows of jacobi-table: ten consecutive values of P to a row, for a fixed odd
// Q. A page starts at the anchor A; rows below zero run downward within the row
// (10r, 10r - 1, ..., 10r - 9), so the value 0 heads two rows, the negative row 0
// and the positive row 0. Header-only, so that the benchmarks can time the rows.
#pragma once

#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/table.h"
#include "modkit/modkit.h"
#include "whole/whole.h"

namespace nt::jacobi_table {

using nt::Whole;

inline constexpr Whole kHighestQ = nt::kTenTo18 - 1;
inline constexpr Whole kLowestAnchor = -nt::kTenTo18;
inline constexpr Whole kHighestAnchor = 999999999999999800;  // the last page ends at P = 10^18 - 1
inline constexpr Whole kStartAnchor = -90;
inline constexpr Whole kPageStep = 200;
inline constexpr int kPageRows = 20;
inline constexpr int kPrintRows = 500;

// Row r holds 10r + k (positive) or 10r - k (negative), k = 0 .. 9.
struct Row {
  Whole r = 0;
  bool negative = false;
};

// The first row of the page that starts at the anchor: A/10 truncated toward zero,
// in the negative part when A < 0.
inline Row FirstRow(Whole anchor) { return {anchor / 10, anchor < 0}; }

// The row under it: the negative row 0 is followed by the positive row 0.
inline Row NextRow(Row row) {
  if (row.r == 0 && row.negative) return {0, false};
  return {row.r + 1, row.negative};
}

inline Whole RowEntry(Row row, int k) { return row.negative ? 10 * row.r - k : 10 * row.r + k; }

// PgUp: 200 values back; the page that reaches below zero has one row more (both
// rows 0), so it moves 199. Never below -10^18.
inline Whole PageUp(Whole anchor) {
  Whole a = anchor - kPageStep;
  if (anchor >= 0 && a < 0) a = anchor - (kPageStep - 1);
  return a < kLowestAnchor ? kLowestAnchor : a;
}

// PgDn: the mirror of PageUp, never past the last page.
inline Whole PageDown(Whole anchor) {
  Whole a = anchor + kPageStep;
  if (anchor < 0 && a >= 0) a = anchor + (kPageStep - 1);
  return a > kHighestAnchor ? kHighestAnchor : a;
}

// "JACOBI SYMBOL (P/Q)" after (62 - L) div 2 blanks, L the digits of Q.
inline std::string TitleLine(Whole q) {
  const std::string digits = nt::WholeText(q);
  const std::size_t blanks = (62 - digits.size()) / 2;
  return std::string(blanks, ' ') + "JACOBI SYMBOL (P/" + digits + ")";
}

// The column line: "P" centred over the labels by the digits of |A|, then the
// offsets 0 to 9 over the columns of symbols.
inline std::string HeadingLine(Whole anchor) {
  const int digits = nt::DigitCount(anchor);
  const int before = (36 - digits) / 2;
  return std::string(static_cast<std::size_t>(before), ' ') + "P" +
         std::string(static_cast<std::size_t>(19 - before), ' ') + "     0    1    2    3    4    5" +
         "    6    7    8    9";
}

// The label (21 columns: r right-aligned in 18, then 3 blanks; a lone minus sign
// for the negative row 0, blanks for the positive row 0) and the ten symbols, each
// right-aligned in 5 columns.
inline std::string RowLine(Row row, Whole q) {
  std::string line;
  line.reserve(72);
  if (row.r != 0) {
    line = nt::WholeText(row.r, 18) + "   ";
  } else if (row.negative) {
    line = "                 -   ";
  } else {
    line = std::string(21, ' ');
  }
  for (int k = 0; k < 10; ++k) {
    switch (nt::Jacobi(RowEntry(row, k), q)) {
      case 1: line += "    1"; break;
      case -1: line += "   -1"; break;
      default: line += "    0"; break;
    }
  }
  return line;
}

}  // namespace nt::jacobi_table
