// The divisibility test of Canonic's inner loop: one block of the wheel of 30,
// the eight divisors base + 6, 10, 12, 16, 18, 22, 28, 30, tested against the
// cofactor m without a single integer division.
//
// For each divisor d the quotient m/d is formed in double precision. With
// m < 2^60 and m/d < 2^50 (the blocks where base > m >> 50), fl(m) is within a
// relative 2^-53 of m and the division adds another 2^-53, so the computed
// quotient lies within (m/d) 2^-52 < 1/4 of m/d. When d divides m, rounding it
// to the nearest integer gives q = m/d exactly, and then q*d = m, so the low 32
// bits of q*d equal those of m. The test asks only for that, so it never misses
// a divisor; a divisor that does not divide m passes it by chance about once in
// 2^32 tries, and the caller's exact test sorts such a block out.
//
// The rounding uses the constant 1.5 * 2^52: for 0 <= x < 2^51 the sum x + C is
// a double whose low 51 significand bits are round(x), so the low 32 bits of its
// bit pattern are the low 32 bits of round(x). On x86-64 two divisors are
// tested at once with SSE2; elsewhere one at a time.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "whole/whole.h"

namespace nt::detail {

inline constexpr int kWheelOffsets[8] = {6, 10, 12, 16, 18, 22, 28, 30};
inline constexpr double kRoundingConstant = 6755399441055744.0;  // 1.5 * 2^52

// The test for one cofactor m < 2^60; blocks with base > m >> 50 and
// base + 30 < 2^32.
class WheelBlockTest {
 public:
  explicit WheelBlockTest(Whole m) : m_(m), m_as_double_(static_cast<double>(m)) {}

  // Whether the block may hold a divisor of m: true whenever one of its eight
  // divisors divides m.
  bool MayDivide(Whole base) const {
#if defined(__SSE2__)
    return MayDivideSse2(base);
#else
    return MayDivideScalar(base);
#endif
  }

  bool MayDivideScalar(Whole base) const {
    const std::uint32_t m_low = static_cast<std::uint32_t>(m_);
    bool any = false;
    for (int offset : kWheelOffsets) {
      const double d = static_cast<double>(base + offset);
      const double q = m_as_double_ / d + kRoundingConstant;
      // __builtin_bit_cast: the libc++ of the web build's Emscripten has no std::bit_cast.
      const std::uint32_t q_low = static_cast<std::uint32_t>(__builtin_bit_cast(std::uint64_t, q));
      any |= q_low * static_cast<std::uint32_t>(base + offset) == m_low;
    }
    return any;
  }

#if defined(__SSE2__)
  bool MayDivideSse2(Whole base) const {
    const __m128d m = _mm_set1_pd(m_as_double_);
    const __m128d c = _mm_set1_pd(kRoundingConstant);
    // m's low 32 bits in the low half of each 64-bit lane, where _mm_mul_epu32
    // leaves the low 32 bits of its products.
    const __m128i m_low = _mm_set1_epi64x(static_cast<long long>(static_cast<std::uint32_t>(m_)));
    const __m128d b = _mm_set1_pd(static_cast<double>(base));
    __m128i hits = _mm_setzero_si128();
    for (int i = 0; i < 8; i += 2) {
      const __m128d d = _mm_add_pd(b, _mm_set_pd(kWheelOffsets[i + 1], kWheelOffsets[i]));
      const __m128i q = _mm_castpd_si128(_mm_add_pd(_mm_div_pd(m, d), c));
      const __m128i d_low = _mm_castpd_si128(_mm_add_pd(d, c));  // d < 2^32: its bits
      const __m128i product = _mm_mul_epu32(q, d_low);
      hits = _mm_or_si128(hits, _mm_cmpeq_epi32(product, m_low));
    }
    // Only the low halves of the lanes (32-bit elements 0 and 2) count.
    return (_mm_movemask_ps(_mm_castsi128_ps(hits)) & 0b0101) != 0;
  }
#endif

 private:
  Whole m_;
  double m_as_double_;
};

}  // namespace nt::detail
