// diophantine-system: the arithmetic of a 10 x 10 solve (diagonalisation and
// solution, nothing shown; target 50 us).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "diophantine-system/diagonalise.h"

namespace {

using nt::Whole;

// Solvable 10 x 10 systems with entries up to top in magnitude that the
// diagonalisation carries through without passing 10^18 (with top = 3 nearly all
// of them, with top = 9 about one in twenty; with 2-digit entries hardly any).
std::vector<nt::diophantine_system::System> Systems(Whole top) {
  std::mt19937_64 rng(1234);
  std::vector<nt::diophantine_system::System> out;
  while (out.size() < 16) {
    nt::diophantine_system::System s;
    s.m = s.n = 10;
    Whole x[10];
    for (Whole& v : x) v = static_cast<Whole>(rng() % 41) - 20;
    for (int i = 0; i < 10; ++i) {
      s.b[i] = 0;
      for (int j = 0; j < 10; ++j) {
        s.a[i][j] = static_cast<Whole>(rng() % (2 * top + 1)) - top;
        s.b[i] += s.a[i][j] * x[j];
      }
    }
    nt::diophantine_system::System t = s;
    nt::diophantine_system::Start(t);
    nt::diophantine_system::Quiet quiet;
    if (nt::diophantine_system::Diagonalise(t, quiet)) out.push_back(s);
  }
  return out;
}

void BM_DiophantineSolve10x10(benchmark::State& state) {
  const std::vector<nt::diophantine_system::System> systems = Systems(state.range(0));
  std::size_t k = 0;
  for (auto _ : state) {
    nt::diophantine_system::System s = systems[k++ % systems.size()];
    nt::diophantine_system::Start(s);
    nt::diophantine_system::Quiet quiet;
    bool done = nt::diophantine_system::Diagonalise(s, quiet);
    nt::diophantine_system::Outcome o = nt::diophantine_system::Solve(s);
    benchmark::DoNotOptimize(done);
    benchmark::DoNotOptimize(o);
  }
}
BENCHMARK(BM_DiophantineSolve10x10)->Arg(3)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
