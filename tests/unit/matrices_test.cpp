// The pieces the integer-matrix programs share: the wait for Enter, the
// determinant modulo m and the bracketed matrix.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/entry.h"
#include "modkit/detmod.h"
#include "support/session.h"
#include "walks/matrix_draw.h"

namespace nt {
namespace {

using testing::Session;

TEST(WaitForReturn, IgnoresOtherKeysWithoutEchoAndEndsWithALineEnd) {
  Session s("ok \x1b[B\x1b\b\rz");
  Write("Type <Return> to continue ... ");
  // Run giving no exit code means the program did not end. The space, Down, Escape and backspace
  // before Return are all passed over, and none is echoed.
  EXPECT_EQ(s.Run(WaitForReturn), std::nullopt);
  EXPECT_EQ(s.Row(1), "Type <Return> to continue ...");
  EXPECT_EQ(WhereX(), 1);
  EXPECT_EQ(WhereY(), 2);
  EXPECT_EQ(ReadKey(), Key::Char('z')) << "only the keys up to Return are taken";
}

TEST(WaitForReturn, TheEndOfTheInputCountsAsEnter) {
  // ReadLine would end the program with run-time error 100 here.
  Session s("");
  EXPECT_EQ(s.Run(WaitForReturn), std::nullopt);
  EXPECT_EQ(WhereY(), 2);
  Session t("");
  EXPECT_EQ(t.Run([] { ReadLine(); }), kErrEndOfInput);
}

// det(a) mod m by the sum over permutations: slow, but independent of elimination.
Whole DetByPermutations(const SquareMatrix& a, int n, Whole m) {
  // The Leibniz sum: each permutation p of the columns adds the product of a[i][p[i]], with the
  // sign of p.
  std::vector<int> p(n);
  std::iota(p.begin(), p.end(), 0);
  Wide sum = 0;
  do {
    // The sign comes from the parity of the inversions: an odd count makes the term negative.
    int inversions = 0;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) inversions += p[i] > p[j];
    Wide term = inversions % 2 ? -1 : 1;
    // Each factor is reduced below m in magnitude before it is multiplied, so each product stays
    // below m squared, under about 10^18 for the moduli used here.
    for (int i = 0; i < n; ++i) term = term * (a[i][p[i]] % m) % m;
    sum = (sum + term) % m;
  } while (std::next_permutation(p.begin(), p.end()));
  // C++ % keeps the sign of the dividend, so sum may be negative. For example, sum -3 with m 7
  // gives (-3 + 7) % 7 = 4.
  return static_cast<Whole>((sum % m + m) % m);
}

TEST(DetMod, AgreesWithTheSumOverPermutations) {
  std::mt19937_64 rng(20240611);
  const Whole moduli[] = {1, 2, 4, 6, 12, 97, 360, 65536, 999999937, 999999999, 536870912};
  for (int round = 0; round < 3000; ++round) {
    const int n = 1 + static_cast<int>(rng() % 6);
    // Every third round takes a listed modulus: 1, powers of two, primes and composites. The other
    // rounds take a random modulus from 1 to 999999999.
    const Whole m =
        round % 3 == 0 ? moduli[rng() % std::size(moduli)] : 1 + static_cast<Whole>(rng() % 999999999);
    const Whole top = round % 2 ? 999999999 : 20;
    SquareMatrix a{};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) a[i][j] = static_cast<Whole>(rng() % (2 * top + 1)) - top;
    // Copying row 0 into the last row makes the determinant 0.
    if (n > 1 && round % 5 == 0) a[n - 1] = a[0];  // singular
    // DetMod reduces its matrix in place, so it gets a copy and a stays intact for the reference
    // sum.
    SquareMatrix b = a;
    const Whole d = DetMod(b, n, m);
    ASSERT_EQ(d, DetByPermutations(a, n, m)) << "n = " << n << ", m = " << m << ", round " << round;
    ASSERT_TRUE(d >= 0 && d < m);
  }
}

TEST(DetMod, LeavesUpperTriangularFormWhenItRunsToTheEnd) {
  std::mt19937_64 rng(7);
  for (int round = 0; round < 500; ++round) {
    const int n = 2 + static_cast<int>(rng() % 8);
    const Whole m = 999999937;  // prime: a zero column below the diagonal is rare
    SquareMatrix b{};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) b[i][j] = static_cast<Whole>(rng() % 1999999999) - 999999999;
    // A zero result may stop the elimination early, so only runs that went to the end are checked.
    if (DetMod(b, n, m) == 0) continue;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < i; ++j) ASSERT_EQ(b[i][j], 0) << i << ", " << j;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) ASSERT_LE(2 * (b[i][j] < 0 ? -b[i][j] : b[i][j]), m);
  }
}

TEST(DrawBracketed, AFewEntriesDrawOnlyThePartOfTheFrameBeforeTheNext) {
  Session s;
  SquareMatrix a{};
  a[0] = {7, -3};
  a[1] = {-12, 5};
  // Only the first 2 entries, 7 and -3, are drawn. The frame stops at the place of the next entry,
  // so row 4 shows just the left bar.
  DrawBracketed(a, 2, 3, 0, 2);
  EXPECT_EQ(s.Row(1), "    ┌       ┐");
  EXPECT_EQ(s.Row(2), "    │  7 -3 │");
  EXPECT_EQ(s.Row(3), "A = │       │");
  EXPECT_EQ(s.Row(4), "    │");
  EXPECT_EQ(s.Row(5), "");
  // Width over the first k entries: one-digit entries or none give 3, and -12 raises it to 4.
  EXPECT_EQ(BracketWidth(a, 2, 2), 3);
  EXPECT_EQ(BracketWidth(a, 2, 3), 4);  // -12 counts by its magnitude
  EXPECT_EQ(BracketWidth(a, 2, 0), 3);
}

TEST(DrawBracketed, AWideMatrixStaysWithinTheScreenWithEveryEntryInFull) {
  for (int n = 7; n <= 9; ++n)
    for (int w = 73 / n + 1; w <= 12; ++w) {
      Session s;
      SquareMatrix a{};
      Whole big = 1;
      for (int d = 0; d < w - 3; ++d) big *= 10;
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) a[i][j] = (i + j) % 2 ? -(big + i * 9 + j) : big + i * 9 + j;
      DrawBracketed(a, n, w, 0, n * n);
      const int rows = WhereY() - 1;
      ASSERT_LE(rows, 19) << n << " x " << n << ", w = " << w;
      std::string all;
      for (int y = 1; y <= rows; ++y) {
        const std::string row = s.Row(y);
        int columns = 0;
        // Box characters take several UTF-8 bytes, so the row counts the bytes that are not
        // continuation bytes, which gives one count per cell.
        for (unsigned char ch : row) columns += (ch & 0xC0) != 0x80;
        EXPECT_LE(columns, 79) << row;
        all += row + "\n";
      }
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
          EXPECT_NE(all.find(" " + WholeText(a[i][j]) + " "), std::string::npos) << a[i][j] << "\n" << all;
    }
}

}  // namespace
}  // namespace nt
