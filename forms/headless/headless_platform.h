#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/core/form_window.h"
#include "forms/core/platform.h"

namespace forms::headless {

// A back-end with no window system behind it, for tests. It records every
// call the core makes into it, in order, and answers resizes the way a
// window manager would: later, from its event queue.
class HeadlessPlatform : public Platform {
 public:
  static constexpr std::uint32_t kWindowHandle = 0x00C0FFEE;

  int screenWidth = 1024;
  int screenHeight = 768;
  std::u16string appFolder = u"E:\\Pages";
  // What the window manager grants for a requested outer size.
  std::function<PixelSize(PixelSize)> grant = [](PixelSize asked) { return asked; };
  // Whether there is a window manager to iconify the window when asked.
  bool grantsMinimize = true;
  // A call whose log entry starts with this text fails with the run-time error.
  std::string failingCall;
  // Every call leaves the floating-point flags raised, as foreign code may.
  bool raisesFloatFlags = false;

  std::vector<std::string> log;
  std::vector<std::string> errors;
  bool loopQuit = false;

  // Delivers what the window system has queued (the answers to resizes).
  void processEvents();
  WindowSite& site() { return *site_; }

  std::unique_ptr<WindowPeer> createWindow(WindowSite& site) override;
  std::unique_ptr<Component> createComponent(std::string_view className) override;
  int screenWidthPx() override;
  int screenHeightPx() override;
  std::u16string appPath() override;
  void runLoop() override {}
  void quitLoop() override;
  void reportError(const std::string& message) override;

  void record(std::string entry);

 private:
  friend class HeadlessWindow;
  WindowSite* site_ = nullptr;
  std::deque<std::function<void()>> events_;
};

}  // namespace forms::headless
