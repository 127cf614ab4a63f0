// Whole script-mode runs, from start to exit, of the multiplication and powering
// walkthroughs with their longest inputs (target: at most 20 ms each). Beside
// them, for scale: a run that stops at once on a bad parameter (the cost of
// starting a program) and power-mod's longest run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace {

using Args = std::vector<std::string>;

// k <= 10^18 with the most binary ones: 59 of its 60 digits.
const std::string kHeavyK = "864691128455135231";

// d = 9 and the largest modulus, 333333333333333333: g = 3, and a = m - 1 needs
// 38 rounds of the loop, each with five pauses.
void BM_ProductWalk1(benchmark::State& state) {
  NT_BENCH_RUN(state, "product-walk-1", Args{},
               " 9\r333333333333333332\r-999999999999999998\r333333333333333333\r");
}

// d = 9 and m = 10^18: the base-B branch with digits on every line.
void BM_ProductWalk2(benchmark::State& state) {
  NT_BENCH_RUN(state, "product-walk-2", Args{},
               " 9\r-987654321987654321\r876543219876543219\r1000000000000000000\r");
}

// The large range, the longest treatment.
void BM_ProductWalk3(benchmark::State& state) {
  NT_BENCH_RUN(state, "product-walk-3", Args{},
               " -987654321987654321\r876543219876543219\r999999999999999989\r");
}

// 59 multiplications and 59 squarings, each with a pause.
void BM_PowerWalkUp(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-walk-up", (Args{"-999999999999999999", kHeavyK, "999999999999999989"}), "");
}

// The same count of products, each by the program's own multiplication with g = 3
// (the largest modulus it takes), about 37 rounds a product.
void BM_PowerWalkDown(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-walk-down", (Args{"-999999999999999999", kHeavyK, "399999999999999999"}), "");
}

// For scale: a program that stops at once (a bad parameter), and power-mod's
// longest run.
void BM_StartAndStop(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-walk-up", (Args{"3", "5", "0"}), "");
}

void BM_PowerMod(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-mod", (Args{"-999999999999999999", kHeavyK, "999999999999999989"}), "");
}

BENCHMARK(BM_ProductWalk1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductWalk2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProductWalk3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerWalkUp)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerWalkDown)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartAndStop)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerMod)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
