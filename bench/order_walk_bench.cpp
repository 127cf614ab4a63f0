// order-walk on a = 2, m = 999999999999999863 (a prime; m - 1 = 2 * 499999999999999931
// with the cofactor prime): phi(m) factors m, and the walk then factors
// c = m - 1. Canonic proves both large cofactors prime at once; trial division
// alone would take the wheel up to 10^9 for m and up to about 7.1 * 10^8 for
// c. Side by side in one run:
//   the whole run of the program, from start to exit (pauses answered by the
//   end of the input);
//   the library's Canonic on the same two numbers;
//   Canonic by trial division alone (no budget for the proof and rho), and a
//   bare wheel over the same divisors that tests each with a 64-bit '%' and
//   polls no keys.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "modkit/modkit.h"
#include "program_run.h"

namespace {

using nt::Whole;

constexpr Whole kModulus = 999999999999999863;
constexpr Whole kMultiple = kModulus - 1;  // phi(m), the c the walk factors

// The whole run of the program, timed by the wall clock.
void BM_OrderWalkRun(benchmark::State& state) {
  NT_BENCH_RUN(state, "order-walk", (std::vector<std::string>{"2", std::to_string(kModulus)}), "");
}
BENCHMARK(BM_OrderWalkRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The same run timed by the processor time it took, which a busy machine
// disturbs less than the wall clock: compare it with the CPU column below.
void BM_OrderWalkRunCpu(benchmark::State& state) {
  NT_BENCH_RUN_CPU(state, "order-walk", (std::vector<std::string>{"2", std::to_string(kModulus)}), "");
}
BENCHMARK(BM_OrderWalkRunCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Canonic on m and c with the budget given as the argument.
void CanonicSameNumbers(benchmark::State& state, std::int64_t budget) {
  nt::Factorisation factors;
  for (auto _ : state) {
    for (Whole n : {kModulus, kMultiple}) {
      factors = nt::Canonic(n, nt::NeverInterrupted(), budget);
      benchmark::DoNotOptimize(factors);
    }
  }
  if (factors.size() != 2 || factors[1].prime != kMultiple / 2) state.SkipWithError("wrong factorisation");
}

void BM_CanonicSameNumbers(benchmark::State& state) { CanonicSameNumbers(state, nt::kFactorBudget); }
BENCHMARK(BM_CanonicSameNumbers)->Unit(benchmark::kMicrosecond);

void BM_CanonicTrialDivisionSameNumbers(benchmark::State& state) { CanonicSameNumbers(state, 0); }
BENCHMARK(BM_CanonicTrialDivisionSameNumbers)->Unit(benchmark::kMillisecond)->Iterations(3);

// Trial division of n by 2, 3, 5 and the wheel of 30 while the cofactor
// exceeds d², dividing out what divides; returns the last cofactor.
Whole BareWheel(Whole n) {
  static constexpr int kWheel[8] = {6, 4, 2, 4, 2, 4, 6, 2};
  Whole m = n;
  benchmark::DoNotOptimize(m);
  for (Whole d : {2, 3, 5})
    while (m % d == 0) m /= d;
  Whole d = 1;
  while (m > d * d) {
    for (int step : kWheel) {
      d += step;
      while (m % d == 0) m /= d;
    }
  }
  return m;
}

void BM_BareWheelSameNumbers(benchmark::State& state) {
  volatile Whole largest = 0;  // the last cofactor, kept for the check below
  for (auto _ : state) {
    largest = BareWheel(kModulus);
    largest = BareWheel(kMultiple);
  }
  if (largest != kMultiple / 2) state.SkipWithError("wrong factorisation");
}
BENCHMARK(BM_BareWheelSameNumbers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
