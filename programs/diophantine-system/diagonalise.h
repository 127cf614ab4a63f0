// The arithmetic of diophantine-system: Ax = b (m equations, n unknowns, both at
// most 10) diagonalised by integer row and column operations, the column
// operations kept in a unimodular U so that x = U y, and the solution read off the
// diagonal. Header-only, so that the benchmark runs the same code.
//
// Every entry of A, b and U stays within 10^18 in magnitude: each new entry is
// computed exactly in 128 bits (a product of two entries is below 10^36) and
// checked before it is stored, and the diagonalisation gives up as soon as one
// would pass 10^18. The solution itself is computed exactly in 128 bits.
#pragma once

#include <array>
#include <utility>

#include "whole/whole.h"

namespace nt::diophantine_system {

inline constexpr int kMaxSize = 10;
inline constexpr Whole kGuard = kTenTo18;

using Matrix = std::array<std::array<Whole, kMaxSize>, kMaxSize>;

struct System {
  int m = 0, n = 0;  // equations, unknowns
  Matrix a{};        // m x n
  std::array<Whole, kMaxSize> b{};
  Matrix u{};  // n x n, the column operations done so far
  int k = 0;   // pivots done; the rank at the end
  int nn = 0;  // columns still active
};

// U = the identity, no pivots, all columns active.
inline void Start(System& s) {
  for (int i = 0; i < s.n; ++i)
    for (int j = 0; j < s.n; ++j) s.u[i][j] = i == j ? 1 : 0;
  s.k = 0;
  s.nn = s.n;
}

// The operations, announced before they are done (numbers 1-based, c the
// multiplier added) and followed by Done. Quiet observes nothing.
struct Quiet {
  void SwapColumns(int, int) {}
  void SwapRows(int, int) {}
  void AddRows(Whole /*c*/, int /*from*/, int /*to*/) {}
  void AddColumns(Whole /*c*/, int /*from*/, int /*to*/) {}
  void NegateRow(int) {}
  void NegateColumn(int) {}
  void Done() {}
};

namespace detail {

// target -= q * source, unless the result passes 10^18 in magnitude.
inline bool Subtract(Whole& target, Whole q, Whole source) {
  Wide v = Wide(target) - Wide(q) * source;
  if (v > kGuard || v < -kGuard) return false;
  target = static_cast<Whole>(v);
  return true;
}

// Largest and second largest absolute value in a run of entries, scanned in
// order: an entry at least the largest becomes the largest (the former largest
// the second), one between them the second. Both start at 0, position first.
struct Top2 {
  Whole big = 0, second = 0;
  int at_big, at_second;
  explicit Top2(int first) : at_big(first), at_second(first) {}
  void See(Whole x, int at) {
    Whole v = Abs(x);
    if (v >= big) {
      second = big;
      at_second = at_big;
      big = v;
      at_big = at;
    } else if (v > second) {
      second = v;
      at_second = at;
    }
  }
};

template <class Obs>
bool RowStep(System& s, int p, bool& row_settled, bool& column_settled, Obs& obs) {
  Top2 t(p);
  for (int i = p; i < s.m; ++i) t.See(s.a[i][p], i);
  const int r1 = t.at_big, r2 = t.at_second;
  if (t.second != 0) {
    if (r1 == p) column_settled = false;
    const Whole q = NearestQuotient(s.a[r1][p], s.a[r2][p]);
    obs.AddRows(-q, r2 + 1, r1 + 1);
    for (int c = p; c < s.nn; ++c)
      if (!Subtract(s.a[r1][c], q, s.a[r2][c])) return false;
    if (!Subtract(s.b[r1], q, s.b[r2])) return false;
    obs.Done();
    return true;
  }
  if (r1 > p) {
    column_settled = false;
    obs.SwapRows(p + 1, r1 + 1);
    for (int c = p; c < s.nn; ++c) std::swap(s.a[p][c], s.a[r1][c]);
    std::swap(s.b[p], s.b[r1]);
    obs.Done();
  }
  if (s.a[p][p] < 0) {
    obs.NegateRow(p + 1);
    for (int c = p; c < s.nn; ++c) s.a[p][c] = -s.a[p][c];
    s.b[p] = -s.b[p];
    obs.Done();
  }
  row_settled = true;
  return true;
}

template <class Obs>
bool ColumnStep(System& s, int p, bool& row_settled, bool& column_settled, Obs& obs) {
  Top2 t(p);
  for (int j = p; j < s.nn; ++j) t.See(s.a[p][j], j);
  const int c1 = t.at_big, c2 = t.at_second;
  if (t.second != 0) {
    if (c1 == p) row_settled = false;
    const Whole q = NearestQuotient(s.a[p][c1], s.a[p][c2]);
    obs.AddColumns(-q, c2 + 1, c1 + 1);
    for (int i = p; i < s.m; ++i)
      if (!Subtract(s.a[i][c1], q, s.a[i][c2])) return false;
    for (int i = 0; i < s.n; ++i)
      if (!Subtract(s.u[i][c1], q, s.u[i][c2])) return false;
    obs.Done();
    return true;
  }
  if (c1 > p) {
    row_settled = false;
    obs.SwapColumns(p + 1, c1 + 1);
    for (int i = p; i < s.m; ++i) std::swap(s.a[i][p], s.a[i][c1]);
    for (int i = 0; i < s.n; ++i) std::swap(s.u[i][p], s.u[i][c1]);
    obs.Done();
  }
  if (s.a[p][p] < 0) {
    obs.NegateColumn(p + 1);
    for (int i = p; i < s.m; ++i) s.a[i][p] = -s.a[i][p];
    for (int i = 0; i < s.n; ++i) s.u[i][p] = -s.u[i][p];
    obs.Done();
  }
  column_settled = true;
  return true;
}

}  // namespace detail

// Brings A to diagonal form with positive pivots A(1,1) ... A(k,k) (k the rank)
// and zeros elsewhere in the rows and columns used. False when an entry would
// pass 10^18 in magnitude: the arrays then hold a half-done operation.
template <class Obs>
bool Diagonalise(System& s, Obs& obs) {
  while (s.k < s.m && s.k < s.nn) {
    const int c = s.k;  // the next pivot's column
    bool zero = true;
    for (int i = s.k; i < s.m && zero; ++i) zero = s.a[i][c] == 0;
    if (zero) {  // put the zero column last among the active ones
      const int last = s.nn - 1;
      obs.SwapColumns(c + 1, last + 1);
      for (int i = s.k; i < s.m; ++i) {
        s.a[i][c] = s.a[i][last];
        s.a[i][last] = 0;
      }
      for (int i = 0; i < s.n; ++i) std::swap(s.u[i][c], s.u[i][last]);
      --s.nn;
      obs.Done();
      continue;
    }
    const int p = s.k++;
    bool row_settled = false, column_settled = false;
    do {
      if (!row_settled) {
        if (!detail::RowStep(s, p, row_settled, column_settled, obs)) return false;
      } else {
        while (!column_settled)
          if (!detail::ColumnStep(s, p, row_settled, column_settled, obs)) return false;
      }
    } while (!(row_settled && column_settled));
  }
  return true;
}

enum class Kind { kNoRealSolution, kNoCongruenceSolution, kSolved };

struct Outcome {
  Kind kind = Kind::kSolved;
  Whole modulus = 0;               // the pivot whose congruence fails
  std::array<Wide, kMaxSize> x{};  // a particular solution, exact
};

// The solution of a diagonalised system: none when a right-hand side below the
// pivots is not 0 (no real solution) or a pivot does not divide its right-hand
// side; otherwise x = U y with y_i = b_i / d_i, the free unknowns 0.
inline Outcome Solve(const System& s) {
  Outcome o;
  for (int i = s.k; i < s.m; ++i)
    if (s.b[i] != 0) {
      o.kind = Kind::kNoRealSolution;
      return o;
    }
  std::array<Whole, kMaxSize> y{};
  for (int i = 0; i < s.k; ++i) {
    const Whole d = s.a[i][i];
    y[i] = NearestQuotient(s.b[i], d);
    if (Wide(y[i]) * d != s.b[i]) {
      o.kind = Kind::kNoCongruenceSolution;
      o.modulus = d;
      return o;
    }
  }
  for (int i = 0; i < s.n; ++i) {
    Wide x = 0;
    for (int j = 0; j < s.k; ++j) x += Wide(s.u[i][j]) * y[j];
    o.x[i] = x;
  }
  return o;
}

}  // namespace nt::diophantine_system
