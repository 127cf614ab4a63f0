// Whole runs that other whole runs are timed beside, in the same executable, for
// scale. A benchmark file registers the ones it compares against, for example
//   BENCHMARK(BM_StartFactorialTable)->UseManualTime()->Unit(benchmark::kMillisecond);
// after `using nt::bench::BM_StartFactorialTable;`, so that the name stays as it is.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "walk_inputs.h"

namespace nt::bench {

// The model table, as a reference for what starting a program costs.
inline void BM_StartFactorialTable(benchmark::State& state) {
  NT_BENCH_RUN(state, "factorial-table", std::vector<std::string>{}, "999983\r");
}

// The shortest whole run of the suite: power-mod 3 0 7 (start, one line, exit).
inline void BM_RunReference(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-mod", (std::vector<std::string>{"3", "0", "7"}), "");
}

// A program that stops at once (a bad parameter): the cost of starting a program.
inline void BM_StartAndStop(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-walk-up", (std::vector<std::string>{"3", "5", "0"}), "");
}

// power-mod's longest run.
inline void BM_PowerMod(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-mod",
               (std::vector<std::string>{"-999999999999999999", kHeavyK, "999999999999999989"}), "");
}

}  // namespace nt::bench
