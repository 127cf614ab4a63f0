// Whole script-mode runs, from start to exit, of product-walk-3 with its longest
// inputs (target: at most 20 ms). Beside it, for scale: a run that stops at once
// on a bad parameter (the cost of starting a program) and power-mod's longest run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "run_references.h"

namespace {

using Args = std::vector<std::string>;
using nt::bench::BM_PowerMod;
using nt::bench::BM_StartAndStop;

// The large range, the longest treatment.
void BM_ProductWalk3(benchmark::State& state) {
  NT_BENCH_RUN(state, "product-walk-3", Args{},
               " -987654321987654321\r876543219876543219\r999999999999999989\r");
}

BENCHMARK(BM_ProductWalk3)->UseManualTime()->Unit(benchmark::kMillisecond);
// For scale: a program that stops at once (a bad parameter), and power-mod's
// longest run.
BENCHMARK(BM_StartAndStop)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerMod)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
