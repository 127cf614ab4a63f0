// What the two programs on ax ≡ b (mod m) share: a, b and m from the command line
// (exactly three parameters; a bad one is a usage error), or typed after the
// sentence that says what will be found.
#pragma once

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "whole/whole.h"

namespace nt {

struct CongruenceInputs {
  Whole a;
  Whole b;
  Whole m;
  bool typed;  // asked at the keyboard: the sentence and three entry rows stand above
};

// The programs name these to NT_PROGRAM.
inline const Parameters kCongruenceParameters{
    OnBadParameter::kStop, {{{"a", -kTenTo18, kTenTo18}, {"b", -kTenTo18, kTenTo18}, {"m", 1, kTenTo18}}}};

// The numbers from the command line (parsed against kCongruenceParameters), or
// typed.
inline CongruenceInputs ReadCongruenceInputs(const CommandLine& line) {
  if (line.Taken()) return {line[0], line[1], line[2], false};
  CongruenceInputs in{0, 0, 0, true};
  WriteLn("Will find all solutions of the linear congruence ", "ax ≡ b (mod m) where");
  in.a = GetNumber(WhereX(), WhereY(), "a = ", "", -kTenTo18, kTenTo18, "│a│ ≤ 1000000000000000000");
  in.b = GetNumber(WhereX(), WhereY(), "b = ", "", -kTenTo18, kTenTo18, "│b│ ≤ 1000000000000000000");
  in.m = GetNumber(WhereX(), WhereY(), "m = ", "", 1, kTenTo18, "0 < m ≤ 1000000000000000000");
  return in;
}

}  // namespace nt
