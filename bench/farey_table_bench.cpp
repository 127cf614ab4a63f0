// The computation behind a page of farey-table, and the program from its start
// to its first page:
//   a Farey page of order 999999999 around 433494437/701408733, the centre
//   typed as a fraction and in decimal (target 20 us), beside the same page with
//   one extended Euclid for every neighbour;
//   start to first page in script mode (target 5 ms), beside factorial-table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "farey-table/farey.h"
#include "program_run.h"
#include "run_references.h"

namespace {

using nt::bench::BM_StartFactorialTable;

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
    page.slot[10] =
        nt::farey_table::Approximate(nt::farey_table::Centre::OfFraction(433494437, 701408733), kOrder);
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
    page.slot[10] =
        nt::farey_table::Approximate(nt::farey_table::Centre::OfFraction(433494437, 701408733), kOrder);
    for (int s = 9; s >= 1; --s) page.slot[s] = nt::farey_table::Predecessor(page.slot[s + 1], kOrder);
    for (int s = 11; s <= 20; ++s) page.slot[s] = nt::farey_table::Successor(page.slot[s - 1], kOrder);
    page.lo = 1;
    page.hi = 20;
    benchmark::DoNotOptimize(ValueTexts(page));
  }
}
BENCHMARK(BM_FareyPageEuclidEach)->Unit(benchmark::kMicrosecond);

// --- start to first page ----------------------------------------------------------

void BM_StartFareyTable(benchmark::State& state) {
  NT_BENCH_RUN(state, "farey-table", std::vector<std::string>{}, "999999999\rr433494437\r701408733\r");
}
BENCHMARK(BM_StartFareyTable)->UseManualTime()->Unit(benchmark::kMillisecond);

// The model table, as a reference for what starting a program costs.
BENCHMARK(BM_StartFactorialTable)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
