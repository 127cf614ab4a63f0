// The integer expressions against a reference evaluator of the test's own:
// tokens, a tree built by precedence climbing, and unbounded integers (limbs of
// 32 bits), every node's value then held to the 128-bit range. The two must
// agree on the value, or on why there is none.
//
// The first byte chooses the input's form: the bytes as they are, or each byte
// a token from a list (digits, operators, parentheses, literals in E form), so
// that most inputs are expressions worth evaluating.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "whole/expression.h"

namespace {

using nt::ExpressionError;
using U128 = unsigned __int128;

[[noreturn]] void Fail(const char* what, std::string_view text) {
  std::fprintf(stderr, "property failed: %s for text \"%.*s\"\n", what, static_cast<int>(text.size()),
               text.data());
  std::abort();
}

// ---------------------------------------------------------------------------
// Unbounded integers: a sign and the magnitude's limbs, least significant first,
// without leading zero limbs (zero has none and is never negative).

struct Big {
  bool negative = false;
  std::vector<std::uint32_t> limbs;

  bool IsZero() const { return limbs.empty(); }
};

void Trim(Big& x) {
  while (!x.limbs.empty() && x.limbs.back() == 0) x.limbs.pop_back();
  if (x.limbs.empty()) x.negative = false;
}

Big FromU128(U128 m, bool negative) {
  Big x;
  for (; m != 0; m >>= 32) x.limbs.push_back(static_cast<std::uint32_t>(m));
  x.negative = negative;
  Trim(x);
  return x;
}

int CompareMagnitude(const Big& a, const Big& b) {
  if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
  for (std::size_t i = a.limbs.size(); i-- > 0;)
    if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
  return 0;
}

std::vector<std::uint32_t> AddMagnitudes(const std::vector<std::uint32_t>& a,
                                         const std::vector<std::uint32_t>& b) {
  std::vector<std::uint32_t> r;
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    const std::uint64_t s = carry + (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0);
    r.push_back(static_cast<std::uint32_t>(s));
    carry = s >> 32;
  }
  return r;
}

// |a| - |b| for |a| >= |b|.
std::vector<std::uint32_t> SubtractMagnitudes(const std::vector<std::uint32_t>& a,
                                              const std::vector<std::uint32_t>& b) {
  std::vector<std::uint32_t> r;
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t d = static_cast<std::int64_t>(a[i]) - borrow - (i < b.size() ? b[i] : 0);
    borrow = d < 0 ? 1 : 0;
    if (d < 0) d += std::int64_t(1) << 32;
    r.push_back(static_cast<std::uint32_t>(d));
  }
  return r;
}

Big Add(const Big& a, const Big& b) {
  Big r;
  if (a.negative == b.negative) {
    r.limbs = AddMagnitudes(a.limbs, b.limbs);
    r.negative = a.negative;
  } else if (CompareMagnitude(a, b) >= 0) {
    r.limbs = SubtractMagnitudes(a.limbs, b.limbs);
    r.negative = a.negative;
  } else {
    r.limbs = SubtractMagnitudes(b.limbs, a.limbs);
    r.negative = b.negative;
  }
  Trim(r);
  return r;
}

Big Negated(Big a) {
  if (!a.IsZero()) a.negative = !a.negative;
  return a;
}

Big Multiply(const Big& a, const Big& b) {
  Big r;
  r.limbs.assign(a.limbs.size() + b.limbs.size(), 0);
  for (std::size_t i = 0; i < a.limbs.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs.size() || carry; ++j) {
      const std::uint64_t cur =
          r.limbs[i + j] + carry + std::uint64_t(a.limbs[i]) * (j < b.limbs.size() ? b.limbs[j] : 0);
      r.limbs[i + j] = static_cast<std::uint32_t>(cur);
      carry = cur >> 32;
    }
  }
  r.negative = a.negative != b.negative;
  Trim(r);
  return r;
}

// Within -2^127 .. 2^127 - 1.
bool InRange(const Big& x) {
  if (x.limbs.size() < 4) return true;
  if (x.limbs.size() > 4) return false;
  const std::uint32_t top = x.limbs[3];
  if (top < 0x80000000u) return true;
  // 2^127 exactly is in range only as a negative number.
  return x.negative && top == 0x80000000u && x.limbs[0] == 0 && x.limbs[1] == 0 && x.limbs[2] == 0;
}

// |x| as an unsigned 128-bit number, for x in range.
U128 MagnitudeOf(const Big& x) {
  U128 m = 0;
  for (std::size_t i = x.limbs.size(); i-- > 0;) m = (m << 32) | x.limbs[i];
  return m;
}

