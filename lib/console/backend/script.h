// Script mode: keys are the bytes of an input (standard input, or a string in
// tests), decoded with the usual terminal escape sequences (key_decoder.h); the
// transcript of the screen goes to an output (standard output, or kept in memory).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/backend/backend.h"
#include "console/backend/key_decoder.h"
#include "console/backend/transcript.h"

namespace nt {

std::unique_ptr<ByteSource> MakeStringSource(std::string bytes);
std::unique_ptr<ByteSource> MakeFdSource(int fd);

class ScriptBackend : public Backend {
 public:
  // out_fd < 0 keeps the transcript in memory (see Transcript()).
  ScriptBackend(std::unique_ptr<ByteSource> input, int out_fd);

  std::optional<Key> WaitKey() override;
  bool PollKey() override;
  void Delay(int) override {}
  void Finish() override;
  void FinishFromSignal() override;
  void BeforeScroll(const Screen& screen) override;
  void BeforeClearScreen(const Screen& screen) override;

  // What has been written so far (in memory mode: everything).
  const std::string& Transcript() const { return transcript_.Text(); }

  // Decodes one key from the input; nothing at the end of the input.
  std::optional<Key> DecodeKey();

 private:
  void Flush();

  std::unique_ptr<ByteSource> in_;
  KeyDecoder decoder_;
  int out_fd_;
  TranscriptWriter transcript_;
};

// A script backend over a string of keys with the transcript in memory.
std::unique_ptr<ScriptBackend> MakeMemoryScriptBackend(std::string keys);

}  // namespace nt
