// Canonic on the hardest kinds of numbers up to 10^18 side by side with PARI/GP's
// factor on the same numbers, in one run: products of two primes near 10^9, a
// prime near 10^18, three primes of 6 and 7 digits, 2^59 + 1, the square and the
// cube of a prime, a Carmichael number. gp runs as a child process and times
// factor itself with getabstime (its processor time) over many repetitions;
// Canonic is timed the same way here, by this process's processor time, which
// a busy machine disturbs less than the wall clock. The table at the end puts
// the two per-number times side by side.
//
// Also the whole runs, from start to exit, of order-walk on 999999830000006741
// (it factors m and then phi(m)) and of least-root on 999998800219334099
// (p - 1 = 2 * 707105977 * 707106737), next to power-mod 3 5 7, a run that does
// almost no work: by the wall clock and by processor time.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "modkit/modkit.h"
#include "program_run.h"

namespace {

using nt::Whole;

constexpr Whole kHardNumbers[] = {
    999999830000006741,  // 999999893 * 999999937
    999999866000004473,  // 999999929 * 999999937
    999999899999999251,  // 999999893 * 1000000007
    999999999999999989,  // a prime
    600016700065700063,  // 300007 * 1000003 * 2000003
    576460752303423489,  // 2^59 + 1 = 3 * 2833 * 37171 * 1824726041
    999999874000003969,  // 999999937^2
    999949000866995087,  // 999983^3
    999211956328352449,  // 550177 * 1100353 * 1650529, a Carmichael number
};

void FactorOnce(Whole n) {
  nt::Factorisation factors = nt::Canonic(n, nt::NeverInterrupted());
  benchmark::DoNotOptimize(factors);
}

void BM_Canonic(benchmark::State& state) {
  const Whole n = kHardNumbers[state.range(0)];
  for (auto _ : state) FactorOnce(n);
  state.SetLabel(std::to_string(n));
}
BENCHMARK(BM_Canonic)->DenseRange(0, std::size(kHardNumbers) - 1)->Unit(benchmark::kMicrosecond);

// This process's processor time in milliseconds.
double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The best of three means, each over repetitions that take at least 100 ms of
// processor time, in microseconds per factorisation; the same scheme as the
// gp script below.
double CanonicMicroseconds(Whole n) {
  double best = 1e300;
  for (int round = 0; round < 3; ++round) {
    for (long repetitions = 1;; repetitions *= 2) {
      const double start = CpuMilliseconds();
      for (long i = 0; i < repetitions; ++i) FactorOnce(n);
      const double ms = CpuMilliseconds() - start;
      if (ms >= 100) {
        best = std::min(best, ms * 1000 / static_cast<double>(repetitions));
        break;
      }
    }
  }
  return best;
}

// gp's factor on every number, timed by gp with getabstime (milliseconds of
// processor time) over repetitions that take at least 100 ms, best of three:
// microseconds per factorisation by number. Empty when gp cannot be run.
std::map<Whole, double> GpMicroseconds() {
  std::ostringstream script;
  script << "v = [";
  for (std::size_t i = 0; i < std::size(kHardNumbers); ++i) script << (i ? ", " : "") << kHardNumbers[i];
  script << "];\n"
            "for(i = 1, #v, best = 10^9; for(round = 1, 3, R = 1; "
            "while(1, t = getabstime(); for(j = 1, R, factor(v[i])); t = getabstime() - t; "
            "if(t >= 100, break); R *= 2); best = min(best, t * 1000. / R)); "
            "print(v[i], \" \", best))\n";
  char path[] = "/tmp/nt-factor-benchXXXXXX";
  const int fd = mkstemp(path);
  std::map<Whole, double> times;
  if (fd < 0) return times;
  close(fd);
  std::ofstream(path) << script.str();
  const std::string command = std::string("gp -q -f < ") + path + " 2>/dev/null";
  if (FILE* pipe = popen(command.c_str(), "r")) {
    long long n;
    double us;
    while (fscanf(pipe, "%lld %lf", &n, &us) == 2) times[static_cast<Whole>(n)] = us;
    pclose(pipe);
  }
  std::remove(path);
  return times;
}

const std::map<Whole, double>& GpTimes() {
  static const std::map<Whole, double> times = GpMicroseconds();
  return times;
}

// gp's time for the same numbers as a benchmark of its own (manual time, one
// iteration: the time gp measured).
void BM_GpFactor(benchmark::State& state) {
  const Whole n = kHardNumbers[state.range(0)];
  const auto it = GpTimes().find(n);
  for (auto _ : state) {
    if (it == GpTimes().end()) {
      state.SkipWithError("gp could not be run");
      break;
    }
    state.SetIterationTime(it->second / 1e6);
  }
  state.SetLabel(std::to_string(n));
}
BENCHMARK(BM_GpFactor)
    ->DenseRange(0, std::size(kHardNumbers) - 1)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond);

void BM_RunPowerMod(benchmark::State& state) {
  NT_BENCH_RUN(state, "power-mod", (std::vector<std::string>{"3", "5", "7"}), "");
}
void BM_RunOrderWalkHard(benchmark::State& state) {
  NT_BENCH_RUN(state, "order-walk", (std::vector<std::string>{"2", "999999830000006741"}), "");
}
void BM_RunLeastRootHard(benchmark::State& state) {
  NT_BENCH_RUN(state, "least-root", (std::vector<std::string>{"999998800219334099"}), "");
}
void BM_RunPowerModCpu(benchmark::State& state) {
  NT_BENCH_RUN_CPU(state, "power-mod", (std::vector<std::string>{"3", "5", "7"}), "");
}
void BM_RunOrderWalkHardCpu(benchmark::State& state) {
  NT_BENCH_RUN_CPU(state, "order-walk", (std::vector<std::string>{"2", "999999830000006741"}), "");
}
void BM_RunLeastRootHardCpu(benchmark::State& state) {
  NT_BENCH_RUN_CPU(state, "least-root", (std::vector<std::string>{"999998800219334099"}), "");
}
BENCHMARK(BM_RunPowerMod)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunOrderWalkHard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunLeastRootHard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunPowerModCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunOrderWalkHardCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_RunLeastRootHardCpu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The two columns side by side, with the ratio, its mean and the largest time.
void PrintSideBySide() {
  std::printf("\n%-20s %12s %12s %8s\n", "n", "Canonic us", "gp us", "ratio");
  double ratio_sum = 0, canonic_sum = 0, gp_sum = 0, largest = 0;
  int compared = 0;
  for (Whole n : kHardNumbers) {
    const double ours = CanonicMicroseconds(n);
    largest = std::max(largest, ours);
    canonic_sum += ours;
    const auto it = GpTimes().find(n);
    if (it == GpTimes().end()) {
      std::printf("%-20lld %12.2f %12s %8s\n", static_cast<long long>(n), ours, "-", "-");
      continue;
    }
    gp_sum += it->second;
    ratio_sum += ours / it->second;
    ++compared;
    std::printf("%-20lld %12.2f %12.2f %8.3f\n", static_cast<long long>(n), ours, it->second,
                ours / it->second);
  }
  if (compared > 0)
    std::printf(
        "mean ratio %.3f, total %.1f us against %.1f us (ratio %.3f); the largest Canonic time %.1f us\n",
        ratio_sum / compared, canonic_sum, gp_sum, canonic_sum / gp_sum, largest);
  else
    std::printf("gp could not be run: no comparison\n");
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PrintSideBySide();
  return 0;
}
