// Canonic: the canonical factorisation. Trial division with a wheel of 30 over
// the first few hundred divisors, interruptible through its watch; then, for a
// cofactor that is left, a proof that it is prime or a split by Pollard's rho
// (internal/split.h), within a budget of work; and when the budget runs out, trial
// division again from where it stopped, interruptible as before.
#include <array>
#include <cstdint>
#include <string>

#include "modkit/internal/split.h"
#include "modkit/internal/trial.h"
#include "modkit/modkit.h"
#include "whole/text.h"

namespace nt {

namespace {

// Divides every factor d out of m, entering d with its exponent when it divides.
void DivideOut(Whole d, Whole& m, Factorisation& f) {
  if (m % d != 0) return;
  int exponent = 0;
  do {
    m /= d;
    ++exponent;
  } while (m % d == 0);
  f.Append(d, exponent);
}

// The first blocks of the wheel, whose divisors are tried before the fast
// part: 7 to 1201. Rho finds a factor above that in a few dozen steps, and
// below it trial division is cheaper.
constexpr int kTrialBlocks = 40;
constexpr std::uint64_t kTrialEnd = 30 * kTrialBlocks + 1;
// Past them the test of internal/trial.h serves every block (it needs d > m >> 50).
static_assert(kTrialEnd > (static_cast<std::uint64_t>(kTenTo18) >> 50));

// A prime p of those blocks with what the division-free test needs. For odd p
// and any 64-bit x, p divides x exactly when x * p^-1 (mod 2^64) is at most
// (2^64 - 1) / p, and then that product is the quotient x / p: the multiples of
// p are mapped one to one onto the quotients 0 .. (2^64 - 1) / p.
struct TrialPrime {
  std::uint64_t inverse;  // p^-1 mod 2^64
  std::uint64_t limit;    // (2^64 - 1) / p
  Whole p;
};

constexpr bool IsSmallPrime(std::uint64_t n) {
  for (std::uint64_t q = 2; q * q <= n; ++q)
    if (n % q == 0) return false;
  return n >= 2;
}

// How many primes the blocks hold (only the primes are tried: a composite
// divisor of the wheel cannot divide m once its prime factors are divided out).
constexpr int CountTrialPrimes() {
  int count = 0;
  for (std::uint64_t p = 7; p <= kTrialEnd; ++p) count += IsSmallPrime(p);
  return count;
}

struct TrialTable {
  std::array<TrialPrime, CountTrialPrimes()> primes{};
  std::array<int, kTrialBlocks> block_end{};  // the index after block b's last prime
};

constexpr TrialTable MakeTrialTable() {
  TrialTable table;
  int i = 0;
  for (int block = 0; block < kTrialBlocks; ++block) {
    for (std::uint64_t p = 30 * block + 7; p <= 30 * static_cast<std::uint64_t>(block) + 31; ++p) {
      if (!IsSmallPrime(p)) continue;
      std::uint64_t inverse = p;  // p^-1 mod 8; each step doubles the bits
      for (int k = 0; k < 5; ++k) inverse *= 2 - p * inverse;
      table.primes[i++] = TrialPrime{inverse, ~std::uint64_t{0} / p, static_cast<Whole>(p)};
    }
    table.block_end[block] = i;
  }
  return table;
}

constexpr TrialTable kTrial = MakeTrialTable();

// DivideOut for a prime of the table, without a division.
inline void DivideOutPrime(const TrialPrime& t, Whole& m, Factorisation& f) {
  std::uint64_t q = static_cast<std::uint64_t>(m) * t.inverse;
  if (q > t.limit) [[likely]]
    return;
  int exponent = 0;
  do {
    m = static_cast<Whole>(q);
    ++exponent;
  } while ((q = static_cast<std::uint64_t>(m) * t.inverse) <= t.limit);
  f.Append(t.p, exponent);
}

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
[[noreturn]] void Interrupted(FactorWatch& watch, Whole n, Whole m, Whole d, const Factorisation& f) {
  watch.Report(FactorInterruption{n, d, m, f});
  Stop({});
}

}  // namespace

FactorWatch& NeverInterrupted() {
  static Unwatched watch;
  return watch;
}

Factorisation Canonic(Whole n, FactorWatch& watch, std::int64_t budget) {
  if (n <= 0) {
    Stop({"The procedure Canonic does not accept numbers ≤ 0 ", Concat("such as ", ExponentForm(n), ".")});
  }
  if (n > kTenTo18) {
    Stop({"The procedure Canonic does not handle numbers ", Concat("> 10^18, such as ", n, ".")});
  }
  watch.Begin();
  Whole m = n;
  Factorisation f;
  DivideOut(2, m, f);
  DivideOut(3, m, f);
  DivideOut(5, m, f);

  Whole d = 1;
  // The first blocks. The watch is polled before each block, and d is the
  // last divisor of the last block tried, as in the loop below.
  int next = 0;
  for (int block = 0; block < kTrialBlocks && m > d * d; ++block) {
    if (watch.StopRequested()) Interrupted(watch, n, m, d, f);
    for (; next < kTrial.block_end[block]; ++next) DivideOutPrime(kTrial.primes[next], m, f);
    d += 30;
  }
  if (m > d * d) {
    // m has no prime factor up to d and is not itself a prime up to d^2: the
    // fast part, which needs no poll (its budget keeps it within milliseconds).
    if (detail::SplitIntoPrimes(static_cast<std::uint64_t>(m), static_cast<std::uint64_t>(d), budget, f))
      return f;
    // The budget ran out. What the fast part found is dropped, and trial
    // division goes on from d with m as it was: every factor is then found by
    // trial division, and an interruption reports, as ever, the primes found
    // up to d and the cofactor left, which has no prime factor up to d.
  }
  // Trial division from d on. Each block is first put to the cheap test of
  // internal/trial.h, which needs d > m >> 50 (here d > 1200 and m < 2^60), and only a
  // block that may hold a divisor is divided exactly.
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
  if (m > 1) f.Append(m, 1);
  return f;
}

}  // namespace nt
