// arith-table's window sieve near 10^9: the 500 values of a print-out from
// 999999500 and the 20 of a page, and beside them a plain reference, the same
// sieve with hardware divisions in place of the primes' reciprocals.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "arith-table/sieve.h"

namespace {

using namespace nt::arith_table;

constexpr std::int32_t kPrintFirst = 999999500;
constexpr std::int32_t kLastPage = 999999981;

// The window sieve with / and % by p.
void PlainSieve(const PrimeList& primes, std::uint32_t a, int count, Values* out) {
  // Holds the product of every sieved prime power dividing a + i; whatever of a + i it leaves over
  // is reached below by division.
  std::array<std::uint32_t, kMaxWindow> cofactor;
  for (int i = 0; i < count; ++i) {
    // Each slot is reset first, since the sieve below only multiplies and adds into it.
    out[i] = Values{};
    cofactor[i] = 1;
  }
  const std::uint64_t top = std::uint64_t{a} + static_cast<std::uint64_t>(count);
  std::uint64_t root = 0;
  while ((root + 1) * (root + 1) <= top) ++root;
  // The root is raised so that bound exceeds the square root of every n < top: for top = 10^9,
  // 31622² <= top, and top passes 31622² + 31622, so root becomes 31623 and bound 31624.
  if (top > root * root + root) ++root;
  const std::uint32_t bound = static_cast<std::uint32_t>(root + 1);
  for (int j = 0; j < primes.count && primes.p[j] < bound; ++j) {
    const std::uint32_t p = primes.p[j];
    // Starts at the least multiple of p that is at least a: a = 10, p = 3 gives 10 + 2 - 9 % 3 =
    // 12.
    for (std::uint32_t m = a + p - 1 - (a - 1) % p; m < top; m += p) {
      Values& v = out[m - a];
      v.omega += 1;
      v.phi *= static_cast<std::int32_t>(p - 1);
      cofactor[m - a] *= p;
      // Divides out p repeatedly to find its exponent e, while pk runs through p^e and s through 1
      // + p + ... + p^e.
      std::uint32_t t = m / p;
      std::int32_t e = 1;
      std::int64_t pk = p, s = 1 + pk;
      while (t % p == 0) {
        t /= p;
        ++e;
        pk *= p;
        v.phi *= static_cast<std::int32_t>(p);
        cofactor[m - a] *= p;
        s += pk;
      }
      v.sigma *= s;
      // A square factor makes mu zero; each prime met once flips its sign.
      v.mu = e > 1 ? 0 : -v.mu;
      v.d *= e + 1;
      v.bigomega += e;
    }
  }
  for (int i = 0; i < count; ++i) {
    const std::uint32_t n = a + static_cast<std::uint32_t>(i);
    // An equal cofactor means n was fully factored by the sieved primes.
    if (cofactor[i] >= n) continue;
    // All primes below bound are removed, so the quotient is one prime larger than the square root
    // of n and occurs once.
    const std::uint32_t q = n / cofactor[i];
    Values& v = out[i];
    v.sigma *= static_cast<std::int64_t>(q) + 1;
    v.mu = -v.mu;
    v.d *= 2;
    v.bigomega += 1;
    v.omega += 1;
    v.phi *= static_cast<std::int32_t>(q - 1);
  }
}

bool Same(const Values& x, const Values& y) {
  return x.omega == y.omega && x.bigomega == y.bigomega && x.mu == y.mu && x.d == y.d && x.phi == y.phi &&
         x.sigma == y.sigma;
}

// Built once at start-up and shared by every benchmark.
const PrimeList kPrimes = MakePrimeList();

void BM_Window(benchmark::State& state) {
  const std::int32_t first = static_cast<std::int32_t>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  std::array<Values, kMaxWindow> window;
  for (auto _ : state) {
    SieveWindow(kPrimes, first, count, window.data());
    benchmark::DoNotOptimize(window);
  }
}
BENCHMARK(BM_Window)->Args({kPrintFirst, 500})->Args({kLastPage, 20})->Unit(benchmark::kMicrosecond);

void BM_PlainDivisionWindow(benchmark::State& state) {
  const std::int32_t first = static_cast<std::int32_t>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  std::array<Values, kMaxWindow> window, check;
  // The reference is checked against SieveWindow once, outside the timing; a mismatch skips the
  // benchmark instead of timing a wrong result.
  SieveWindow(kPrimes, first, count, check.data());
  PlainSieve(kPrimes, static_cast<std::uint32_t>(first), count, window.data());
  for (int i = 0; i < count; ++i) {
    if (!Same(window[i], check[i])) {
      state.SkipWithError("the reference disagrees with the window sieve");
      return;
    }
  }
  for (auto _ : state) {
    PlainSieve(kPrimes, static_cast<std::uint32_t>(first), count, window.data());
    benchmark::DoNotOptimize(window);
  }
}
BENCHMARK(BM_PlainDivisionWindow)
    ->Args({kPrintFirst, 500})
    ->Args({kLastPage, 20})
    ->Unit(benchmark::kMicrosecond);

void BM_PrimeList(benchmark::State& state) {
  for (auto _ : state) {
    PrimeList list = MakePrimeList();
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_PrimeList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
