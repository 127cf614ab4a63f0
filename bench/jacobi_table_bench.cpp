// jacobi-table's rows with Q near 10^18: the 500 rows of a print-out (5000
// symbols) as the program builds them, the same 5000 symbols alone, and beside
// them a plain reference: the binary Jacobi algorithm on unsigned 64-bit
// remainders, computing the same symbols.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "jacobi-table/symbol_rows.h"

namespace {

using nt::Whole;
using namespace nt::jacobi_table;

constexpr Whole kQ = 999999999999999989;
constexpr Whole kAnchor = 987654321098765400;  // P near 10^18 too

// The P of the 500 printed rows from the anchor.
std::vector<Whole> PrintedP() {
  std::vector<Whole> ps;
  Row row = FirstRow(kAnchor);
  for (int i = 0; i < kPrintRows; ++i, row = NextRow(row))
    for (int k = 0; k < 10; ++k) ps.push_back(RowEntry(row, k));
  return ps;
}

// (p/q) for odd q by the binary algorithm: halvings and remainders only.
int PlainJacobi(std::uint64_t p, std::uint64_t q) {
  int sign = 1;
  p %= q;
  while (p != 0) {
    while ((p & 1) == 0) {
      p >>= 1;
      if ((q & 7) == 3 || (q & 7) == 5) sign = -sign;
    }
    std::swap(p, q);
    if ((p & 3) == 3 && (q & 3) == 3) sign = -sign;
    p %= q;
  }
  return q == 1 ? sign : 0;
}

void BM_PrintRows(benchmark::State& state) {
  std::size_t length = 0;
  for (auto _ : state) {
    Row row = FirstRow(kAnchor);
    for (int i = 0; i < kPrintRows; ++i, row = NextRow(row)) {
      std::string line = RowLine(row, kQ);
      length += line.size();
      benchmark::DoNotOptimize(line);
    }
  }
  benchmark::DoNotOptimize(length);
}
BENCHMARK(BM_PrintRows)->Unit(benchmark::kMicrosecond);

void BM_Symbols5000(benchmark::State& state) {
  const std::vector<Whole> ps = PrintedP();
  int sum = 0;
  for (auto _ : state) {
    for (Whole p : ps) sum += nt::Jacobi(p, kQ);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_Symbols5000)->Unit(benchmark::kMicrosecond);

void BM_PlainBinaryJacobi5000(benchmark::State& state) {
  const std::vector<Whole> ps = PrintedP();
  for (Whole p : ps) {
    if (PlainJacobi(static_cast<std::uint64_t>(p), kQ) != nt::Jacobi(p, kQ)) {
      state.SkipWithError("the reference disagrees with Jacobi");
      return;
    }
  }
  int sum = 0;
  for (auto _ : state) {
    for (Whole p : ps) sum += PlainJacobi(static_cast<std::uint64_t>(p), kQ);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainBinaryJacobi5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
