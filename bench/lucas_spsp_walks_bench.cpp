// lucas-doubling and spsp-walk on their largest inputs, side by side in one run:
//   whole runs from start to exit in script mode (all pauses answered), against
//   the shortest whole run of the suite (power-mod 3 0 7: start, one line, exit);
//   the walks' own computation alone, against the library's LucasU, LucasV and
//   SPSP on the same numbers.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lucas-doubling/doubling.h"
#include "spsp-walk/strong_test.h"
#include "modkit/modkit.h"
#include "program_run.h"

namespace {

using nt::Whole;

// Passed to the Lucas walks as the index n, and to the program as decimal text like the other
// three numbers.
constexpr Whole kN = 1000000000000000000;   // 10^18: 60 binary digits
constexpr Whole kM = 999999999999999989;    // the largest prime below 10^18
constexpr Whole kA = -987654321987654321;
constexpr Whole kB = 876543210876543210;
constexpr Whole kLongest = 576460752303423489;   // 2^59 + 1: 58 squarings
constexpr Whole kCarmichael = 999211956328352449;  // the bonus divisor after 4 squarings

// Each key answers one pause of a script-mode run; the Lucas runs put u or v before these keys.
const std::string kKeys(200, 'x');  // more than every pause needs

// The shortest whole run of the suite: what starting and ending a program costs, as a floor for
// the runs below.
void BM_RunReference(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-mod", (std::vector<std::string>{"3", "0", "7"}), "");
}

void BM_RunLucasU(benchmark::State& state) {
  NT_BENCH_RUN(state, "lucas-doubling",
               (std::vector<std::string>{std::to_string(kN), std::to_string(kA), std::to_string(kB), std::to_string(kM)}),
               "u" + kKeys);
}

void BM_RunLucasV(benchmark::State& state) {
  NT_BENCH_RUN(state, "lucas-doubling",
               (std::vector<std::string>{std::to_string(kN), std::to_string(kA), std::to_string(kB), std::to_string(kM)}),
               "v" + kKeys);
}

void BM_RunSpspLongest(benchmark::State& state) {
  NT_BENCH_RUN(state, "spsp-walk", (std::vector<std::string>{std::to_string(kLongest)}), kKeys);
}

void BM_RunSpspCarmichael(benchmark::State& state) {
  NT_BENCH_RUN(state, "spsp-walk", (std::vector<std::string>{std::to_string(kCarmichael)}),
               kKeys);
}

// With manual time, each iteration counts the wall-clock seconds that NT_BENCH_RUN takes from
// RunProgramSeconds, not the loop's own clock. Iterations are fixed at 20 because every one spawns
// a whole process.
BENCHMARK(BM_RunReference)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunLucasU)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunLucasV)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunSpspLongest)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunSpspCarmichael)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The computation alone.
void BM_WalkU(benchmark::State& state) {
  Whole n = kN;
  for (auto _ : state) {
    // Passing n through DoNotOptimize on every pass stops the compiler from treating it as the
    // constant kN and hoisting the call out of the timed loop.
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(nt::lucas_doubling::WalkU(n, kA, kB, kM));
  }
  // The check runs once after the timed loop, so its two calls stay out of the figure; a mismatch
  // marks the whole result as an error.
  if (nt::lucas_doubling::WalkU(kN, kA, kB, kM) != nt::LucasU(kN, kA, kB, kM)) state.SkipWithError("U differs from LucasU");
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
  if (nt::lucas_doubling::WalkV(kN, kA, kB, kM) != nt::LucasV(kN, kA, kB, kM)) state.SkipWithError("V differs from LucasV");
}

void BM_LibraryLucasV(benchmark::State& state) {
  Whole n = kN;
  for (auto _ : state) {
    benchmark::DoNotOptimize(n);
    benchmark::DoNotOptimize(nt::LucasV(n, kA, kB, kM));
  }
}

void BM_StrongWalk(benchmark::State& state) {
  // The modulus comes from the Arg list at registration, so one body serves all three numbers; the
  // base stays 2 throughout.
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

BENCHMARK(BM_WalkU)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryLucasU)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkV)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibraryLucasV)->Unit(benchmark::kMicrosecond);
// Both strong-test benchmarks get the same three moduli in the same order, so their rows line up
// for comparison: the longest squaring chain, the bonus-divisor case and the prime below 10^18.
BENCHMARK(BM_StrongWalk)->Arg(kLongest)->Arg(kCarmichael)->Arg(kM)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibrarySPSP)->Arg(kLongest)->Arg(kCarmichael)->Arg(kM)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
