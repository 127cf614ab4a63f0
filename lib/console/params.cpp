#include "console/params.h"

#include <optional>

#include "console/halt.h"
#include "console/numtext.h"

namespace nt {

namespace {

// The value of one parameter, or nothing when it is not acceptable.
std::optional<Whole> Convert(std::string_view text, const Param& param) {
  const std::optional<TypedNumber> x = ParseParameter(text);
  if (!x) return std::nullopt;
  if (!param.rounded) {
    if (!x->IsIntegral() || !x->Within(param.lo, param.hi)) return std::nullopt;
    return x->Rounded();
  }
  // Far beyond the bounds a value is refused before it is rounded; near them,
  // the rounded value decides.
  if (x->Compare(param.hi + 1) > 0 || x->Compare(param.lo - 1) < 0) return std::nullopt;
  const Whole value = x->Rounded();
  if (value < param.lo || value > param.hi) return std::nullopt;
  return value;
}

}  // namespace

CommandLine::CommandLine(int argc, char** argv, OnBadParameter on_bad) : on_bad_(on_bad) {
  for (int i = 1; i < argc; ++i) texts_.emplace_back(argv[i]);
}

bool CommandLine::Take(std::initializer_list<Param> form) {
  if (form.size() != texts_.size()) return false;
  std::vector<Whole> values;
  std::size_t i = 0;
  for (const Param& param : form) {
    const std::optional<Whole> value = Convert(texts_[i++], param);
    if (!value) {
      if (on_bad_ == OnBadParameter::kStop) Halt(0);
      return false;
    }
    values.push_back(*value);
  }
  values_ = std::move(values);
  return true;
}

}  // namespace nt
