// Script mode: keys are the bytes of an input (standard input, or a string in
// tests), decoded with the usual terminal escape sequences; the transcript of the
// screen goes to an output (standard output, or kept in memory).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/backend/backend.h"

namespace nt {

// Where the keys come from.
class ByteSource {
 public:
  static constexpr int kEnd = -1;
  static constexpr int kTimeout = -2;
  virtual ~ByteSource() = default;
  // The next byte; kEnd at the end of the input; kTimeout when nothing came
  // within timeout_ms (a negative timeout waits for ever).
  virtual int Next(int timeout_ms) = 0;
  // The next byte without taking it, waiting as Next does.
  virtual int Peek(int timeout_ms) = 0;
  // Whether a byte is waiting now. May look at the device only now and then.
  virtual bool Ready() = 0;
};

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
  const std::string& Transcript() const { return out_; }

  // Decodes one key from the input; nothing at the end of the input.
  std::optional<Key> DecodeKey();

 private:
  void Flush();
  int FollowUp();

  std::unique_ptr<ByteSource> in_;
  int out_fd_;
  std::string out_;
  bool last_was_cr_ = false;
};

// A script backend over a string of keys with the transcript in memory.
std::unique_ptr<ScriptBackend> MakeMemoryScriptBackend(std::string keys);

}  // namespace nt
