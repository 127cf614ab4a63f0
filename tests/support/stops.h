// How a library routine ends, seen without a console: the message of a library
// stop, or the code of an arithmetic fault.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "whole/whole.h"

namespace nt::testing {

// The message of the library stop that body ends with, each line followed by
// "\n" as the program frame writes it; nothing when body returns.
inline std::optional<std::string> StopMessage(const std::function<void()>& body) {
  try {
    body();
  } catch (const LibraryStop& stop) {
    std::string text;
    for (const std::string& line : stop.lines) text += line + "\n";
    return text;
  }
  return std::nullopt;
}

// The run-time error code of the arithmetic fault that body ends with; nothing
// when body returns.
inline std::optional<int> FaultCode(const std::function<void()>& body) {
  try {
    body();
  } catch (const ArithmeticFault& fault) {
    return fault.code;
  }
  return std::nullopt;
}

}  // namespace nt::testing
