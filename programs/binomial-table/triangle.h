// The triangle of binomial coefficients modulo m, kept as one stored row that
// moves up and down by the addition rule (n+1 choose k) = (n choose k) +
// (n choose k-1), and the window of 20 rows by 18 columns drawn from it.
// Header-only, so that the benchmarks time the same code the table runs.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace nt::binomial_table {

inline constexpr int kLowestModulus = 1;
inline constexpr int kHighestModulus = 999;
inline constexpr int kLastRow = 9999;  // the triangle shown runs to n = 9999
inline constexpr int kWindowRows = 20;
inline constexpr int kWindowColumns = 18;
inline constexpr int kLastFirstRow = kLastRow - kWindowRows + 1;  // 9980
inline constexpr int kMove = 20;                                  // the rows an arrow key moves at most

// Eight 16-bit entries side by side (the vector extension of GCC and Clang).
using Lanes = std::int16_t __attribute__((vector_size(16)));
inline constexpr int kLanes = 8;
inline Lanes Load(const std::int16_t* from) {
  Lanes v;
  std::memcpy(&v, from, sizeof v);
  return v;
}
inline void Store(std::int16_t* to, Lanes v) { std::memcpy(to, &v, sizeof v); }

// One stored row of the triangle, (n choose k) mod m. The row is symmetric,
// (n choose k) = (n choose n-k), so only its left half is kept: r[k] for
// 0 <= k <= n/2. Entries beyond the half are left from earlier rows and never
// read. A move then costs half the additions of the whole row.
struct StoredRow {
  int m = 1;
  int n = 0;
  std::array<std::int16_t, kLastRow + 1> r{};

  // Row 0 for the modulus: (0 choose 0) = 1, which is 0 modulo 1.
  void Top(int modulus) {
    m = modulus;
    n = 0;
    r[0] = static_cast<std::int16_t>(1 % m);
  }

  // n -> n + 1: (n+1 choose k) = (n choose k) + (n choose k-1) for the new
  // half. When n is odd the new half reaches one entry past the old one,
  // (n choose (n+1)/2), which is its mirror (n choose (n-1)/2).
  void Down() {
    const int half = (n + 1) / 2;
    if (n % 2 == 1) r[half] = r[half - 1];
    Combine(half, 1, kAdd);
    ++n;
  }

  // n -> n - 1: (n-1 choose k) = (n choose k) - (n-1 choose k-1). Each new
  // entry needs the one just made, a chain along the row; unfolded, new(k) is
  // the sum of d(k), d(k-2), d(k-4), ... with d(k) = old(k) - old(k-1), so
  // the sums are formed in steps that work on eight entries at a time:
  // d, then e(k) = d(k) + d(k-2), then f(k) = e(k) + e(k-4), and last
  // new(k) = f(k) + new(k-8) from the left.
  void Up() {
    --n;
    const int half = n / 2;
    Combine(half, 1, kSubtract);
    Combine(half, 2, kAdd);
    Combine(half, 4, kAdd);
    const Lanes mod = Lanes{} + static_cast<std::int16_t>(m);
    int k = kLanes;
    for (; k + kLanes - 1 <= half; k += kLanes) Store(&r[k], AddMod(Load(&r[k]), Load(&r[k - kLanes]), mod));
    for (; k <= half; ++k) r[k] = static_cast<std::int16_t>(AddMod(r[k], r[k - kLanes]));
  }

  // (n choose k) mod m for any k: 0 outside 0 <= k <= n.
  int At(int k) const {
    if (k < 0 || k > n) return 0;
    return r[k <= n - k ? k : n - k];
  }

 private:
  enum Op { kAdd, kSubtract };

  int AddMod(int a, int b) const { return a + b >= m ? a + b - m : a + b; }
  int SubMod(int a, int b) const { return a - b < 0 ? a - b + m : a - b; }
  static Lanes AddMod(Lanes a, Lanes b, Lanes mod) {
    Lanes t = a + b;
    return t - ((t >= mod) & mod);
  }
  static Lanes SubMod(Lanes a, Lanes b, Lanes mod) {
    Lanes t = a - b;
    return t + ((t < 0) & mod);
  }

  // r[k] = r[k] + r[k-s] (or - r[k-s]) modulo m for s <= k <= last. From the
  // right end down, so that every entry still meets the old value s places to
  // its left; eight entries at a time, the last few one by one.
  void Combine(int last, int s, Op op) {
    const Lanes mod = Lanes{} + static_cast<std::int16_t>(m);
    int k = last;
    for (; k - kLanes + 1 >= s; k -= kLanes) {
      std::int16_t* at = &r[k - kLanes + 1];
      const Lanes a = Load(at), b = Load(at - s);
      Store(at, op == kAdd ? AddMod(a, b, mod) : SubMod(a, b, mod));
    }
    for (; k >= s; --k)
      r[k] = static_cast<std::int16_t>(op == kAdd ? AddMod(r[k], r[k - s]) : SubMod(r[k], r[k - s]));
  }
};

// The 20 x 18 window with its top left corner at (n, k0): value[i][j] is
// (n+i choose k0+j) mod m. The window is built from a buffer of 41 entries for
// the columns k0-20 to k0+20 of one row, moved down a row at a time by the
// addition rule from its left edge, which moves right by one each row: the
// leftmost entry never gets its left neighbour, so after row i only the entries
// from column k0+i-19 on are exact, and the 18 shown (from k0) stay exact for
// all 20 rows.
struct Window {
  std::array<std::array<std::int16_t, kWindowColumns>, kWindowRows> value{};
  int rows = 0;  // rows of the triangle in the window (n + rows - 1 <= 9999)
};

inline Window MakeWindow(const StoredRow& row, int k0) {
  constexpr int kHalf = 20;
  std::array<int, 2 * kHalf + 1> w{};  // w[kHalf + j] holds column k0 + j
  for (int j = -kHalf; j <= kHalf; ++j) w[kHalf + j] = row.At(k0 + j);
  Window out;
  for (int i = 0; i < kWindowRows && row.n + i <= kLastRow; ++i) {
    for (int j = 0; j < kWindowColumns; ++j) out.value[i][j] = static_cast<std::int16_t>(w[kHalf + j]);
    out.rows = i + 1;
    int prev = w[i];  // column k0 + i - 20, the left edge
    for (int j = i - kHalf + 1; j <= kHalf; ++j) {
      int t = prev + w[kHalf + j];
      if (t >= row.m) t -= row.m;
      prev = w[kHalf + j];
      w[kHalf + j] = t;
    }
  }
  return out;
}

}  // namespace nt::binomial_table
