// The integer-matrix programs: the arithmetic of a 10 x 10 diophantine-system
// solve (diagonalisation and solution, nothing shown; target 50 us), a 9 x 9
// determinant modulo a 9-digit m as det-menu computes it (target 20 us), and a
// whole 9 x 9 det-walk in script mode from start to exit (target 200 ms).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "diophantine-system/diagonalise.h"
#include "modkit/detmod.h"
#include "program_run.h"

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

std::vector<nt::SquareMatrix> Matrices() {
  std::mt19937_64 rng(99);
  std::vector<nt::SquareMatrix> out(16);
  for (nt::SquareMatrix& a : out)
    for (int i = 0; i < 9; ++i)
      for (int j = 0; j < 9; ++j) a[i][j] = static_cast<Whole>(rng() % 1999999999) - 999999999;
  return out;
}

void BM_DetMod9x9(benchmark::State& state) {
  const std::vector<nt::SquareMatrix> matrices = Matrices();
  const Whole m = state.range(0);
  std::size_t k = 0;
  for (auto _ : state) {
    nt::SquareMatrix b = matrices[k++ % matrices.size()];
    benchmark::DoNotOptimize(nt::DetMod(b, 9, m));
  }
}
BENCHMARK(BM_DetMod9x9)->Arg(999999937)->Arg(999999999)->Unit(benchmark::kMicrosecond);

void BM_DetWalkRun9x9(benchmark::State& state) {
  const nt::SquareMatrix a = Matrices()[0];
  std::string keys = "999999937\r9\r";
  for (int i = 0; i < 9; ++i)
    for (int j = 0; j < 9; ++j) keys += std::to_string(a[i][j]) + "\r";
  // Every pause after the last key is answered by the end of the input.
  NT_BENCH_RUN(state, "det-walk", std::vector<std::string>{}, keys);
}
BENCHMARK(BM_DetWalkRun9x9)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
