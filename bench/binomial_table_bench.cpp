// binomial-table's computation near the bottom of the triangle: one press of Down
// or Up moves the stored row 20 rows, and every redraw builds the 20 x 18 window
// from it. The target for a 20-row move at N near 10^4 is 0.2 ms. Beside the
// table's own moves (half a row, eight entries at a time), the same moves done
// the plain way for scale: the whole row, one entry at a time, the new entry
// reduced by a conditional subtraction or addition.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "binomial-table/triangle.h"

namespace {

using nt::binomial_table::StoredRow;

constexpr int kModulus = 997;
constexpr int kFrom = nt::binomial_table::kLastFirstRow - nt::binomial_table::kMove;  // N = 9960

// The stored row at N = 9960, made once.
const StoredRow& RowNearBottom() {
  static const StoredRow row = [] {
    StoredRow r;
    r.Top(kModulus);
    while (r.n < kFrom) r.Down();
    return r;
  }();
  return row;
}

// Down: N = 9960 -> 9980, each iteration from a fresh copy of the row (the copy
// of 20 kB costs well under a microsecond).
void BM_Down20(benchmark::State& state) {
  StoredRow row;
  for (auto _ : state) {
    row = RowNearBottom();
    for (int i = 0; i < nt::binomial_table::kMove; ++i) row.Down();
    benchmark::DoNotOptimize(row.r.data());
  }
  if (row.n != nt::binomial_table::kLastFirstRow) state.SkipWithError("wrong row");
}

// Up: N = 9980 -> 9960, checked against the row it came from.
void BM_Up20(benchmark::State& state) {
  StoredRow bottom = RowNearBottom();
  for (int i = 0; i < nt::binomial_table::kMove; ++i) bottom.Down();
  StoredRow row;
  for (auto _ : state) {
    row = bottom;
    for (int i = 0; i < nt::binomial_table::kMove; ++i) row.Up();
    benchmark::DoNotOptimize(row.r.data());
  }
  for (int k = 0; k <= kFrom; ++k)
    if (row.At(k) != RowNearBottom().At(k)) {
      state.SkipWithError("Up does not undo Down");
      break;
    }
}

// The plain moves on the whole row.
struct WholeRow {
  int m = kModulus;
  int n = 0;
  std::array<std::int16_t, nt::binomial_table::kLastRow + 1> r{};

  void Down() {
    int prev = r[0];
    for (int k = 1; k <= n; ++k) {
      int t = prev + r[k];
      if (t >= m) t -= m;
      prev = r[k];
      r[k] = static_cast<std::int16_t>(t);
    }
    ++n;
    r[n] = static_cast<std::int16_t>(1 % m);
  }
  void Up() {
    --n;
    for (int k = 1; k <= n; ++k) {
      int t = r[k] - r[k - 1];
      if (t < 0) t += m;
      r[k] = static_cast<std::int16_t>(t);
    }
  }
};

const WholeRow& WholeRowNearBottom() {
  static const WholeRow row = [] {
    WholeRow r;
    for (int k = 0; k <= kFrom; ++k) r.r[k] = static_cast<std::int16_t>(RowNearBottom().At(k));
    r.n = kFrom;
    return r;
  }();
  return row;
}

void BM_Down20WholeRow(benchmark::State& state) {
  WholeRow row;
  for (auto _ : state) {
    row = WholeRowNearBottom();
    for (int i = 0; i < nt::binomial_table::kMove; ++i) row.Down();
    benchmark::DoNotOptimize(row.r.data());
  }
}

void BM_Up20WholeRow(benchmark::State& state) {
  WholeRow bottom = WholeRowNearBottom();
  for (int i = 0; i < nt::binomial_table::kMove; ++i) bottom.Down();
  WholeRow row;
  for (auto _ : state) {
    row = bottom;
    for (int i = 0; i < nt::binomial_table::kMove; ++i) row.Up();
    benchmark::DoNotOptimize(row.r.data());
  }
}

// The window of one redraw at the bottom of the triangle.
void BM_Window(benchmark::State& state) {
  const StoredRow& row = RowNearBottom();
  for (auto _ : state) {
    nt::binomial_table::Window w = nt::binomial_table::MakeWindow(row, 4980);
    benchmark::DoNotOptimize(w);
  }
}

// Interleaved, so that each move and its plain form see the same machine state.
BENCHMARK(BM_Down20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Down20WholeRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Up20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Up20WholeRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Window)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
