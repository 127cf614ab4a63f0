// Integer expressions as a student copies them from a textbook: 2^59-1,
// 10^18-11, 3*2^40+1, (10^18-1)/9, -(10^9-1). One grammar for typed entries
// and command-line parameters, written without blanks:
//
//   expression := term { ("+" | "-") term }
//   term       := signed { ("*" | "/") signed }
//   signed     := ("+" | "-") signed | power
//   power      := primary [ "^" signed ]        right-associative: 2^3^2 = 2^9
//   primary    := literal | "(" expression ")"
//   literal    := digits [ "." digits ] [ ("E" | "e") [ "+" | "-" ] digits ]
//
// A sign binds less tightly than "^", as in mathematics: -2^2 = -4, and (-2)^2 = 4.
// A literal must be an integer (1E18, 7.0 and 1.5E1 are; 0.5 is not). The value
// is exact: every literal and every intermediate value must lie in the 128-bit
// range, "/" is taken only where it leaves no remainder, and "^" only with an
// exponent >= 0 (0^0 = 1). Pure: no console, no faults thrown.
#pragma once

#include <cstddef>
#include <string_view>

#include "whole/whole.h"

namespace nt {

// Why a text has no value, or kNone when it has one.
enum class ExpressionError {
  kNone,
  kSyntax,            // not of the grammar: a blank, a letter, a non-ASCII byte, ")(" ...
  kTooLong,           // longer than kMaxExpressionLength
  kFraction,          // a literal that is not an integer ("2^40+0.5")
  kRange,             // a literal or an intermediate value beyond the 128-bit range
  kDivisionByZero,    // x/0
  kInexactDivision,   // a quotient with a remainder (7/2)
  kNegativeExponent,  // 2^-1
};

// The longest text taken as an expression (an entry line holds at most 255
// characters; the bound also keeps the parser's recursion shallow).
inline constexpr std::size_t kMaxExpressionLength = 255;

struct ExpressionValue {
  Wide value = 0;  // meaningful only when error is kNone
  ExpressionError error = ExpressionError::kNone;

  bool Ok() const { return error == ExpressionError::kNone; }
};

// The value of the text. A text outside the grammar is kSyntax wherever the
// fault lies; otherwise the error is the first that evaluation meets, operands
// evaluated left to right before their operator.
ExpressionValue EvaluateExpression(std::string_view text);

}  // namespace nt
