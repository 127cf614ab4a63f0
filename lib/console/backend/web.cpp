// The web backend (see web.h). Compiled only by the web build's Emscripten; the
// page side is site/worker.js, which supplies Module.ntHost.
#if defined(__EMSCRIPTEN__)

#include "console/backend/web.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "console/backend/ansi_painter.h"
#include "console/backend/key_decoder.h"
#include "console/backend/transcript.h"

// The worker's side. Those marked async suspend the program (Asyncify) until
// the browser answers, so that the page stays live while a program waits.
// What changed since the last time: terminal output for the page's terminal,
// the transcript that script mode would have written meanwhile, and the
// screen's rows as text (screen_size < 0: the screen is as it was).
EM_JS(void, nt_web_present,
      (const char* paint, int paint_size, const char* transcript, int transcript_size, const char* screen,
       int screen_size),
      {
        Module.ntHost.present(UTF8ToString(paint, paint_size), UTF8ToString(transcript, transcript_size),
                              screen_size < 0 ? null : UTF8ToString(screen, screen_size));
      });
EM_JS(int, nt_web_take_keys, (unsigned char* buffer, int capacity),
      { return Module.ntHost.takeKeys(HEAPU8, buffer, capacity); });
EM_ASYNC_JS(void, nt_web_wait_keys, (), { await Module.ntHost.waitKeys(); });
EM_ASYNC_JS(void, nt_web_sleep, (int milliseconds), { await Module.ntHost.sleep(milliseconds); });
EM_ASYNC_JS(void, nt_web_yield, (), { await Module.ntHost.yieldNow(); });
// The printer device: what the printer writes to it goes to the page, which
// offers it as a download named after the native printer's file.
EM_JS(void, nt_web_make_printer, (const char* path, const char* name), {
  var fileName = UTF8ToString(name);
  var device = FS.makedev(64, 0);
  FS.registerDevice(device, {
    open: function(stream) {},
    close: function(stream) {},
    read: function(stream, buffer, offset, length, position) { return 0; },
    // A stream, not a file: the printer appends, and every place is its end.
    llseek: function(stream, offset, whence) {
  return 0; },
    write: function(stream, buffer, offset, length, position) {
  Module.ntHost.print(fileName, new Uint8Array(buffer.subarray(offset, offset + length)));
  return length;
    },
});
FS.mkdev(UTF8ToString(path), device);
});

namespace nt {

namespace {

// KeyPressed lets the browser deliver keys (and draw) at most this often; in
// between it answers from the keys already here.
constexpr double kYieldIntervalMs = 25;

class WebBackend : public Backend {
 public:
  WebBackend() : keys_(*this), decoder_(keys_) {}

  std::optional<Key> WaitKey() override {
    Present();
    return decoder_.Next();  // a person is typing: the input has no end
  }

  bool PollKey() override {
    if (!keys_.Buffered()) {
      if (emscripten_get_now() - last_yield_ms_ < kYieldIntervalMs) return false;
      Present();
      nt_web_yield();
      Yielded();
    }
    return decoder_.Ready();
  }

  void Delay(int milliseconds) override {
    Present();
    nt_web_sleep(milliseconds);
    Yielded();
  }

  // Keys typed ahead, as in a terminal: those here and those the worker holds.
  void DropTypedAhead() override {
    keys_.Take();
    keys_.Clear();
  }

  void AfterOutput() override {
    if (!drawing_page_) Present();
  }

  // A page is drawn from a cleared screen: it is shown whole at the next wait
  // rather than row by row.
  void BeforeClearScreen(const Screen& screen) override {
    drawing_page_ = true;
    transcript_.BeforeClearScreen(screen);
  }

  void BeforeScroll(const Screen& screen) override {
    painter_.Scroll(screen, out_);
    transcript_.BeforeScroll(screen);
  }

  void Finish() override { Present(); }
  void FinishFromSignal() override { Present(); }

 private:
  // The keys typed in the page, as the bytes a terminal sends, taken from the
  // worker whenever the program has let the browser run.
  class PageKeys : public ByteSource {
   public:
    explicit PageKeys(WebBackend& backend) : backend_(backend) {}

    // A sequence comes from the page in one piece, so a byte that is not here
    // yet is not part of the sequence being read: only a wait for ever (the
    // next key) waits.
    int Next(int timeout_ms) override {
      if (!Fill(timeout_ms)) return kTimeout;
      return static_cast<unsigned char>(bytes_[pos_++]);
    }
    int Peek(int timeout_ms) override {
      if (!Fill(timeout_ms)) return kTimeout;
      return static_cast<unsigned char>(bytes_[pos_]);
    }
    bool Ready() override { return Buffered(); }

    bool Buffered() const { return pos_ < bytes_.size(); }

    void Clear() {
      bytes_.clear();
      pos_ = 0;
    }

    // Takes what the worker holds.
    void Take() {
      if (pos_ == bytes_.size()) {
        bytes_.clear();
        pos_ = 0;
      }
      unsigned char chunk[256];
      for (;;) {
        int n = nt_web_take_keys(chunk, sizeof chunk);
        if (n <= 0) break;
        bytes_.append(reinterpret_cast<const char*>(chunk), static_cast<std::size_t>(n));
      }
    }

   private:
    bool Fill(int timeout_ms) {
      while (!Buffered()) {
        if (timeout_ms >= 0) return false;
        backend_.Present();
        nt_web_wait_keys();
        backend_.Yielded();
      }
      return true;
    }

    WebBackend& backend_;
    std::string bytes_;
    std::size_t pos_ = 0;
  };

  // The program has let the browser run: take the keys that came meanwhile.
  void Yielded() {
    last_yield_ms_ = emscripten_get_now();
    keys_.Take();
  }

  // Sends the page what changed on the screen, and the transcript so far: the
  // page keeps the transcript and the screen's text, so that it can offer the
  // whole run as script mode writes it, the screen as it stands at the end.
  void Present() {
    drawing_page_ = false;
    bool changed = false;
    if (screen_ && screen_->Version() != painted_version_) {
      painter_.Paint(*screen_, out_);
      painted_version_ = screen_->Version();
      std::string text = screen_->Text();
      changed = text != screen_text_;
      if (changed) screen_text_ = std::move(text);
    }
    if (out_.empty() && transcript_.Text().empty() && !changed) return;
    nt_web_present(out_.data(), static_cast<int>(out_.size()), transcript_.Text().data(),
                   static_cast<int>(transcript_.Text().size()), screen_text_.data(),
                   changed ? static_cast<int>(screen_text_.size()) : -1);
    out_.clear();
    transcript_.Clear();
  }

  PageKeys keys_;
  KeyDecoder decoder_;
  AnsiPainter painter_;
  std::string out_;
  TranscriptWriter transcript_;
  std::string screen_text_;  // the screen's rows as last sent
  std::uint64_t painted_version_ = ~std::uint64_t{0};
  double last_yield_ms_ = 0;
  bool drawing_page_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeWebBackend() { return std::make_unique<WebBackend>(); }

void InstallWebPrinter() {
  static const char kDevice[] = "/dev/nt-printer";
  nt_web_make_printer(kDevice, "lpt1.txt");
  setenv("NT_PRINTER", kDevice, 1);
}

}  // namespace nt

#endif  // __EMSCRIPTEN__
