// The number readers against a reference parse of the same text.
//
// Command line: ParseNumber, ParseParameter and ParamWhole must agree with the
// reference on whether the text is a number, its sign, its integer part, where its
// fraction lies and whether it is an integer within the bounds. Typed: GetNumber
// and GetLongInt, fed the text as one typed line, must return the reference's
// value when the first word of the line is an acceptable number and otherwise
// refuse it and ask again (here the input then ends: run-time error 100). The
// 32-bit reader ParseLongInt is checked the same way. Where the text is no plain
// number, the entries and the parameters read it as an integer expression: their
// reference is then the expression's value (the evaluator has a fuzz target of
// its own against a reference evaluator, expression_fuzz.cpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "console/backend/script.h"
#include "console/console.h"
#include "console/entry.h"
#include "console/halt.h"
#include "console/numtext.h"
#include "whole/expression.h"

namespace {

using nt::TypedNumber;
using nt::Whole;
using U128 = unsigned __int128;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "property failed: %s for text \"%.*s\"\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

bool Digit(char c) { return c >= '0' && c <= '9'; }

// The reference: the text split by its grammar first, then the value built from
// the digit string with the point moved by the exponent.
std::optional<TypedNumber> Reference(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::size_t a = i;
  while (i < s.size() && Digit(s[i])) ++i;
  std::string int_digits(s.substr(a, i - a));
  if (int_digits.empty()) return std::nullopt;
  std::string frac_digits;
  if (i < s.size() && s[i] == '.') {
    std::size_t b = ++i;
    while (i < s.size() && Digit(s[i])) ++i;
    frac_digits = s.substr(b, i - b);
    if (frac_digits.empty()) return std::nullopt;
  }
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool exp_negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) exp_negative = s[i++] == '-';
    std::size_t c = i;
    while (i < s.size() && Digit(s[i])) {
      if (exponent < 10000000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (i == c) return std::nullopt;
    if (exp_negative) exponent = -exponent;
  }
  if (i != s.size()) return std::nullopt;

  const std::string digits = int_digits + frac_digits;
  const long long point = static_cast<long long>(int_digits.size()) + exponent;  // digits before the point
  const long long n = static_cast<long long>(digits.size());

  // Integer part: digits[0, point) followed by point - n zeros when the point
  // lies beyond the digits.
  std::string integer;
  if (point > 0) integer = digits.substr(0, static_cast<std::size_t>(std::min(point, n)));
  std::size_t first = integer.find_first_not_of('0');
  integer = first == std::string::npos ? "" : integer.substr(first);
  const long long zeros = point > n ? point - n : 0;
  const U128 huge = TypedNumber::kHuge;
  U128 magnitude = 0;
  if (!integer.empty()) {
    if (static_cast<long long>(integer.size()) + zeros > 31) {
      magnitude = huge;  // at least 10^31 > 2^100
    } else {
      for (char c : integer) magnitude = magnitude * 10 + static_cast<unsigned>(c - '0');
      for (long long k = 0; k < zeros; ++k) magnitude *= 10;
      if (magnitude > huge) magnitude = huge;
    }
  }

  // Fraction: the digits after the point, with -point zeros before them when the
  // point lies before the digits.
  std::string fraction;
  if (point < 0) fraction = std::string(static_cast<std::size_t>(std::min<long long>(-point, 2)), '0');
  fraction += digits.substr(static_cast<std::size_t>(std::clamp<long long>(point, 0, n)));
  TypedNumber x;
  x.negative = negative;
  x.magnitude = magnitude;
  if (fraction.find_first_not_of('0') == std::string::npos) {
    x.fraction = TypedNumber::Fraction::kZero;
  } else if (fraction[0] < '5') {
    x.fraction = TypedNumber::Fraction::kBelowHalf;
  } else if (fraction[0] > '5' || fraction.find_first_not_of('0', 1) != std::string::npos) {
    x.fraction = TypedNumber::Fraction::kAboveHalf;
  } else {
    x.fraction = TypedNumber::Fraction::kHalf;
  }
  if (x.magnitude == 0 && x.fraction == TypedNumber::Fraction::kZero) x.negative = false;
  return x;
}

bool Same(const std::optional<TypedNumber>& a, const std::optional<TypedNumber>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  return a->negative == b->negative && a->magnitude == b->magnitude && a->fraction == b->fraction;
}

// x as an exact value compared with the integer n: negative, zero or positive.
int ReferenceCompare(const TypedNumber& x, Whole n) {
  __int128 t = static_cast<__int128>(x.magnitude);  // |x| truncated; below 2^101
  if (x.negative) t = -t;
  if (t != n) return t < n ? -1 : 1;
  if (x.fraction == TypedNumber::Fraction::kZero) return 0;
  return x.negative ? -1 : 1;
}

// The reference 32-bit reader: optional sign, then decimal digits or "$" and
// hexadecimal digits; "$80000000" to "$FFFFFFFF" are the negative numbers they
// stand for in 32 bits.
std::optional<std::int32_t> ReferenceLongInt(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = i < s.size() && s[i] == '$';
  if (hex) ++i;
  if (i == s.size()) return std::nullopt;
  U128 v = 0;
  for (; i < s.size(); ++i) {
    int d = Digit(s[i])                         ? s[i] - '0'
            : hex && s[i] >= 'a' && s[i] <= 'f' ? s[i] - 'a' + 10
            : hex && s[i] >= 'A' && s[i] <= 'F' ? s[i] - 'A' + 10
                                                : -1;
    if (d < 0) return std::nullopt;
    if (v < (U128(1) << 64)) v = v * (hex ? 16 : 10) + static_cast<unsigned>(d);
  }
  if (v >= (U128(1) << 64)) return std::nullopt;
  __int128 value = static_cast<__int128>(v);
  if (negative) value = -value;
  if (hex && value > std::numeric_limits<std::int32_t>::max() && value <= 0xFFFFFFFFLL)
    value -= __int128(1) << 32;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// What an entry or a parameter reads: the plain number, or else the value of an
// integer expression.
std::optional<TypedNumber> EntryReference(std::string_view s) {
  if (std::optional<TypedNumber> plain = Reference(s)) return plain;
  const nt::ExpressionValue x = nt::EvaluateExpression(s);
  if (!x.Ok()) return std::nullopt;
  TypedNumber t;
  t.negative = x.value < 0;
  const U128 magnitude = x.value < 0 ? U128(0) - static_cast<U128>(x.value) : static_cast<U128>(x.value);
  t.magnitude = std::min<U128>(magnitude, TypedNumber::kHuge);
  return t;
}

// The same for the integer reader: a plain number that the reader refuses (1E3,
// 1.5) stays refused.
std::optional<std::int32_t> LongEntryReference(std::string_view s) {
  if (std::optional<std::int32_t> plain = ReferenceLongInt(s)) return plain;
  if (Reference(s)) return std::nullopt;
  const nt::ExpressionValue x = nt::EvaluateExpression(s);
  if (!x.Ok() || x.value < std::numeric_limits<std::int32_t>::min() ||
      x.value > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(x.value);
}

// Runs body on a fresh console whose keys are the given bytes; the exit code of
// the stop that ended it, or nothing when it returned.
std::optional<int> Typed(const std::string& keys, const std::function<void()>& body) {
  nt::ResetConsole();
  nt::ResetEntries();
  nt::InstallBackend(nt::MakeMemoryScriptBackend(keys));
  std::optional<int> code = nt::RunUntilStop(body);
  const int x = nt::WhereX(), y = nt::WhereY();
  if (x < 1 || x > nt::Screen::kCols || y < 1 || y > nt::Screen::kRows) Fail("cursor off the screen", keys);
  return code;
}

constexpr Whole kBounds[][2] = {
    {1, nt::kTenTo18}, {-nt::kTenTo18, nt::kTenTo18}, {0, 0}, {-5, 5},
    {2, 1000},         {nt::kTenTo18, nt::kTenTo18},
};

void CheckText(std::string_view text, unsigned selector) {
  const std::optional<TypedNumber> want = Reference(text);
  const std::optional<TypedNumber> got = nt::ParseNumber(text);
  if (!Same(got, want)) Fail("ParseNumber differs from the reference", text);
  // A command-line parameter may have blanks in front.
  const std::size_t first = text.find_first_not_of(' ');
  const std::optional<TypedNumber> param_want =
      EntryReference(first == std::string_view::npos ? "" : text.substr(first));
  if (!Same(nt::ParseParameter(std::string("  ") + std::string(text)), param_want))
    Fail("ParseParameter does not skip leading blanks", text);

  const Whole lo = kBounds[selector % 6][0], hi = kBounds[selector % 6][1];
  const bool acceptable = param_want && param_want->fraction == TypedNumber::Fraction::kZero &&
                          ReferenceCompare(*param_want, lo) >= 0 && ReferenceCompare(*param_want, hi) <= 0;
  const std::optional<Whole> param = nt::ParamWhole(text, lo, hi);
  if (param.has_value() != acceptable)
    Fail("ParamWhole accepts what the reference refuses, or the reverse", text);
  if (param && ReferenceCompare(*param_want, *param) != 0) Fail("ParamWhole's value", text);
  if (!Same(nt::ParseNumberEntry(text), EntryReference(text))) Fail("ParseNumberEntry", text);
  if (nt::ParseLongIntEntry(text) != LongEntryReference(text)) Fail("ParseLongIntEntry", text);
  if (want) {
    for (Whole n : {lo, hi, Whole{0}, Whole{-1}, Whole{1}, nt::kTenTo18, -nt::kTenTo18})
      if (got->Compare(n) != ReferenceCompare(*want, n)) Fail("Compare", text);
  }

  const std::optional<std::int32_t> long_want = ReferenceLongInt(text);
  if (nt::ParseLongInt(text) != long_want) Fail("ParseLongInt differs from the reference", text);

  // Typed: one line, then the end of the input. The reader takes the characters
  // that fit in its field (after "n = " in column 1: columns 5 to 79, 75 of
  // them) and the first word of the line.
  if (text.find_first_of("\r\n\b\x7f\x1b") != std::string_view::npos) return;
  for (unsigned char c : text)
    if (c < ' ' || c > '~') return;
  std::string line(text.substr(0, 75));
  std::size_t a = line.find_first_not_of(' ');
  std::string word = a == std::string::npos ? "" : line.substr(a, line.find(' ', a) - a);
  const std::optional<TypedNumber> typed = EntryReference(word);
  const bool typed_ok = typed && typed->fraction == TypedNumber::Fraction::kZero &&
                        ReferenceCompare(*typed, lo) >= 0 && ReferenceCompare(*typed, hi) <= 0;
  Whole value = 0;
  std::optional<int> code = Typed(line + "\r", [&] { value = nt::GetNumber(1, 1, "n = ", "hint", lo, hi); });
  if (typed_ok != !code.has_value())
    Fail("GetNumber accepts what the reference refuses, or the reverse", text);
  if (code && *code != 100) Fail("GetNumber ended otherwise than at the end of the input", text);
  if (typed_ok && ReferenceCompare(*typed, value) != 0) Fail("GetNumber's value", text);

  const std::optional<std::int32_t> typed_long = LongEntryReference(word);
  std::int32_t long_value = 0;
  code = Typed(line + "\r", [&] { long_value = nt::GetLongInt(1, 1, "n = ", "", -1000, 1000000); });
  const bool long_ok = typed_long && *typed_long >= -1000 && *typed_long <= 1000000;
  if (long_ok != !code.has_value())
    Fail("GetLongInt accepts what the reference refuses, or the reverse", text);
  if (long_ok && long_value != *typed_long) Fail("GetLongInt's value", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the bounds; the rest is the text.
  CheckText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), data[0]);
  return 0;
}
