/*
 * Resets the console and entries, installs an in-memory script backend fed with the keys, and
 * resets both again on destruction.
 */
#include "support/session.h"

#include "console/entry.h"

namespace nt::testing {

Session::Session(std::string keys) {
  ResetConsole();
  ResetEntries();
  auto backend = MakeMemoryScriptBackend(std::move(keys));
  // The pointer is taken before ownership moves into InstallBackend.
  backend_ = backend.get();
  InstallBackend(std::move(backend));
}

Session::~Session() {
  ResetConsole();
  ResetEntries();
}

std::optional<int> Session::Run(const std::function<void()>& body) { return RunUntilStop(body); }

std::string Session::Transcript() const { return backend_->Transcript() + TheScreen().Text(); }

std::string Session::Row(int y) const { return TheScreen().RowText(y); }

}  // namespace nt::testing
