// The reduced binary quadratic forms ax² + bxy + cy² of one discriminant
// d = b² - 4ac, with their contents gcd(a, b, c).
//
// A form is reduced when -│a│ < b ≤ │a│ < │c│ or 0 ≤ b ≤ │a│ = │c│. For d < 0 the
// list holds the positive definite ones (a > 0); for d > 0 every form with a > 0
// is followed by its negative-a twin (-a, b, -c). The order is that of a, then of
// │b│, a form with b > 0 just before its mirror with -b:
//   d < 0:  (a, b, c), then (a, -b, c) when 0 < b < a < c;
//   d > 0:  (a, b, c), (-a, b, -c), then (a, -b, c), (-a, -b, -c) when
//           0 < b < a and a ≠ │c│.
//
// Two ways to find the pairs (a, b) behind the list, which give the same list:
// ListFormsByTrial tries every b from its least to its greatest value for each a
// and tests 4a │ b² - d with a division (about │d│/8 divisions at │d│ = 10^9);
// ListForms solves b² ≡ d (mod 4a) instead, from the square roots of d modulo the
// prime powers that divide a, combined by the Chinese remainder theorem, and so
// takes a few operations per a. The program uses ListForms; the other is there to
// check it and to measure it against.
//
// Header-only, so that tests and benchmarks can include it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

#include "modkit/modkit.h"
#include "whole/whole.h"

