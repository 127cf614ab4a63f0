// certify on the prime p = 999999999999999863 = 2q + 1, q = 499999999999999931
// prime: after q = 2 the trial division of R = q runs over the whole wheel up to
// the square root of q (about 7.07*10^8) before q is known to be prime, so
// nearly all of the time is that trial division. Side by side in one run with
//   the bare wheel: the same divisors of q, each tested with a 64-bit %, no key
//   polls (the reference);
//   Canonic on q by trial division alone (no budget for its proof and rho):
//   the library's factoring over the same divisors.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>

#include "certify/certify.h"
#include "console/console.h"
#include "console/halt.h"
#include "modkit/modkit.h"

namespace {

using nt::Whole;

constexpr Whole kSafePrime = 999999999999999863;
constexpr Whole kCofactor = 499999999999999931;  // (kSafePrime - 1) / 2

void BM_CertifySafePrime(benchmark::State& state) {
  bool proved = false;
  for (auto _ : state) {
    nt::ResetConsole();  // an empty screen and no keys: the factoring runs to its end
    std::optional<int> stop = nt::RunUntilStop([] { nt::certify::Certify(kSafePrime); });
    proved =
        !stop && nt::TheScreen().Text().find("Conclusion: 999999999999999863 is PRIME") != std::string::npos;
  }
  if (!proved) state.SkipWithError("no proof");
}

// The divisors certify tries on R = q: 2, 3, 5, then the wheel of 30 in groups
// of eight from 7 while the group's base is at most the square root of q.
void BM_BareWheelModulo(benchmark::State& state) {
  static constexpr int kWheel[8] = {6, 4, 2, 4, 2, 4, 6, 2};
  Whole largest = 0;
  for (auto _ : state) {
    Whole m = kCofactor;
    benchmark::DoNotOptimize(m);
    for (Whole d : {2, 3, 5})
      while (m % d == 0) m /= d;
    const Whole limit = static_cast<Whole>(nt::FloorSqrt(m));
    Whole d = 1;
    do {
      for (int step : kWheel) {
        d += step;
        while (m % d == 0) m /= d;
      }
    } while (d <= limit);
    largest = m;
    benchmark::DoNotOptimize(largest);
  }
  if (largest != kCofactor) state.SkipWithError("wrong factorisation");
}

void BM_CanonicCofactor(benchmark::State& state) {
  nt::Factorisation factors;
  for (auto _ : state) {
    factors = nt::Canonic(kCofactor, nt::NeverInterrupted(), 0);
    benchmark::DoNotOptimize(factors);
  }
  if (factors != nt::Factorisation{{kCofactor, 1}}) state.SkipWithError("wrong factorisation");
}

BENCHMARK(BM_CertifySafePrime)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BareWheelModulo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CanonicCofactor)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
