/*
 * Matches the words after the program's name against the forms a program accepts and turns each
 * word into a bounded whole number, or builds the one-line usage errors for a bad parameter or an
 * unknown option. CommandLine drops the first "--" and uses the first form whose count fits the
 * words. It converts the words with Convert one by one and stops at the first failure, then either
 * throws UsageError or leaves nothing taken. RangeText, BoundText and Quoted put the error text
 * together.
 */
#include "console/params.h"

#include <optional>

#include "console/numtext.h"
#include "whole/text.h"

namespace nt {

namespace {

// The value of one parameter, or nothing when it is not acceptable.
std::optional<Whole> Convert(std::string_view text, const Param& param) {
  const std::optional<TypedNumber> x = ParseParameter(text);
  if (!x) return std::nullopt;
  if (!param.rounded) {
    // Without rounding, a fractional value is refused outright rather than taken to the nearest
    // integer.
    if (!x->IsIntegral() || !x->Within(param.lo, param.hi)) return std::nullopt;
    return x->Rounded();
  }
  // Far beyond the bounds a value is refused before it is rounded; near them,
  // the rounded value decides.
  if (x->Compare(param.hi + 1) > 0 || x->Compare(param.lo - 1) < 0) return std::nullopt;
  const Whole value = x->Rounded();
  // With hi = 10, the text 10.5 passes the coarse check (not above 11) and rounds to even 10, so
  // it is taken. The text 10.6 also passes, but it rounds to 11 and is refused here.
  if (value < param.lo || value > param.hi) return std::nullopt;
  return value;
}

// A bound as the help texts write it: powers of ten from 10^6 up as 10^k.
std::string BoundText(Whole n) {
  if (n < 0) return "-" + BoundText(-n);
  int exponent = 0;
  Whole rest = n;
  // Strips trailing zeros: 1000000 leaves rest 1 with exponent 6, so it prints as "10^6". 100000
  // (exponent 5) and 2000000 (rest 2) print in full. Zero skips the loop.
  while (rest >= 10 && rest % 10 == 0) {
    rest /= 10;
    ++exponent;
  }
  if (rest == 1 && exponent >= 6) return "10^" + WholeText(exponent);
  return WholeText(n);
}

// The text given, in double quotes, kept on one line: a quote, a backslash and
// the control characters are escaped.
std::string Quoted(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (char ch : text) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace

CommandLine::CommandLine(int argc, char** argv, const Parameters& parameters) {
  bool options_ended = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word(argv[i]);
    // Only the first "--" is dropped; a later one is kept as a parameter.
    if (word == kEndOfOptions && !options_ended) {
      options_ended = true;
      continue;
    }
    texts_.push_back(word);
  }
  for (const std::vector<Param>& form : parameters.forms) {
    // Forms are matched by count alone; the first form that fits decides, and no other form is
    // tried.
    if (form.size() != texts_.size()) continue;
    std::vector<Whole> values;
    for (std::size_t i = 0; i < form.size(); ++i) {
      const std::optional<Whole> value = Convert(texts_[i], form[i]);
      if (!value) {
        if (parameters.on_bad == OnBadParameter::kStop)
          throw UsageError{
              BadParameterLine(ProgramName(argc > 0 ? argv[0] : nullptr), form[i], texts_[i], form.size())};
        // Under kAsk a bad parameter leaves taken_ false and values_ empty.
        return;
      }
      values.push_back(*value);
    }
    values_ = std::move(values);
    taken_ = true;
    return;
  }
}

std::string RangeText(const Param& param) {
  const std::string name(param.name);
  const std::string hi = BoundText(param.hi);
  // Bounds with lo = -hi print as an absolute value.
  if (param.lo == -param.hi) return "|" + name + "| ≤ " + hi;
  // A positive lower bound is written as strict on lo - 1, so lo = 1 prints as "0 < m".
  if (param.lo > 0) return BoundText(param.lo - 1) + " < " + name + " ≤ " + hi;
  return BoundText(param.lo) + " ≤ " + name + " ≤ " + hi;
}

std::string BadParameterLine(std::string_view program, const Param& param, std::string_view text,
                             std::size_t form_size) {
  std::string line(program);
  line += ": ";
  line += param.name;
  line += param.rounded ? " must be a number with " : " must be an integer with ";
  line += RangeText(param);
  line += " (got " + Quoted(text) + "); run ";
  line += program;
  line += form_size == 1 ? " without parameters to type the number"  //
                         : " without parameters to type the numbers";
  return line;
}

std::string UnknownOptionLine(std::string_view program, std::string_view option) {
  std::string line(program);
  line += ": unknown option " + Quoted(option) + "; run ";
  line += program;
  line += " --help for the usage";
  return line;
}

bool IsOption(std::string_view text) {
  // A single "-" is shorter than two characters, so it counts as a number word, not an option.
  if (text.size() < 2 || text[0] != '-') return false;
  const char next = text[1];
  const bool number = (next >= '0' && next <= '9') || next == '.' || next == '(';
  return !number;
}

std::string_view ProgramName(const char* argv0) {
  // A missing or empty argv[0] still gives a name for the messages.
  if (!argv0 || !*argv0) return "program";
  std::string_view path(argv0);
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace nt
