// The computations behind a page of root-index-table, lucas-table and
// farey-table, and each program from its start to its first page:
//   the index and power arrays for p = 9973 (target 100 us);
//   a Lucas page after N 999900, and the next page after PgDn (target 20 us);
//   a Farey page of order 999999999 around 433494437/701408733, the centre
//   typed as a fraction and in decimal (target 20 us), beside the same page with
//   one extended Euclid for every neighbour;
//   start to first page of each program in script mode (target 5 ms), beside
//   factorial-table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "farey-table/farey.h"
#include "lucas-table/lucas_page.h"
#include "root-index-table/powers_and_indices.h"
#include "modkit/modkit.h"
#include "program_run.h"

namespace {

using nt::Whole;

// --- root-index-table -------------------------------------------------------

void BM_RootIndexArrays9973(benchmark::State& state) {
  static nt::root_index_table::Arrays arrays;
  const Whole p = 9973;
  const Whole g0 = nt::PrimRoot(p, 1, nt::NeverInterrupted());
  for (auto _ : state) {
    nt::root_index_table::FillArrays(arrays, p, g0);
    benchmark::DoNotOptimize(arrays);
  }
  if (arrays.index[static_cast<std::size_t>(g0)] != 1) state.SkipWithError("wrong arrays");
}
BENCHMARK(BM_RootIndexArrays9973)->Unit(benchmark::kMicrosecond);

// --- lucas-table --------------------------------------------------------------

void BM_LucasPageAfterJump(benchmark::State& state) {
  nt::lucas_table::Page page;
  for (auto _ : state) {
    nt::lucas_table::StartPage(page, false, 99990, 1, 1, 1000);  // Fibonacci modulo 1000 from n = 999900
    benchmark::DoNotOptimize(page);
  }
  // F(999900) = F(999900 mod 1500) = F(900) (mod 1000)
  if (page.x[0] != nt::LucasU(900, 1, 1, 1000)) state.SkipWithError("wrong page");
}
BENCHMARK(BM_LucasPageAfterJump)->Unit(benchmark::kMicrosecond);

void BM_LucasPageAfterJumpLargeModulus(benchmark::State& state) {
  nt::lucas_table::Page page;
  for (auto _ : state) {
    nt::lucas_table::StartPage(page, true, 99990, 999998, 999997, 999983);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_LucasPageAfterJumpLargeModulus)->Unit(benchmark::kMicrosecond);

void BM_LucasNextPage(benchmark::State& state) {
  nt::lucas_table::Page page;
  nt::lucas_table::StartPage(page, false, 99990, 1, 1, 1000);
  for (auto _ : state) {
    nt::lucas_table::NextPage(page, 1, 1, 1000);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_LucasNextPage)->Unit(benchmark::kMicrosecond);

// --- farey-table ----------------------------------------------------------------

constexpr nt::farey_table::Int kOrder = 999999999;

// The texts of the values too: a page is the fractions and what is written.
std::size_t ValueTexts(const nt::farey_table::Page& page) {
  std::size_t length = 0;
  for (int s = page.lo; s <= page.hi; ++s) length += nt::farey_table::ValueText(page.slot[s]).size();
  return length;
}

void BM_FareyPageFromFraction(benchmark::State& state) {
  nt::farey_table::Page page;
  for (auto _ : state) {
    page.slot[10] = nt::farey_table::Approximate(nt::farey_table::Centre::OfFraction(433494437, 701408733), kOrder);
    nt::farey_table::FillPage(page, 10, kOrder);
    benchmark::DoNotOptimize(ValueTexts(page));
  }
  if (page.hi - page.lo != 19) state.SkipWithError("wrong page");
}
BENCHMARK(BM_FareyPageFromFraction)->Unit(benchmark::kMicrosecond);

void BM_FareyPageFromDecimal(benchmark::State& state) {
  nt::farey_table::Page page;
  const std::string x = "0.6180339887498948482045868343656";
  for (auto _ : state) {
    const nt::farey_table::Centre centre = *nt::farey_table::Centre::OfDecimal(x);
    const nt::farey_table::Fraction z = nt::farey_table::Approximate(centre, kOrder);
    const int c = centre.AtMost(z.num, z.den) ? 11 : 10;
    page.slot[c] = z;
    nt::farey_table::FillPage(page, c, kOrder);
    benchmark::DoNotOptimize(ValueTexts(page));
  }
  if (page.slot[11] != nt::farey_table::Fraction{433494437, 701408733}) state.SkipWithError("wrong centre");
}
BENCHMARK(BM_FareyPageFromDecimal)->Unit(benchmark::kMicrosecond);

// The same page with an extended Euclid for every neighbour, as a reference.
void BM_FareyPageEuclidEach(benchmark::State& state) {
  nt::farey_table::Page page;
  for (auto _ : state) {
    page.slot[10] = nt::farey_table::Approximate(nt::farey_table::Centre::OfFraction(433494437, 701408733), kOrder);
    for (int s = 9; s >= 1; --s) page.slot[s] = nt::farey_table::Predecessor(page.slot[s + 1], kOrder);
    for (int s = 11; s <= 20; ++s) page.slot[s] = nt::farey_table::Successor(page.slot[s - 1], kOrder);
    page.lo = 1;
    page.hi = 20;
    benchmark::DoNotOptimize(ValueTexts(page));
  }
}
BENCHMARK(BM_FareyPageEuclidEach)->Unit(benchmark::kMicrosecond);

// --- start to first page ----------------------------------------------------------

void BM_StartRootIndexTable9973(benchmark::State& state) {
  NT_BENCH_RUN(state, "root-index-table", std::vector<std::string>{}, "9973\r");
}
BENCHMARK(BM_StartRootIndexTable9973)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartLucasTable(benchmark::State& state) {
  NT_BENCH_RUN(state, "lucas-table", std::vector<std::string>{}, "u1\r1\r1000\r");
}
BENCHMARK(BM_StartLucasTable)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StartFareyTable(benchmark::State& state) {
  NT_BENCH_RUN(state, "farey-table", std::vector<std::string>{}, "999999999\rr433494437\r701408733\r");
}
BENCHMARK(BM_StartFareyTable)->UseManualTime()->Unit(benchmark::kMillisecond);

// The model table, as a reference for what starting a program costs.
void BM_StartFactorialTable(benchmark::State& state) {
  NT_BENCH_RUN(state, "factorial-table", std::vector<std::string>{}, "999983\r");
}
BENCHMARK(BM_StartFactorialTable)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
