// The page of lucas-table: X(10r - 1) and X(10r) to X(10r + 101), where X is
// U(n; a, b) or V(n; a, b) modulo m. The page starts from two values (from the
// Lucas functions, or from the page before it) and runs the recurrence
// X(n+1) = a X(n) + b X(n-1) over the rest. Header-only, so that the
// benchmarks can time a page.
#pragma once

#include <array>

#include "modkit/modkit.h"

namespace nt::lucas_table {

using nt::Whole;

inline constexpr int kPageValues = 102;     // X(10r) to X(10r + 101)
inline constexpr Whole kNoValue = 1000001;  // X(-1) on the first page: no residue equals it

struct Page {
  Whole before = kNoValue;             // X(10r - 1)
  std::array<Whole, kPageValues> x{};  // x[i] = X(10r + i)
};

// The two start values X(0), X(1) of the table: 0 and 1 for U, 2 and a for V,
// each reduced modulo m (a is reduced already).
inline Whole StartValue0(bool v, Whole m) { return nt::ModReduce(v ? 2 : 0, m); }
inline Whole StartValue1(bool v, Whole a, Whole m) { return v ? a : nt::ModReduce(1, m); }

// The recurrence for the page from its first two values on. a, b < m < 10^6:
// each product is below 10^12, exact.
inline void RunRecurrence(Page& page, Whole a, Whole b, Whole m) {
  for (int i = 2; i < kPageValues; ++i) page.x[i] = (a * page.x[i - 1] + b * page.x[i - 2]) % m;
}

// The page of first row r from the start: X(-1) = 1000001, X(0) and X(1) on the
// first page; X(10r - 1) and X(10r) from the Lucas functions on any other.
inline void StartPage(Page& page, bool v, Whole r, Whole a, Whole b, Whole m) {
  if (r == 0) {
    page.before = kNoValue;
    page.x[0] = StartValue0(v, m);
    page.x[1] = StartValue1(v, a, m);
  } else {
    const Whole n = 10 * r;
    page.before = v ? nt::LucasV(n - 1, a, b, m) : nt::LucasU(n - 1, a, b, m);
    page.x[0] = v ? nt::LucasV(n, a, b, m) : nt::LucasU(n, a, b, m);
    page.x[1] = nt::ModReduce(a * page.x[0] + b * page.before, m);
  }
  RunRecurrence(page, a, b, m);
}

// The next page, ten rows on, continued from this one: its first values are
// this page's values at 99, 100 and 101.
inline void NextPage(Page& page, Whole a, Whole b, Whole m) {
  page.before = page.x[99];
  page.x[0] = page.x[100];
  page.x[1] = page.x[101];
  RunRecurrence(page, a, b, m);
}

}  // namespace nt::lucas_table
