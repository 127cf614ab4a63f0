// det-walk: a whole 9 x 9 walk in script mode from start to exit (target 200 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "det_matrices.h"
#include "program_run.h"

namespace {

void BM_DetWalkRun9x9(benchmark::State& state) {
  const nt::SquareMatrix a = nt::bench::NineByNineMatrices()[0];
  std::string keys = "999999937\r9\r";
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) keys += std::to_string(a[i][j]) + "\r";
  // Every pause after the last key is answered by the end of the input.
  NT_BENCH_RUN(state, "det-walk", std::vector<std::string>{}, keys);
}
BENCHMARK(BM_DetWalkRun9x9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
