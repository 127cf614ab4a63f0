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

// What a terminal of columns x rows, too small for the screen, shows instead:
// "NT Suite needs a terminal of at least 80 × 25; this one is W × H" on one line
// when it fits, otherwise its two halves on lines of their own, broken between
// words, the sizes never split (four lines at 20 columns). Each line is shown
// centred.
std::vector<std::wstring> SmallTerminalNotice(int columns, int rows);

}  // namespace nt