__int128 ToWide(const Big& x) {
  const U128 m = MagnitudeOf(x);
  return x.negative ? static_cast<__int128>(U128(0) - m) : static_cast<__int128>(m);
}

// ---------------------------------------------------------------------------
// Tokens and the tree.

struct Token {
  enum Kind { kNumber, kOperator, kOpen, kClose } kind;
  char op = 0;
  std::string text;  // of a number
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The tokens, or nothing when a character belongs to none.
std::optional<std::vector<Token>> Tokens(std::string_view s) {
  std::vector<Token> out;
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i > from;
  };
  while (i < s.size()) {
    const char c = s[i];
    if (IsDigit(c)) {
      const std::size_t from = i;
      digits();
      if (i < s.size() && s[i] == '.') {
        ++i;
        if (!digits()) return std::nullopt;
      }
      if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (!digits()) return std::nullopt;
      }
      out.push_back({Token::kNumber, 0, std::string(s.substr(from, i - from))});
    } else if (c == '+' || c == '-' || c == '*' || c == '/' || c == '^') {
      out.push_back({Token::kOperator, c, ""});
      ++i;
    } else if (c == '(') {
      out.push_back({Token::kOpen, c, ""});
      ++i;
    } else if (c == ')') {
      out.push_back({Token::kClose, c, ""});
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

struct Node {
  char op = 0;  // 0: a number; 'n': a sign -; otherwise the binary operator
  std::string number;
  std::unique_ptr<Node> left, right;
};

// Precedence climbing: + and - bind 1, * and / 2, a sign 3 (over its operand,
// so -2*3 is (-2)*3 but -2^2 is -(2^2)), ^ 4 and to the right.
class TreeBuilder {
 public:
  explicit TreeBuilder(const std::vector<Token>& tokens) : t_(tokens) {}

  std::unique_ptr<Node> Whole() {
    std::unique_ptr<Node> n = Parse(0);
    if (!n || k_ != t_.size()) return nullptr;
    return n;
  }

 private:
  static int Binding(char op) {
    switch (op) {
      case '+':
      case '-': return 1;
      case '*':
      case '/': return 2;
      case '^': return 4;
      default: return -1;
    }
  }

  std::unique_ptr<Node> Operand() {
    if (k_ >= t_.size()) return nullptr;
    const Token& t = t_[k_];
    if (t.kind == Token::kNumber) {
      ++k_;
      auto n = std::make_unique<Node>();
      n->number = t.text;
      return n;
    }
    if (t.kind == Token::kOpen) {
      ++k_;
      std::unique_ptr<Node> inner = Parse(0);
      if (!inner || k_ >= t_.size() || t_[k_].kind != Token::kClose) return nullptr;
      ++k_;
      return inner;
    }
    if (t.kind == Token::kOperator && (t.op == '+' || t.op == '-')) {
      ++k_;
      std::unique_ptr<Node> x = Parse(3);
      if (!x) return nullptr;
      if (t.op == '+') return x;
      auto n = std::make_unique<Node>();
      n->op = 'n';
      n->left = std::move(x);
      return n;
    }
    return nullptr;
  }

  // An operand and the operators that bind more tightly than above.
  std::unique_ptr<Node> Parse(int above) {
    std::unique_ptr<Node> left = Operand();
    while (left && k_ < t_.size() && t_[k_].kind == Token::kOperator && Binding(t_[k_].op) > above) {
      const char op = t_[k_++].op;
      // ^ to the right: its right side takes further ^ (and signs); the others
      // to the left.
      std::unique_ptr<Node> right = Parse(op == '^' ? 3 : Binding(op));
      if (!right) return nullptr;
      auto n = std::make_unique<Node>();
      n->op = op;
      n->left = std::move(left);
      n->right = std::move(right);
      left = std::move(n);
    }
    return left;
  }

  const std::vector<Token>& t_;
  std::size_t k_ = 0;
};

// ---------------------------------------------------------------------------
// Evaluation: operands left to right, then the operator; the first fault wins.

struct Result {
  Big value;
  ExpressionError error = ExpressionError::kNone;
};

Result Fault(ExpressionError e) { return {Big{}, e}; }

Result Checked(Big v) {
  if (!InRange(v)) return Fault(ExpressionError::kRange);
  return {std::move(v), ExpressionError::kNone};
}

Result Literal(const std::string& text) {
  // The digits as one string with the power of ten that scales them.
  std::string digits;
  long long scale = 0;
  std::size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) digits += text[i++];
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      digits += text[i++];
      --scale;
    }
  }
  if (i < text.size()) {  // E, a sign, digits
    ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    long long e = 0;
    for (; i < text.size(); ++i) e = std::min<long long>(e * 10 + (text[i] - '0'), 1000000000);
    scale += negative ? -e : e;
  }
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.empty()) return {Big{}, ExpressionError::kNone};
  while (digits.back() == '0') {
    digits.pop_back();
    ++scale;
  }
  if (scale < 0) return Fault(ExpressionError::kFraction);
  if (scale > 100) return Fault(ExpressionError::kRange);  // at least 10^100
  Big v, ten = FromU128(10, false);
  for (char c : digits) v = Add(Multiply(v, ten), FromU128(static_cast<U128>(c - '0'), false));
  for (long long k = 0; k < scale; ++k) v = Multiply(v, ten);
  return Checked(v);
}

