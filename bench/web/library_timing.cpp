// Mult, PowerMod and Canonic's wheel timed by a plain clock, so that the very
// same code runs natively and as WebAssembly: bench/web/web_bench.js runs this
// program both ways (./nt bench web) and sets the figures side by side. Each
// line of output is one JSON object: {"name", "ns"} (nanoseconds per call).
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "modkit/modkit.h"

namespace {

using nt::Whole;
using Clock = std::chrono::steady_clock;

volatile Whole sink;

// Calls body(reps) with more repetitions until a run takes 0.3 s; the time per
// repetition of the last run.
template <class Body>
double NanosecondsPer(Body body) {
  for (std::int64_t reps = 1;; reps *= 4) {
    const auto start = Clock::now();
    body(reps);
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    if (ns > 3e8 || reps > (std::int64_t{1} << 40)) return ns / static_cast<double>(reps);
  }
}

void Report(const char* name, double ns) { std::printf("{\"name\": \"%s\", \"ns\": %.2f}\n", name, ns); }

// A dependent chain of products, as mult_bench does, in each range of Mult.
void TimeMult(const char* name, Whole m, Whole b) {
  Report(name, NanosecondsPer([&](std::int64_t reps) {
           Whole x = b - 12345;
           for (std::int64_t i = 0; i < reps; ++i) x = nt::Mult(x, b, m);
           sink = x;
         }));
}

// budget 0: trial division alone, over the whole wheel up to the square root;
// the default budget: as the programs call it (a proof of primality first).
void TimeCanonic(const char* name, Whole prime, std::int64_t budget) {
  nt::Factorisation factors;
  Report(name, NanosecondsPer([&](std::int64_t reps) {
           for (std::int64_t i = 0; i < reps; ++i)
             factors = nt::Canonic(prime, nt::NeverInterrupted(), budget);
           sink = factors[0].prime;
         }));
  if (factors != nt::Factorisation{{prime, 1}})
    std::printf("{\"name\": \"%s\", \"error\": \"wrong factorisation\"}\n", name);
}

}  // namespace

int main() {
  TimeMult("Mult, m <= 10^9", 999999937, 987654321);
  TimeMult("Mult, m <= 10^12", 999999999989, 876543210987);
  TimeMult("Mult, m <= 10^18", 999999999999999989, 765432109876543210);
  Report("PowerMod(a, m - 1, m), m near 10^18", NanosecondsPer([](std::int64_t reps) {
           Whole x = 0;
           for (std::int64_t i = 0; i < reps; ++i)
             x += nt::PowerMod(123456789 + i, 999999999999999988, 999999999999999989);
           sink = x;
         }));
  // Primes, so that trial division runs over the whole wheel to the square root.
  TimeCanonic("Canonic's wheel, a prime near 10^12 (to 10^6)", 1000000000039, 0);
  TimeCanonic("Canonic's wheel, a prime near 4*10^17 (to 6.3*10^8)", 400000000000000373, 0);
  TimeCanonic("Canonic as the programs call it, the same prime", 400000000000000373, nt::kFactorBudget);
  std::printf("{\"done\": true}\n");
  std::fflush(stdout);
  return 0;
}
