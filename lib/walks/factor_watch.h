// The console's watch over a factorisation: a key pressed while it runs stops
// it, and the report of what was found is written at the cursor. Keys typed
// before it began are dropped at its start (in a terminal and in the web page; in
// script mode a key waiting in the script still stops it).
#pragma once

#include "modkit/modkit.h"

namespace nt {

// The watch every program passes to Canonic, Phi and PrimRoot.
FactorWatch& KeyboardWatch();

}  // namespace nt
