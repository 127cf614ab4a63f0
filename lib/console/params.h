// Numbers from the command line. A program that takes its numbers as parameters
// lists the forms it accepts (power-mod: a k m; least-root: p, or p a); when the
// count of parameters fits a form, each one is converted and checked against its
// bounds. A bad parameter either ends the program or leaves the numbers to be
// typed, as the program's rules say.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "whole/whole.h"

namespace nt {

// One parameter: its name, its bounds, and whether a fractional value is taken
// to the nearest integer (ties to even) instead of being refused.
struct Param {
  std::string_view name;
  Whole lo;
  Whole hi;
  bool rounded = false;
};

// What a bad parameter does.
enum class OnBadParameter {
  kStop,  // the program ends at once, silently, with exit code 0
  kAsk,   // the program asks for its numbers at the keyboard
};

// Usage:
//   CommandLine line(argc, argv, OnBadParameter::kStop);
//   if (line.Take({{"a", -kTenTo18, kTenTo18}, {"m", 1, kTenTo18}})) { a = line[0]; m = line[1]; }
//   else { ... ask ... }
class CommandLine {
 public:
  CommandLine(int argc, char** argv, OnBadParameter on_bad);

  // Whether the parameters are exactly of this form, each an acceptable value;
  // then line[i] is the value of the i-th. A count that does not fit gives false;
  // so does a bad parameter under kAsk, and under kStop it ends the program.
  bool Take(std::initializer_list<Param> form);

  Whole operator[](std::size_t i) const { return values_[i]; }
  // The number of parameters given.
  int Count() const { return static_cast<int>(texts_.size()); }

 private:
  std::vector<std::string_view> texts_;
  OnBadParameter on_bad_;
  std::vector<Whole> values_;
};

}  // namespace nt
