// NextPrime: the least prime above x by sieving a short window of odd numbers.
#include <cmath>
#include <cstdint>

#include "modkit/modkit.h"

namespace nt {

namespace {

// The window of odd numbers: flag i (1 <= i <= w) stands for 2(base + i) + 1
// and stays set until that number is shown composite.
struct Window {
  std::int32_t base;
  std::int32_t w;
  bool flags[105];  // indices 1..104
};

// Clears the flags of the multiples of p = 2k + 1 that are greater than p.
void StrikeMultiples(std::int32_t k, Window& win) {
  const std::int32_t p = 2 * k + 1;
  std::int32_t c = (k - win.base) % p;
  if (c <= 0) c += p;
  while (c <= win.w) {
    if (win.base + c > k) win.flags[c] = false;
    c += p;
  }
}

}  // namespace

std::int32_t NextPrime(std::int32_t x) {
  if (x < 0 || x > 1000000000) return 0;
  if (x < 2) return 2;
  Window win;
  // 5 ln x in extended precision, truncated: 3 for x = 2, 103 for x = 10^9.
  win.w = static_cast<std::int32_t>(5.0L * std::log(static_cast<long double>(x)));
  for (;;) {
    win.base = (x + x % 2) / 2 - 1;
    for (std::int32_t i = 1; i <= win.w; ++i) win.flags[i] = true;
    const std::int32_t top = 2 * (win.base + win.w) + 1;
    // r = the integer nearest sqrt(top); sieve with the odd p = 2k + 1 while
    // k <= (r - 1) / 2, that is 2k <= r - 1.
    const std::int32_t r = static_cast<std::int32_t>(std::lround(std::sqrt(static_cast<double>(top))));
    StrikeMultiples(1, win);
    StrikeMultiples(2, win);
    std::int32_t k = 3;
    do {
      StrikeMultiples(k, win);
      StrikeMultiples(k + 2, win);
      StrikeMultiples(k + 3, win);
      StrikeMultiples(k + 5, win);
      StrikeMultiples(k + 6, win);
      StrikeMultiples(k + 8, win);
      StrikeMultiples(k + 11, win);
      StrikeMultiples(k + 12, win);
      k += 15;
    } while (!(2 * k > r - 1));
    for (std::int32_t i = 1; i <= win.w; ++i)
      if (win.flags[i]) return 2 * (win.base + i) + 1;
    x = top;  // no prime in this window: the next one, of the same size
  }
}

}  // namespace nt
