// Whole script-mode runs, from start to exit, of power-walk-down with its longest
// inputs (target: at most 20 ms). Beside it, for scale: a run that stops at once
// on a bad parameter (the cost of starting a program) and power-mod's longest run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "run_references.h"
#include "walk_inputs.h"

namespace {

using Args = std::vector<std::string>;
using nt::bench::BM_PowerMod;
using nt::bench::BM_StartAndStop;
using nt::bench::kHeavyK;

// The same count of products as power-walk-up's longest run, each by the
// program's own multiplication with g = 3 (the largest modulus it takes), about
// 37 rounds a product.
void BM_PowerWalkDown(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-walk-down", (Args{"-999999999999999999", kHeavyK, "399999999999999999"}), "");
}

BENCHMARK(BM_PowerWalkDown)->UseManualTime()->Unit(benchmark::kMillisecond);
// For scale: a program that stops at once (a bad parameter), and power-mod's
// longest run.
BENCHMARK(BM_StartAndStop)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerMod)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
