// lucas-doubling on its largest inputs, side by side in one run:
//   whole runs from start to exit in script mode (all pauses answered), against
//   the shortest whole run of the suite (power-mod 3 0 7: start, one line, exit);
//   the walk's own computation alone, against the library's LucasU and LucasV on
//   the same numbers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lucas-doubling/doubling.h"
#include "modkit/modkit.h"
#include "program_run.h"
#include "run_references.h"
#include "walk_inputs.h"

namespace {

using nt::Whole;
using nt::bench::BM_RunReference;
using nt::bench::kPauseKeys;

constexpr Whole kN = 1000000000000000000;  // 10^18: 60 binary digits
constexpr Whole kM = nt::bench::kLargestPrime;
constexpr Whole kA = -987654321987654321;
constexpr Whole kB = 876543210876543210;

void BM_RunLucasU(benchmark::State& state) {
  NT_BENCH_RUN(state, "lucas-doubling",
               (std::vector<std::string>{std::to_string(kN), std::to_string(kA), std::to_string(kB),
                                         std::to_string(kM)}),
               "u" + kPauseKeys);
}

void BM_RunLucasV(benchmark::State& state) {
  NT_BENCH_RUN(state, "lucas-doubling",
               (std::vector<std::string>{std::to_string(kN), std::to_string(kA), std::to_string(kB),
                                         std::to_string(kM)}),
               "v" + kPauseKeys);
}

BENCHMARK(BM_RunReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunLucasU)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunLucasV)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The computation alone.
void BM_WalkU(benchmark::State& state) {
  Whole n = kN;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(nt::lucas_doubling::WalkU(n, kA, kB, kM));
  }
  if (nt::lucas_doubling::WalkU(kN, kA, kB, kM) != nt::LucasU(kN, kA, kB, kM))
    state.SkipWithError("U differs from LucasU");
}

void BM_LibraryLucasU(benchmark::State& state) {
  Whole n = kN;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(nt::LucasU(n, kA, kB, kM));
  }
}

void BM_WalkV(benchmark::State& state) {
  Whole n = kN;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(nt::lucas_doubling::WalkV(n, kA, kB, kM));
  }
  if (nt::lucas_doubling::WalkV(kN, kA, kB, kM) != nt::LucasV(kN, kA, kB, kM))
    state.SkipWithError("V differs from LucasV");
}

void BM_LibraryLucasV(benchmark::State& state) {
  Whole n = kN;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(nt::LucasV(n, kA, kB, kM));
  }
}

BENCHMARK(BM_WalkU)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryLucasU)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkV)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryLucasV)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
