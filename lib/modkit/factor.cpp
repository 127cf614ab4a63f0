// Canonic: the canonical factorisation by trial division with a wheel of 30,
// interruptible through its watch.
#include <cstdint>
#include <string>

#include "modkit/modkit.h"
#include "modkit/trial.h"
#include "whole/text.h"

namespace nt {

namespace {

struct Factors {
  std::int16_t& count;
  PrimeList& primes;
  ExponentList& exponents;
};

// Divides every factor d out of m, entering d with its exponent when it divides.
void DivideOut(Whole d, Whole& m, Factors& f) {
  if (m % d != 0) return;
  ++f.count;
  f.primes[f.count] = d;
  f.exponents[f.count] = 1;
  m /= d;
  while (m % d == 0) {
    m /= d;
    ++f.exponents[f.count];
  }
}

// The gaps of the wheel: from d = 1 (mod 30) they reach the eight numbers prime
// to 30 in the next stretch of 30, ending at d + 30.
constexpr int kWheel[8] = {6, 4, 2, 4, 2, 4, 6, 2};

// n written as a real with two significant digits: a sign position (blank or
// "-"), d.d, "E", the exponent's sign and four exponent digits, as in
// " 0.0E+0000" and "-1.2E+0002". The digits are the exact decimal value
// rounded half to even.
std::string ExponentForm(Whole n) {
  std::uint64_t v = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
  int exponent = 0;
  std::uint64_t digits = 0;  // the two significant digits, 10..99 (0 for n = 0)
  if (v != 0) {
    // Bring v to the form digits * 10^exponent + rest with 10 <= digits < 100.
    std::uint64_t scale = 1;  // 10^(exponent - 1)
    int shift = 0;
    while (v / scale >= 100) {
      scale *= 10;
      ++shift;
    }
    digits = v / scale;
    std::uint64_t rest = v % scale;
    if (shift > 0) {
      std::uint64_t half = scale / 2;
      if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
    }
    exponent = shift + 1;
    if (digits < 10) {  // v had one digit
      digits *= 10;
      exponent = 0;
    } else if (digits == 100) {
      digits = 10;
      ++exponent;
    }
  }
  std::string text;
  text += n < 0 ? '-' : ' ';
  text += static_cast<char>('0' + digits / 10);
  text += '.';
  text += static_cast<char>('0' + digits % 10);
  text += 'E';
  text += exponent < 0 ? '-' : '+';
  std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
  text += std::string(4 - e.size(), '0') + e;
  return text;
}

class Unwatched : public FactorWatch {
 public:
  bool StopRequested() override { return false; }
  void Report(const FactorInterruption&) override {}
};

// The watch asked to stop before the block after d: report and end.
[[noreturn]] void Interrupted(FactorWatch& watch, Whole n, Whole m, Whole d, const Factors& f) {
  watch.Report(FactorInterruption{n, d, m, f.count, f.primes, f.exponents});
  Stop({});
}

}  // namespace

FactorWatch& NeverInterrupted() {
  static Unwatched watch;
  return watch;
}

void Canonic(Whole n, std::int16_t& count, PrimeList& primes, ExponentList& exponents, FactorWatch& watch) {
  if (n <= 0) {
    Stop({"The procedure Canonic does not accept numbers ≤ 0 ", Concat("such as ", ExponentForm(n), ".")});
  }
  if (n > kTenTo18) {
    Stop({"The procedure Canonic does not handle numbers ", Concat("> 10^18, such as ", n, ".")});
  }
  watch.Begin();
  Whole m = n;
  count = 0;
  primes.fill(0);
  exponents.fill(0);
  Factors f{count, primes, exponents};
  DivideOut(2, m, f);
  DivideOut(3, m, f);
  DivideOut(5, m, f);

  Whole d = 1;
  // While some quotient m/d may pass 2^50 the blocks divide exactly; since
  // m < 2^60, that is a few hundred divisors at most. Then each block is first
  // put to the cheap test of trial.h, and only a block that may hold a divisor
  // is divided exactly.
  while (m > d * d && (m >> 50) >= d) {
    if (watch.StopRequested()) Interrupted(watch, n, m, d, f);
    for (int step : kWheel) {
      d += step;
      DivideOut(d, m, f);
    }
  }
  detail::WheelBlockTest test(m);
  while (m > d * d) {
    if (watch.StopRequested()) Interrupted(watch, n, m, d, f);
    if (test.MayDivide(d)) [[unlikely]] {
      const Whole before = m;
      for (int offset : detail::kWheelOffsets) DivideOut(d + offset, m, f);
      if (m != before) test = detail::WheelBlockTest(m);
    }
    d += 30;
  }
  if (m > 1) {
    ++count;
    primes[count] = m;
    exponents[count] = 1;
  }
}

}  // namespace nt
