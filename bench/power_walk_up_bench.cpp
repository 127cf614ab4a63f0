// Whole script-mode runs, from start to exit, of power-walk-up with its longest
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

// 59 multiplications and 59 squarings, each with a pause.
void BM_PowerWalkUp(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-walk-up", (Args{"-999999999999999999", kHeavyK, "999999999999999989"}), "");
}

BENCHMARK(BM_PowerWalkUp)->UseManualTime()->Unit(benchmark::kMillisecond);
// For scale: a program that stops at once (a bad parameter), and power-mod's
// longest run.
BENCHMARK(BM_StartAndStop)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerMod)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
