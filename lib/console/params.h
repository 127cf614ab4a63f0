// Numbers from the command line. A program that takes its numbers as parameters
// names the forms it accepts (power-mod: a k m; least-root: p, or p a) and what a
// bad parameter does, in one Parameters constant that it gives the program frame
// (NT_PROGRAM). The frame parses the command line once against it and hands the
// program's main routine the CommandLine: when the count of parameters fits a
// form, each one is converted and checked against its bounds. A bad parameter
// is either a usage error, which the frame reports before anything else
// happens, or leaves the numbers to be typed, as the program's rules say.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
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
  kStop,  // a usage error: one line on standard error, exit code 2
  kAsk,   // the program asks for its numbers at the keyboard
};

// The parameters a program takes: its forms, at most one for each count.
struct Parameters {
  OnBadParameter on_bad;
  std::vector<std::vector<Param>> forms;
};

// A program without parameters (any given are left alone, and it asks).
inline const Parameters kNoParameters{OnBadParameter::kAsk, {}};

// The command line is wrong in a way the program cannot go on from: a bad
// parameter under kStop, or an option it does not know. The program ends with
// exit code 2 and this line (without a line end) on standard error.
struct UsageError {
  std::string line;
};

inline constexpr int kExitUsage = 2;

// Usage:
//   const Parameters kParameters{OnBadParameter::kStop, {{{"a", -kTenTo18, kTenTo18}, {"m", 1, kTenTo18}}}};
//   void Main(const CommandLine& line) {
//     if (line.Taken()) { a = line[0]; m = line[1]; } else { ... ask ... }
//   }
//   NT_PROGRAM(Main, kParameters)
class CommandLine {
 public:
  // Takes the form whose count fits the parameters (the words after the
  // program's name, without the first "--"), when every parameter is an
  // acceptable value. A bad one throws UsageError under kStop; under kAsk
  // nothing is taken. A count that fits no form takes nothing. The frame parses
  // (RunFrame); the words stay in argv, which outlives the program's run.
  CommandLine(int argc, char** argv, const Parameters& parameters);

  // Whether the parameters were taken; then line[i] is the value of the i-th.
  bool Taken() const { return taken_; }
  Whole operator[](std::size_t i) const { return values_[i]; }
  // The number of parameters given.
  int Count() const { return static_cast<int>(texts_.size()); }

 private:
  std::vector<std::string_view> texts_;
  std::vector<Whole> values_;
  bool taken_ = false;
};

// The usage-error line for a bad parameter of a form, for example
//   power-mod: m must be an integer with 0 < m ≤ 10^18 (got "0"); run power-mod
//   without parameters to type the numbers
// (one line). program is the name the program was run by, form_size the number
// of parameters of the form (one number, or several).
std::string BadParameterLine(std::string_view program, const Param& param, std::string_view text,
                             std::size_t form_size);

// The usage-error line for an option the program does not know:
//   power-mod: unknown option "--foo"; run power-mod --help for the usage
std::string UnknownOptionLine(std::string_view program, std::string_view option);

// The bounds of a parameter in words: "|a| ≤ 10^18", "0 ≤ k ≤ 10^18", "0 < m ≤ 10^18".
std::string RangeText(const Param& param);

// Whether a command-line word is an option (-h, --help, --x) rather than a
// number: a "-" followed by anything but a digit, a point or "(" can never start
// a number ("-5", "-.5", "-(10^9-1)" are numbers).
bool IsOption(std::string_view text);

// The word that ends the options: every word after it is a parameter, even one
// that looks like an option ("power-mod -- -5 3 7"). The first one is dropped
// from the parameters.
inline constexpr std::string_view kEndOfOptions = "--";

// The name a program was run by: argv[0] without its folder.
std::string_view ProgramName(const char* argv0);

}  // namespace nt
