// The computation behind a page of lucas-table, and the program from its start
// to its first page:
//   a Lucas page after N 999900, and the next page after PgDn (target 20 us);
//   start to first page in script mode (target 5 ms), beside factorial-table.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lucas-table/lucas_page.h"
#include "modkit/modkit.h"
#include "program_run.h"
#include "run_references.h"

namespace {

using nt::bench::BM_StartFactorialTable;

void BM_LucasPageAfterJump(benchmark::State& state) {
  nt::lucas_table::Page page;
  for (auto _ : state) {
    nt::lucas_table::StartPage(page, false, 99990, 1, 1, 1000);  // Fibonacci modulo 1000 from n = 999900
    benchmark::DoNotOptimize(page);
  }
  // F(999900) = F(999900 mod 1500) = F(900) (mod 1000)
  if (page.x[0] != nt::LucasU(900, 1, 1, 1000)) state.SkipWithError("wrong page");
}
BENCHMARK(BM_LucasPageAfterJump)->Unit(benchmark::kMicrosecond);

void BM_LucasPageAfterJumpLargeModulus(benchmark::State& state) {
  nt::lucas_table::Page page;
  for (auto _ : state) {
    nt::lucas_table::StartPage(page, true, 99990, 999998, 999997, 999983);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_LucasPageAfterJumpLargeModulus)->Unit(benchmark::kMicrosecond);

void BM_LucasNextPage(benchmark::State& state) {
  nt::lucas_table::Page page;
  nt::lucas_table::StartPage(page, false, 99990, 1, 1, 1000);
  for (auto _ : state) {
    nt::lucas_table::NextPage(page, 1, 1, 1000);
    benchmark::DoNotOptimize(page);
  }
}
BENCHMARK(BM_LucasNextPage)->Unit(benchmark::kMicrosecond);

// --- start to first page ----------------------------------------------------------

void BM_StartLucasTable(benchmark::State& state) {
  NT_BENCH_RUN(state, "lucas-table", std::vector<std::string>{}, "u1\r1\r1000\r");
}
BENCHMARK(BM_StartLucasTable)->UseManualTime()->Unit(benchmark::kMillisecond);

// The model table, as a reference for what starting a program costs.
BENCHMARK(BM_StartFactorialTable)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
