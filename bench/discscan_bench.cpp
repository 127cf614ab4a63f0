// discscan's listing for the valid discriminants nearest -10^9 and 10^9 (both
// are valid: 0 mod 4, and 10^9 is not a square): ListForms, from the square roots
// of d modulo the prime powers of a, against ListFormsByTrial, the direct loop
// that tests 4a | b² - d with a hardware '%' for every b (about 1.3·10^8 tests at
// -10^9), side by side. Both record the same forms with their contents.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "discscan/forms.h"

namespace {

constexpr std::int32_t kDiscriminants[] = {-1000000000, 1000000000};

void BM_ListForms(benchmark::State& state) {
  const std::int32_t d = kDiscriminants[state.range(0)];
  for (auto _ : state) {
    nt::discscan::FormList list = nt::discscan::ListForms(d);
    benchmark::DoNotOptimize(list.forms.data());
  }
  state.SetLabel("d = " + std::to_string(d));
}

void BM_ListFormsByTrial(benchmark::State& state) {
  const std::int32_t d = kDiscriminants[state.range(0)];
  for (auto _ : state) {
    nt::discscan::FormList list = nt::discscan::ListFormsByTrial(d);
    benchmark::DoNotOptimize(list.forms.data());
  }
  state.SetLabel("d = " + std::to_string(d));
}

// Interleaved so that both see the same machine state.
BENCHMARK(BM_ListForms)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFormsByTrial)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListForms)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListFormsByTrial)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
