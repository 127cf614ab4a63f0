#include "whole/text.h"

namespace nt {

std::string WholeText(Whole value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
  return digits;
}

std::string FactorText(Whole value) { return value < 0 ? "(" + WholeText(value) + ")" : WholeText(value); }

}  // namespace nt
