// The web backend: the WebAssembly build of the suite runs a program in a page.
// The program runs in a worker of its own (site/worker.js); the screen model is
// sent to the page as terminal output for xterm.js, the keys typed there come
// back as the bytes a terminal sends and go through the script mode's key
// decoder, and every wait yields to the browser (Asyncify).
#pragma once

#include <memory>

#include "console/backend/backend.h"

namespace nt {

std::unique_ptr<Backend> MakeWebBackend();

// The printer of the web build: a device whose text goes to the page, which
// offers it as a file named lpt1.txt (the native printer's file) to download.
// NT_PRINTER names the device, so the printer itself is the native one.
void InstallWebPrinter();

}  // namespace nt
