// det-menu: a 9 x 9 determinant modulo a 9-digit m as det-menu computes it
// (target 20 us).
#include <benchmark/benchmark.h>

#include <vector>

#include "det_matrices.h"
#include "modkit/detmod.h"

namespace {

using nt::Whole;

void BM_DetMod9x9(benchmark::State& state) {
  const std::vector<nt::SquareMatrix> matrices = nt::bench::NineByNineMatrices();
  const Whole m = state.range(0);
  std::size_t k = 0;
  for (auto _ : state) {
    nt::SquareMatrix b = matrices[k++ % matrices.size()];
    benchmark::DoNotOptimize(nt::DetMod(b, 9, m));
  }
}
BENCHMARK(BM_DetMod9x9)->Arg(999999937)->Arg(999999999)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
