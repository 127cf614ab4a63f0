// next-prime: the least prime above x (proved by sieving up to 10^9, a strong
// probable prime above), and how long the search took.
#include <string>

#include "console/console.h"
#include "console/entry.h"
#include "console/params.h"
#include "console/program.h"
#include "modkit/modkit.h"
#include "timing/timing.h"

using namespace nt;

namespace {

constexpr Whole kSieveTop = kTenTo9;
constexpr Whole kSearchTop = 999999999999999988;  // the search then ends at 999999999999999989

// The time of the search in words: its seconds part when it took less than a
// minute.
std::string SearchTime(const std::string& text) {
  const std::string under_a_minute = "0 Hours, 0 Minutes, ";
  if (text.compare(0, under_a_minute.size(), under_a_minute) == 0) return text.substr(under_a_minute.size());
  return text;
}

// A fractional parameter is taken to the nearest integer (ties to even). The
// command line takes what the prompt takes, the fixed answer's range included.
const Parameters kParameters{OnBadParameter::kStop, {{{"x", 0, kTenTo18, true}}}};

void Main(const CommandLine& line) {
  Whole x;
  if (line.Taken()) {
    x = line[0];
  } else {
    x = GetNumber(WhereX(), WhereY(), "Enter an integer x = ", "       where 0 ≤ x ≤ 1000000000000000000", 0,
                  kTenTo18);
  }

  Whole p = 0;
  std::string took;  // the time of the search
  if (x <= kSieveTop) {
    SetTimer();
    p = NextPrime(static_cast<std::int32_t>(x));
    took = ElapsedText();
  } else if (x <= kSearchTop) {
    p = x;
    SetTimer();
    do {
      ++p;
    } while (!(SPSP(2, p) && SPSP(3, p) && SPSP(5, p) && SPSP(7, p) && SPSP(11, p)));
    took = ElapsedText();
  }

  // The answer replaces the prompt row (its hint row is blank already).
  ClrEol();
  ClearRowsAbove(1);
  if (x <= kSieveTop) {
    WriteLn("The least prime p > ", x, " is ", p, ".");
    WriteLn("It took ", SearchTime(took), " to find this prime.");
  } else if (x <= kSearchTop) {
    WriteLn("The least prime > ", x);
    WriteLn("is probably       ", p, ".");
    WriteLn("Use certify to confirm that this number really is prime.");
    WriteLn("It took ", SearchTime(took), " to find this probable prime.");
  } else {
    // 1000000000000000003 is beyond the arithmetic's modulus range: a fixed answer.
    WriteLn("The least prime >  ", x);
    WriteLn("             is   1000000000000000003.");
  }
}

}  // namespace

NT_PROGRAM(Main, kParameters)