namespace nt::discscan {

struct Form {
  std::int32_t a = 0, b = 0, c = 0, content = 0;
  bool operator==(const Form&) const = default;
};

struct FormList {
  std::vector<Form> forms;     // N = forms.size()
  std::int32_t primitive = 0;  // h: the forms of content 1
  bool operator==(const FormList&) const = default;
};

// The discriminants of forms that are not products of two linear factors: d ≠ 0,
// d ≡ 0 or 1 (mod 4), and d not a square.
inline bool IsFormDiscriminant(std::int64_t d) {
  if (d == 0) return false;
  const std::int64_t r = ((d % 4) + 4) % 4;
  if (r == 2 || r == 3) return false;
  if (d > 0) {
    const std::int64_t s = static_cast<std::int64_t>(FloorSqrt(d));
    if (s * s == d) return false;
  }
  return true;
}

// gcd(gcd(│a│, │b│), │c│), with gcd(x, 0) = x.
inline std::int32_t Content(std::int32_t a, std::int32_t b, std::int32_t c) {
  return std::gcd(std::gcd(a < 0 ? -a : a, b < 0 ? -b : b), c < 0 ? -c : c);
}

namespace detail {

// The greatest a that has reduced forms: 3a² ≤ -d for d < 0 (from b ≤ a ≤ c),
// 4a² ≤ d for d > 0 (from │c│ ≥ a).
inline std::int32_t LastA(std::int32_t d) {
  const std::int64_t n = d < 0 ? -static_cast<std::int64_t>(d) / 3 : static_cast<std::int64_t>(d) / 4;
  return static_cast<std::int32_t>(FloorSqrt(n));
}

// The values of b ≥ 0 that can belong to a reduced form with this a: for d < 0
// from ⌈√(4a² + d)⌉ (so that c ≥ a) to a; for d > 0 from 0 to ⌊√(d - 4a²)⌋ or a,
// whichever is less (so that │c│ ≥ a). Empty when lo > hi.
inline void BRange(std::int32_t d, std::int32_t a, std::int32_t& lo, std::int32_t& hi) {
  const std::int64_t aa = static_cast<std::int64_t>(a) * a;
  if (d < 0) {
    const std::int64_t t = 4 * aa + d;
    lo = 0;
    if (t > 0) {
      std::int64_t s = static_cast<std::int64_t>(FloorSqrt(t));
      if (s * s < t) ++s;
      lo = static_cast<std::int32_t>(s);
    }
    hi = a;
  } else {
    const std::int64_t t = static_cast<std::int64_t>(d) - 4 * aa;
    lo = 0;
    hi = t < aa ? static_cast<std::int32_t>(FloorSqrt(t)) : a;
  }
}

// Adds the form (a, b, c) with b ≥ 0 and 4a │ b² - d, and the forms that go with
// it, to the list.
inline void Record(FormList& list, std::int32_t d, std::int32_t a, std::int32_t b) {
  const std::int64_t bb = static_cast<std::int64_t>(b) * b;
  const std::int32_t c = static_cast<std::int32_t>((bb - d) / (4 * static_cast<std::int64_t>(a)));
  const std::int32_t g = Content(a, b, c);
  const std::int32_t before = static_cast<std::int32_t>(list.forms.size());
  if (d < 0) {
    list.forms.push_back({a, b, c, g});
    if (0 < b && b < a && a < c) list.forms.push_back({a, -b, c, g});
  } else {
    list.forms.push_back({a, b, c, g});
    list.forms.push_back({-a, b, -c, g});
    if (0 < b && b < a && a != -c) {
      list.forms.push_back({a, -b, c, g});
      list.forms.push_back({-a, -b, -c, g});
    }
  }
  if (g == 1) list.primitive += static_cast<std::int32_t>(list.forms.size()) - before;
}

}  // namespace detail

// The list by the direct loop: for each a, every b of BRange tested with a
// division.
inline FormList ListFormsByTrial(std::int32_t d) {
  FormList list;
  const std::int32_t last = detail::LastA(d);
  for (std::int32_t a = 1; a <= last; ++a) {
    std::int32_t lo, hi;
    detail::BRange(d, a, lo, hi);
    const std::int32_t four_a = 4 * a;
    for (std::int32_t b = lo; b <= hi; ++b) {
      if ((b * b - d) % four_a == 0) detail::Record(list, d, a, b);
    }
  }
  return list;
}

// The list from the square roots of d. With b = 2k + ε, ε = d mod 2, the
// condition 4a │ b² - d reads a │ g(k) = k² + εk + (ε - d)/4, since d ≡ ε (mod 4).
// The roots of g modulo every prime power q ≤ the last a are found once (modulo a
// prime from √d, by the library's Jacobi and SqrtModP, then lifted one power at a
// time by trying the p candidates above each root); for each a the roots modulo
// its prime powers are combined into the roots k0 modulo a (LinCon inverts), and
// each gives the b = 2k + ε with k ≡ k0 (mod a) in the range of b.
inline FormList ListForms(std::int32_t d) {
  FormList list;
  const std::int32_t last = detail::LastA(d);
  const std::int64_t eps = d & 1;
  const std::int64_t constant = (eps - d) / 4;  // exact: d ≡ ε (mod 4)

  // Smallest prime factors up to the last a.
  std::vector<std::int32_t> spf(static_cast<std::size_t>(last) + 1, 0);
  for (std::int32_t i = 2; i <= last; ++i) {
    if (spf[i] != 0) continue;
    for (std::int32_t j = i; j <= last; j += i)
      if (spf[j] == 0) spf[j] = i;
  }

  // The roots of g modulo each prime power q: roots[first[q] .. first[q] + count[q]).
  std::vector<std::int32_t> roots;
  std::vector<std::int32_t> first(static_cast<std::size_t>(last) + 1, 0);
  std::vector<std::int32_t> count(static_cast<std::size_t>(last) + 1, 0);
  auto g_mod = [&](std::int64_t k, std::int64_t q) { return ModReduce(k * k + eps * k + constant, q); };
  for (std::int32_t p = 2; p <= last; ++p) {
    if (spf[p] != p) continue;
    first[p] = static_cast<std::int32_t>(roots.size());
    if (p == 2) {
      for (std::int64_t k = 0; k < 2; ++k)
        if (g_mod(k, 2) == 0) roots.push_back(static_cast<std::int32_t>(k));
    } else {
      // (2k + ε)² ≡ d (mod p): k = (x - ε)/2 for each square root x of d.
      const std::int64_t n = ModReduce(d, p);
      const std::int64_t half = (p + 1) / 2;
      auto add = [&](std::int64_t x) { roots.push_back(static_cast<std::int32_t>(Mult(x - eps, half, p))); };
      if (n == 0) {
        add(0);
      } else if (Jacobi(n, p) == 1) {
        const std::int64_t x = SqrtModP(n, p);
        add(x);
        add(p - x);
      }
    }
    count[p] = static_cast<std::int32_t>(roots.size()) - first[p];
    // Lifting: a root modulo p·q lies above a root modulo q.
    for (std::int64_t q = p; q * p <= last; q *= p) {
      const std::int64_t next = q * p;
      const std::int32_t from = first[q], n = count[q];
      first[next] = static_cast<std::int32_t>(roots.size());
      for (std::int32_t i = 0; i < n; ++i) {
        for (std::int64_t x = roots[from + i]; x < next; x += q)
          if (g_mod(x, next) == 0) roots.push_back(static_cast<std::int32_t>(x));
      }
      count[next] = static_cast<std::int32_t>(roots.size()) - first[next];
    }
  }

  std::vector<std::int64_t> ks, combined;
  std::vector<std::int32_t> bs;
  for (std::int32_t a = 1; a <= last; ++a) {
    std::int32_t lo, hi;
    detail::BRange(d, a, lo, hi);
    if (hi < eps || lo > hi) continue;
    const std::int64_t k_lo = (lo - eps + 1) / 2;  // the least k with 2k + ε ≥ lo (lo - ε ≥ -1)
    const std::int64_t k_hi = (hi - eps) / 2;
    if (k_lo > k_hi) continue;

    // The roots modulo a, prime power by prime power.
    ks.assign(1, 0);
    std::int64_t modulus = 1;
    bool solvable = true;
    for (std::int32_t n = a; n > 1;) {
      const std::int32_t p = spf[n];
      std::int32_t q = 1;
      while (n % p == 0) {
        n /= p;
        q *= p;
      }
      if (count[q] == 0) {
        solvable = false;
        break;
      }
      Whole inverse, classes;  // modulus * inverse = 1 (mod q)
      LinCon(modulus, 1, q, inverse, classes);
      combined.clear();
      for (const std::int64_t s : ks) {
        for (std::int32_t i = 0; i < count[q]; ++i) {
          const std::int64_t r = roots[first[q] + i];
          combined.push_back(s + modulus * Mult(r - s, inverse, q));
        }
      }
      ks.swap(combined);
      modulus *= q;
    }
    if (!solvable) continue;

    bs.clear();
    for (const std::int64_t k0 : ks) {
      for (std::int64_t k = k_lo + ModReduce(k0 - k_lo, a); k <= k_hi; k += a)
        bs.push_back(static_cast<std::int32_t>(2 * k + eps));
    }
    std::sort(bs.begin(), bs.end());
    for (const std::int32_t b : bs) detail::Record(list, d, a, b);
  }
  return list;
}

}  // namespace nt::discscan
