// The number-theory library against plain references, side by side in one run:
//   Canonic over the whole wheel (with its key polls; by trial division alone,
//   no budget for the proof and rho) against a bare wheel loop that tests
//   every divisor with 64-bit % and polls nothing;
//   PowerMod against square-and-multiply on (unsigned __int128)a*b % m;
// and figures for SPSP, NextPrime, SqrtModP and LucasU.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "modkit/modkit.h"

namespace {

using nt::Whole;

// A prime near 4*10^17 (the cofactor of 800000000000000747 - 1): trial division
// runs over the whole wheel up to its square root, about 6.3*10^8.
constexpr Whole kWheelPrime = 400000000000000373;

void BM_CanonicWholeWheel(benchmark::State& state) {
  nt::Factorisation factors;
  for (auto _ : state) {
    factors = nt::Canonic(kWheelPrime, nt::NeverInterrupted(), 0);
    benchmark::DoNotOptimize(factors);
  }
  if (factors != nt::Factorisation{{kWheelPrime, 1}}) state.SkipWithError("wrong factorisation");
}

// The same search as a bare loop: 2, 3, 5, then the wheel of 30 with a 64-bit
// remainder for every divisor, dividing out what divides.
void BM_BareWheelModulo(benchmark::State& state) {
  static constexpr int kWheel[8] = {6, 4, 2, 4, 2, 4, 6, 2};
  Whole largest = 0;
  for (auto _ : state) {
    Whole m = kWheelPrime;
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
    largest = m;
    benchmark::DoNotOptimize(largest);
  }
  if (largest != kWheelPrime) state.SkipWithError("wrong factorisation");
}

BENCHMARK(BM_CanonicWholeWheel)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_BareWheelModulo)->Unit(benchmark::kMillisecond)->Iterations(2);

// A 60-bit exponent and a modulus near 10^18.
constexpr Whole kModulus = 999999999999999989;
constexpr Whole kExponent = 1152921504606846975 - 123456789;  // just below 2^60
constexpr Whole kBase = 123456789012345678;

void BM_PowerMod(benchmark::State& state) {
  Whole a = kBase;
  for (auto _ : state) {
    a = nt::PowerMod(a, kExponent, kModulus);
    benchmark::DoNotOptimize(a);
  }
}

std::uint64_t PlainPowerMod(std::uint64_t a, std::uint64_t k, std::uint64_t m) {
  std::uint64_t c = 1;
  while (k > 0) {
    if (k & 1) c = static_cast<std::uint64_t>((unsigned __int128)a * c % m);
    a = static_cast<std::uint64_t>((unsigned __int128)a * a % m);
    k >>= 1;
  }
  return c;
}

void BM_PlainPowerMod(benchmark::State& state) {
  std::uint64_t a = kBase;
  for (auto _ : state) {
    a = PlainPowerMod(a, kExponent, kModulus);
    benchmark::DoNotOptimize(a);
  }
}

BENCHMARK(BM_PowerMod);
BENCHMARK(BM_PlainPowerMod);

// SPSP of a prime near 10^18 (a full test: one power and its squarings).
void BM_SPSP(benchmark::State& state) {
  Whole base = 2;
  for (auto _ : state) {
    bool probable = nt::SPSP(base, kModulus);
    benchmark::DoNotOptimize(probable);
  }
}
BENCHMARK(BM_SPSP);

void BM_NextPrime(benchmark::State& state) {
  for (auto _ : state) {
    std::int32_t p = nt::NextPrime(1000000000);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_NextPrime)->Unit(benchmark::kMicrosecond);

// Square roots modulo primes near 10^18: p - 1 = 4q (no reduction loop) and
// p - 1 = 2^18 q (the longest reduction loops).
void BM_SqrtModP(benchmark::State& state) {
  const Whole p = state.range(0);
  const Whole a = nt::Mult(987654321987654321, 987654321987654321, p);
  for (auto _ : state) {
    Whole r = nt::SqrtModP(a, p);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_SqrtModP)->Arg(999999999999999989)->Arg(999999999924502529)->Unit(benchmark::kMicrosecond);

void BM_LucasU(benchmark::State& state) {
  for (auto _ : state) {
    Whole u = nt::LucasU(nt::kTenTo18, 3, -7, kModulus);
    benchmark::DoNotOptimize(u);
  }
}
BENCHMARK(BM_LucasU)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
