// spsp-walk on its largest inputs, side by side in one run:
//   whole runs from start to exit in script mode (all pauses answered), against
//   the shortest whole run of the suite (power-mod 3 0 7: start, one line, exit);
//   the walk's own computation alone, against the library's SPSP on the same
//   numbers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "modkit/modkit.h"
#include "program_run.h"
#include "run_references.h"
#include "spsp-walk/strong_test.h"
#include "walk_inputs.h"

namespace {

using nt::Whole;
using nt::bench::BM_RunReference;
using nt::bench::kPauseKeys;

constexpr Whole kM = nt::bench::kLargestPrime;
constexpr Whole kLongest = 576460752303423489;     // 2^59 + 1: 58 squarings
constexpr Whole kCarmichael = 999211956328352449;  // the bonus divisor after 4 squarings

void BM_RunSpspLongest(benchmark::State& state) {
  NT_BENCH_RUN(state, "spsp-walk", (std::vector<std::string>{std::to_string(kLongest)}), kPauseKeys);
}

void BM_RunSpspCarmichael(benchmark::State& state) {
  NT_BENCH_RUN(state, "spsp-walk", (std::vector<std::string>{std::to_string(kCarmichael)}), kPauseKeys);
}

BENCHMARK(BM_RunReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunSpspLongest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunSpspCarmichael)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The computation alone.
void BM_StrongWalk(benchmark::State& state) {
  const Whole m = state.range(0);
  Whole a = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(nt::spsp_walk::StrongTest(a, m));
  }
}

void BM_LibrarySPSP(benchmark::State& state) {
  const Whole m = state.range(0);
  Whole a = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(nt::SPSP(a, m));
  }
}

BENCHMARK(BM_StrongWalk)->Arg(kLongest)->Arg(kCarmichael)->Arg(kM)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibrarySPSP)->Arg(kLongest)->Arg(kCarmichael)->Arg(kM)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
