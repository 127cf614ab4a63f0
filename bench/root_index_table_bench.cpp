// The computation behind a page of root-index-table, and the program from its
// start to its first page:
//   the index and power arrays for p = 9973 (target 100 us);
//   start to first page in script mode (target 5 ms), beside factorial-table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "modkit/modkit.h"
#include "program_run.h"
#include "root-index-table/powers_and_indices.h"
#include "run_references.h"

namespace {

using nt::Whole;
using nt::bench::BM_StartFactorialTable;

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

// --- start to first page ----------------------------------------------------------

void BM_StartRootIndexTable9973(benchmark::State& state) {
  NT_BENCH_RUN(state, "root-index-table", std::vector<std::string>{}, "9973\r");
}
BENCHMARK(BM_StartRootIndexTable9973)->UseManualTime()->Unit(benchmark::kMillisecond);

// The model table, as a reference for what starting a program costs.
BENCHMARK(BM_StartFactorialTable)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
