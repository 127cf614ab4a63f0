// The terminal backend: ncursesw draws the screen at the top-left of the terminal
// and decodes the keys through terminfo, the cursor keys, Home and End in both of
// their forms ("ESC [ A" and "ESC O A") whatever terminfo says. The rest of an
// escape sequence is waited for ESCDELAY milliseconds (100 when it is not set).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/backend/backend.h"

namespace nt {

// Sets the terminal up; nothing when it cannot be used (no terminfo entry, say).
std::unique_ptr<Backend> OpenTerminalBackend();

}  // namespace nt
