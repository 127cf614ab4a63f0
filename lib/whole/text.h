// Whole numbers as text, and texts made of pieces: what the library's messages,
// the screen and the printer write.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "whole/whole.h"

namespace nt {

// Plain decimal with a leading "-" when negative; right-aligned in width columns.
std::string WholeText(Whole value, int width = 0);

// A 128-bit integer in plain decimal, with a leading "-" when negative.
std::string WideText(Wide value);

// The number of decimal digits of |n| (1 for 0): the width of WholeText(n)
// less its "-".
int DigitCount(Whole n);

// A number as the base of a power or as a factor after a product sign: in
// parentheses when negative, so that "(-5)²" and "3∙(-5)" read as meant (-5²
// would be -(5²)).
std::string FactorText(Whole value);

// The pieces written one after another as one text:
// Concat("FACTORIALS (MOD ", m, ")").
inline std::string TextPiece(std::string_view text) { return std::string(text); }
inline std::string TextPiece(const std::string& text) { return text; }
inline std::string TextPiece(const char* text) { return std::string(text); }
inline std::string TextPiece(Wide value) { return WideText(value); }
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) std::string TextPiece(T value) {
  return WholeText(static_cast<Whole>(value));
}
template <class... A>
std::string Concat(const A&... pieces) {
  std::string out;
  (out += ... += TextPiece(pieces));
  return out;
}

}  // namespace nt
