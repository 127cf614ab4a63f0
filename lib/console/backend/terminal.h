// The terminal backend: ncursesw draws the screen at the top-left of the terminal
// and decodes the keys through terminfo.
#pragma once

#include <memory>

#include "console/backend/backend.h"

namespace nt {

// Sets the terminal up; nothing when it cannot be used (no terminfo entry, say).
std::unique_ptr<Backend> OpenTerminalBackend();

}  // namespace nt
