// The triangle of binomial coefficients modulo m, kept as one stored row that
// moves up and down by the addition rule (n+1 choose k) = (n choose k) +
// (n choose k-1), and the window of 20 rows by 18 columns drawn from it.
// Header-only, so that the benchmarks time the same code the table runs.
#pragma once

#include <array>
#include <cstdint>

namespace binomial {

inline constexpr int kLowestModulus = 1;
inline constexpr int kHighestModulus = 999;
inline constexpr int kLastRow = 9999;         // the triangle shown runs to n = 9999
inline constexpr int kWindowRows = 20;
inline constexpr int kWindowColumns = 18;
inline constexpr int kLastFirstRow = kLastRow - kWindowRows + 1;  // 9980
inline constexpr int kMove = 20;              // the rows an arrow key moves at most

// One stored row of the triangle: r[k] = (n choose k) mod m for 0 <= k <= n.
// Entries above n are left from earlier rows and never read.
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

  // n -> n + 1: each entry gains the one to its left, from the right end down,
  // so that every addition still sees the old left neighbour. The new last
  // entry (n+1 choose n+1) = 1, reduced like every other.
  void Down() {
    const int mod = m;
    for (int k = n; k >= 1; --k) {
      int t = r[k] + r[k - 1];
      if (t >= mod) t -= mod;
      r[k] = static_cast<std::int16_t>(t);
    }
    ++n;
    r[n] = static_cast<std::int16_t>(1 % mod);
  }

  // n -> n - 1: each entry loses the new one to its left, from the left.
  void Up() {
    const int mod = m;
    --n;
    for (int k = 1; k <= n; ++k) {
      int t = r[k] - r[k - 1];
      if (t < 0) t += mod;
      r[k] = static_cast<std::int16_t>(t);
    }
  }

  // (n choose k) mod m for any k: 0 outside 0 <= k <= n.
  int At(int k) const { return k >= 0 && k <= n ? r[k] : 0; }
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

}  // namespace binomial
