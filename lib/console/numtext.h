// Numbers as the user types them: decimal text with an optional sign, digits, an
// optional point with further digits and an optional exponent (1E18, -7, 3.0,
// 7.5), or an integer expression (2^59-1, whole/expression.h) wherever an integer
// is read. The value is kept exactly: its integer part (saturated far beyond any
// bound the programs use) and where its fraction lies, which is all the entry
// routines need to test integrality, compare with bounds and round.
#pragma once

#include <optional>
#include <string_view>

#include "whole/whole.h"

namespace nt {

struct TypedNumber {
  enum class Fraction { kZero, kBelowHalf, kHalf, kAboveHalf };
  bool negative = false;
  unsigned __int128 magnitude = 0;  // integer part of |x|, saturated at kHuge
  Fraction fraction = Fraction::kZero;

  static constexpr unsigned __int128 kHuge = static_cast<unsigned __int128>(1) << 100;

  // The integer n (its magnitude saturated at kHuge).
  static TypedNumber OfInteger(Wide n);

  bool IsIntegral() const { return fraction == Fraction::kZero; }
  // x minus x truncated toward zero is positive: a positive non-integral x.
  bool HasPositiveFraction() const { return !negative && !IsIntegral(); }
  // Compares x with an integer: negative, zero or positive like x - n.
  int Compare(Whole n) const;
  bool Within(Whole lo, Whole hi) const { return Compare(lo) >= 0 && Compare(hi) <= 0; }
  // x rounded to the nearest integer, ties to even; beyond the Whole range this
  // ends the program with run-time error 207.
  Whole Rounded() const;
};

// Parses the whole text as one plain number (no blanks allowed); nothing when it
// is not one.
std::optional<TypedNumber> ParseNumber(std::string_view text);

// What a number entry reads: a plain number exactly as ParseNumber reads it (a
// fraction included, for the entries that round), or else an integer expression,
// as its value. Nothing when the text is neither, or when the expression has no
// value (an intermediate beyond 128 bits, an inexact division ...).
std::optional<TypedNumber> ParseNumberEntry(std::string_view text);

// The command-line conversion: leading blanks are skipped, the rest must be a
// number or an integer expression (ParseNumberEntry).
std::optional<TypedNumber> ParseParameter(std::string_view text);

// A command-line parameter that must be an integer within lo..hi.
std::optional<Whole> ParamWhole(std::string_view text, Whole lo, Whole hi);

// The integer reader: optional sign, then decimal digits or "$" and hexadecimal
// digits. Nothing when the text is not such an integer or leaves the 32-bit range.
std::optional<std::int32_t> ParseLongInt(std::string_view text);

// What an entry with the integer reader reads: a text of the integer reader's
// form, or of the plain decimal form, exactly as ParseLongInt reads it (so 1E3
// and 1.5 stay refused); any other text as an integer expression whose value lies
// in the 32-bit range.
std::optional<std::int32_t> ParseLongIntEntry(std::string_view text);

}  // namespace nt
