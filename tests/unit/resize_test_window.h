#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "forms/core/form.h"
#include "forms/headless/headless_platform.h"
#include "window/mevo_form.h"

namespace resize_test {

using forms::PixelSize;

// Log entries, as the headless back-end and the recording handler write them.
inline std::string run(int widthTwips, int heightTwips, const char* state = "") {
  return "run " + std::to_string(widthTwips) + "x" + std::to_string(heightTwips) + state;
}
inline const std::string kEnd = "end";
inline std::string notice(int top) { return "place Label2 8535," + std::to_string(top) + " 5415x255"; }
inline std::string browser(int height) { return "place WebBrowser 93,2658 13700x" + std::to_string(height); }
inline std::string resize(int widthPx, int heightPx) {
  return "resize " + std::to_string(widthPx) + "x" + std::to_string(heightPx);
}

// MevoForm, on the headless back-end, with its Resize handler wrapped so that
// the log shows where each run begins, at what size, and where it ends.
class ResizeWindow {
 public:
  ResizeWindow() : design_(recordingDesign()), form_(platform_, design_) {
    recorder() = &platform_;
    form_.load();
    platform_.processEvents();
  }
  ~ResizeWindow() { recorder() = nullptr; }

  // The window is shown at `size`, as if the window manager had mapped it so.
  void showAt(PixelSize size) {
    form_.systemResized(size.width, size.height);
    platform_.log.clear();
    form_.show();
    platform_.processEvents();
  }

  // The window manager gives the window another size, and answers what the
  // rules ask of it.
  void resizeTo(PixelSize size) {
    form_.systemResized(size.width, size.height);
    platform_.processEvents();
  }

  forms::FormWindow& form() { return form_; }
  forms::headless::HeadlessPlatform& platform() { return platform_; }
  const std::vector<std::string>& log() const { return platform_.log; }
  void clearLog() { platform_.log.clear(); }
  forms::Twips noticeTop() { return form_.label("Label2").top(); }
  forms::Twips browserHeight() { return form_.hosted("WebBrowser").height(); }

 private:
  static forms::headless::HeadlessPlatform*& recorder() {
    static forms::headless::HeadlessPlatform* platform = nullptr;
    return platform;
  }

  static void recordedResize(forms::Form& form) {
    std::ostringstream begin;
    begin << "run " << form.width() << "x" << form.height()
          << (form.windowState() == forms::kMinimized   ? " minimized"
              : form.windowState() == forms::kMaximized ? " maximized"
                                                        : "");
    recorder()->record(begin.str());
    mevo::MevoForm_Resize(form);
    recorder()->record(kEnd);
  }

  static forms::FormDesign recordingDesign() {
    forms::FormDesign design = mevo::mevoFormDesign();
    design.resize = recordedResize;
    return design;
  }

  forms::headless::HeadlessPlatform platform_;
  forms::FormDesign design_;
  forms::FormWindow form_;
};

}  // namespace resize_test
