// Mult against the plain 128-bit reference (__int128)a*b % m, for a modulus in
// each of its three ranges: dependent chains of calls, so latency is measured.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "modkit/modkit.h"

namespace {

constexpr int kChain = 1000;

// A modulus in each range, near its top, and a multiplier below it.
struct Range {
  nt::Whole m;
  nt::Whole b;
};
constexpr Range kRanges[] = {
    {999999937, 987654321},                    // m <= 10^9
    {999999999989, 876543210987},              // 10^9 < m <= 10^12
    {999999999999999989, 765432109876543210},  // 10^12 < m <= 10^18
};

void BM_Mult(benchmark::State& state) {
  const Range r = kRanges[state.range(0)];
  nt::Whole x = r.b - 12345;
  for (auto _ : state) {
    for (int i = 0; i < kChain; ++i) x = nt::Mult(x, r.b, r.m);
    benchmark::DoNotOptimize(x);
  }
  state.SetItemsProcessed(state.iterations() * kChain);
}

void BM_Reference(benchmark::State& state) {
  const Range r = kRanges[state.range(0)];
  nt::Whole x = r.b - 12345;
  for (auto _ : state) {
    for (int i = 0; i < kChain; ++i) x = static_cast<nt::Whole>((__int128)x * r.b % r.m);
    benchmark::DoNotOptimize(x);
  }
  state.SetItemsProcessed(state.iterations() * kChain);
}

// Interleaved so that both see the same machine state.
BENCHMARK(BM_Mult)->Arg(0);
BENCHMARK(BM_Reference)->Arg(0);
BENCHMARK(BM_Mult)->Arg(1);
BENCHMARK(BM_Reference)->Arg(1);
BENCHMARK(BM_Mult)->Arg(2);
BENCHMARK(BM_Reference)->Arg(2);

}  // namespace

BENCHMARK_MAIN();
