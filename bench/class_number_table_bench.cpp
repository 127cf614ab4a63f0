// class-number-table from start to its first page: the whole program run in
// script mode, the input ending at once (Escape) after the first page is drawn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "program_run.h"

namespace {

void BM_ClassNumberTableToFirstPage(benchmark::State& state) {
  NT_BENCH_RUN(state, "class-number-table", std::vector<std::string>{}, "");
}

BENCHMARK(BM_ClassNumberTableToFirstPage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