Result Evaluate(const Node& n) {
  if (n.op == 0) return Literal(n.number);
  Result a = Evaluate(*n.left);
  if (a.error != ExpressionError::kNone) return a;
  if (n.op == 'n') return Checked(Negated(a.value));
  Result b = Evaluate(*n.right);
  if (b.error != ExpressionError::kNone) return b;
  switch (n.op) {
    case '+': return Checked(Add(a.value, b.value));
    case '-': return Checked(Add(a.value, Negated(b.value)));
    case '*': return Checked(Multiply(a.value, b.value));
    case '/': {
      if (b.value.IsZero()) return Fault(ExpressionError::kDivisionByZero);
      const U128 ma = MagnitudeOf(a.value), mb = MagnitudeOf(b.value);
      if (ma % mb != 0) return Fault(ExpressionError::kInexactDivision);
      return Checked(FromU128(ma / mb, a.value.negative != b.value.negative));
    }
    case '^': {
      if (b.value.negative) return Fault(ExpressionError::kNegativeExponent);
      // Python's powers: x^0 = 1 (0^0 too). A base of magnitude 2 or more to an
      // exponent of 128 or more is at least 2^128: out of range.
      const bool small_base = a.value.limbs.size() <= 1 && (a.value.IsZero() || a.value.limbs[0] == 1);
      if (!small_base && (b.value.limbs.size() > 1 || (!b.value.IsZero() && b.value.limbs[0] >= 128)))
        return Fault(ExpressionError::kRange);
      Big r = FromU128(1, false);
      if (small_base) {
        if (b.value.IsZero()) return Checked(r);
        if (a.value.IsZero()) return Checked(Big{});
        const bool odd = (b.value.limbs[0] & 1) != 0;
        return Checked(FromU128(1, a.value.negative && odd));
      }
      const std::uint32_t e = b.value.IsZero() ? 0 : b.value.limbs[0];
      for (std::uint32_t k = 0; k < e; ++k) r = Multiply(r, a.value);
      return Checked(r);
    }
    default: Fail("unknown node", "");
  }
}

// The reference's verdict.
Result Reference(std::string_view text) {
  if (text.size() > nt::kMaxExpressionLength) return Fault(ExpressionError::kTooLong);
  const std::optional<std::vector<Token>> tokens = Tokens(text);
  if (!tokens) return Fault(ExpressionError::kSyntax);
  const std::unique_ptr<Node> tree = TreeBuilder(*tokens).Whole();
  if (!tree) return Fault(ExpressionError::kSyntax);
  return Evaluate(*tree);
}

// Tokens that bytes stand for in the second form of input.
constexpr std::string_view kPieces[] = {
    "0",    "1",   "2",   "3",     "7",    "9",    "10",  "59", "127",  "128",
    "1E18", "7.0", "0.5", "2.5E1", "1E-1", "1E39", "+",   "-",  "*",    "/",
    "^",    "(",   ")",   "^(",    ")^",   "2^",   "10^", "-1", "(-2)", "99999999999999999999",
    " ",    "x",
};

void Check(std::string_view text) {
  const Result want = Reference(text);
  const nt::ExpressionValue got = nt::EvaluateExpression(text);
  if (got.error != want.error) Fail("the evaluator's verdict differs from the reference's", text);
  if (got.Ok() && got.value != ToWide(want.value))
    Fail("the evaluator's value differs from the reference's", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if ((data[0] & 1) == 0) {
    Check(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    return 0;
  }
  std::string text;
  constexpr std::size_t kCount = sizeof kPieces / sizeof kPieces[0];
  for (std::size_t i = 1; i < size; ++i) text += kPieces[data[i] % kCount];
  Check(text);
  return 0;
}
