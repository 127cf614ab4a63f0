// det(A) (mod m) for an n x n integer matrix, n <= 9, 0 < m < 10^9, by Euclidean
// row operations: the entries are first replaced by their nearest residues modulo
// m; then, column by column, the Euclidean algorithm on pairs of rows (subtracting
// the nearest-quotient multiple of one row from the other, and reducing the changed
// row modulo m outside the column being worked on) leaves one non-zero entry at or
// below the diagonal, which a row swap brings onto it; the diagonal product,
// reduced after every factor, is the determinant.
//
// Header-only, so that det-walk (which explains every step), det-menu (which shows
// none) and the benchmarks share one elimination. The steps are reported to an
// observer; DetQuiet observes nothing.
//
// Every value stays in 64 bits: entries outside the working column are nearest
// residues, at most m/2 < 5*10^8 in magnitude; the entries of the working column
// only shrink; so a quotient is at most m/2 + 1 in magnitude and a changed entry
// at most (m/2 + 1)(m/2) + m/2 < 2.6*10^17 before its reduction.
#pragma once

#include <array>
#include <utility>

#include "whole/whole.h"

namespace nt {

// A square integer matrix of order up to 9, in its upper-left n x n block: the
// one matrix type of the determinant programs.
inline constexpr int kMaxOrder = 9;
using SquareMatrix = std::array<std::array<Whole, kMaxOrder>, kMaxOrder>;

// The steps of the elimination, for an observer that shows them. Row and column
// numbers are 1-based, as they are written on the screen.
struct DetQuiet {
  void Reduced() {}                                   // every entry is now its nearest residue
  void AllZero(int /*k*/) {}                          // rows k..n of column k are all 0: det = 0
  void BeginColumn(int /*k*/) {}                      // the first non-zero entry of column k is found
  void BeginPair(int /*i*/, int /*j*/, int /*k*/) {}  // rows i and j both non-zero in column k
  void Quotient(Whole /*q*/, int /*i*/, int /*j*/, int /*k*/) {}  // row i -= q * row j is next
  void Subtracted(int /*i*/, int /*j*/, int /*k*/) {}             // done; row i is reduced next
  void RowReduced(int /*i*/, int /*j*/, int /*k*/) {}             // row i reduced modulo m
  void EndPair(int /*j*/, int /*k*/) {}                           // row j has lost its entry in column k
  void Swap(int /*k*/, int /*i*/) {}                              // rows k and i are swapped next
  void EndColumn(int /*k*/) {}                                    // column k is done
  void Triangular() {}                                            // the diagonal is multiplied next
};

// det(b) (mod m) in [0, m). b (its upper-left n x n block) is the working copy:
// it is reduced and brought to upper-triangular form (unless a column runs out of
// non-zero entries, where the result is 0 at once).
template <class Steps>
Whole DetMod(SquareMatrix& b, int n, Whole m, Steps& steps) {
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) b[i][j] = NearestResidue(b[i][j], m);
  steps.Reduced();
  Whole s = 1;
  for (int k = 0; k < n - 1; ++k) {
    bool first = true;
    for (;;) {
      int i = k;
      while (i < n && b[i][k] == 0) ++i;
      if (i == n) {
        steps.AllZero(k + 1);
        return 0;
      }
      if (first) {
        first = false;
        steps.BeginColumn(k + 1);
      }
      int j = i + 1;
      while (j < n && b[j][k] == 0) ++j;
      if (j == n) {  // row i alone is non-zero in column k
        if (i > k) {
          steps.Swap(k + 1, i + 1);
          for (int c = k; c < n; ++c) std::swap(b[k][c], b[i][c]);
          s = -s;
        }
        break;
      }
      steps.BeginPair(i + 1, j + 1, k + 1);
      if (Abs(b[j][k]) > Abs(b[i][k])) std::swap(i, j);
      do {
        const Whole q = NearestQuotient(b[i][k], b[j][k]);
        steps.Quotient(q, i + 1, j + 1, k + 1);
        for (int c = k; c < n; ++c) b[i][c] -= q * b[j][c];
        steps.Subtracted(i + 1, j + 1, k + 1);
        for (int c = k + 1; c < n; ++c) b[i][c] = NearestResidue(b[i][c], m);
        steps.RowReduced(i + 1, j + 1, k + 1);
        std::swap(i, j);
      } while (b[j][k] != 0);
      steps.EndPair(j + 1, k + 1);
    }
    steps.EndColumn(k + 1);
  }
  steps.Triangular();
  for (int i = 0; i < n; ++i) s = NearestResidue(s * b[i][i], m);
  if (s < 0) s += m;
  return s;
}

inline Whole DetMod(SquareMatrix& b, int n, Whole m) {
  DetQuiet quiet;
  return DetMod(b, n, m, quiet);
}

}  // namespace nt
