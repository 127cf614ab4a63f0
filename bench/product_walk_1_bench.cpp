// Whole script-mode runs, from start to exit, of product-walk-1 with its longest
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

// d = 9 and the largest modulus, 333333333333333333: g = 3, and a = m - 1 needs
// 38 rounds of the loop, each with five pauses.
void BM_ProductWalk1(benchmark::State& state) {
  NT_BENCH_RUN(state, "product-walk-1", Args{},
               " 9\r333333333333333332\r-999999999999999998\r333333333333333333\r");
}

BENCHMARK(BM_ProductWalk1)->UseManualTime()->Unit(benchmark::kMillisecond);
// For scale: a program that stops at once (a bad parameter), and power-mod's
// longest run.
BENCHMARK(BM_StartAndStop)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerMod)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
