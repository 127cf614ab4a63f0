// The console's watch over a factorisation: a key pressed while it runs stops
// it, and the report of what was found is written at the cursor.
#pragma once

#include "modkit/modkit.h"

namespace nt {

// The watch every program passes to Canonic, Phi and PrimRoot.
FactorWatch& KeyboardWatch();

}  // namespace nt
