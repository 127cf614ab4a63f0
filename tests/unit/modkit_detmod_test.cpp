// DetMod: determinants modulo m by Euclidean row operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <numeric>
#include <random>
#include <vector>

#include "modkit/detmod.h"

namespace nt {
namespace {

// det(a) mod m by the sum over permutations: slow, but independent of elimination.
Whole DetByPermutations(const SquareMatrix& a, int n, Whole m) {
  // p starts as the identity; next_permutation then visits all n! orderings and returns false
  // after the last, ending the loop, so n = 6 gives 720 terms.
  std::vector<int> p(n);
  std::iota(p.begin(), p.end(), 0);
  Wide sum = 0;
  do {
    int inversions = 0;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) inversions += p[i] > p[j];
    // The sign is the parity of the inversions: p = {1, 0} has one, so its term starts at -1.
    Wide term = inversions % 2 ? -1 : 1;
    for (int i = 0; i < n; ++i) term = term * (a[i][p[i]] % m) % m;
    sum = (sum + term) % m;
  } while (std::next_permutation(p.begin(), p.end()));
  // C++ % keeps the dividend's sign, so sum may be negative; adding m maps it into [0, m), e.g. -3
  // mod 7 gives 4.
  return static_cast<Whole>((sum % m + m) % m);
}

TEST(DetMod, AgreesWithTheSumOverPermutations) {
  std::mt19937_64 rng(20240611);
  // Besides primes, m = 1 (every determinant is 0) and composites and powers of two, where not
  // every nonzero remainder is invertible.
  const Whole moduli[] = {1, 2, 4, 6, 12, 97, 360, 65536, 999999937, 999999999, 536870912};
  for (int round = 0; round < 3000; ++round) {
    const int n = 1 + static_cast<int>(rng() % 6);
    const Whole m =
        round % 3 == 0 ? moduli[rng() % std::size(moduli)] : 1 + static_cast<Whole>(rng() % 999999999);
    // Entries alternate between [-20, 20] and [-999999999, 999999999].
    const Whole top = round % 2 ? 999999999 : 20;
    SquareMatrix a{};
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) a[i][j] = static_cast<Whole>(rng() % (2 * top + 1)) - top;
    // A repeated row makes the determinant 0.
    if (n > 1 && round % 5 == 0) a[n - 1] = a[0];  // singular
    // DetMod rewrites its matrix, so a is kept intact for the reference sum.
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
    // A zero determinant is skipped, since elimination need not run to the end then.
    if (DetMod(b, n, m) == 0) continue;
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < i; ++j) ASSERT_EQ(b[i][j], 0) << i << ", " << j;
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) ASSERT_LE(2 * (b[i][j] < 0 ? -b[i][j] : b[i][j]), m);
  }
}

}  // namespace
}  // namespace nt
