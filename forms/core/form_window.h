#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/core/arithmetic.h"
#include "forms/core/control.h"
#include "forms/core/design.h"
#include "forms/core/form.h"
#include "forms/core/picture.h"
#include "forms/core/platform.h"
#include "forms/core/twips.h"
#include "forms/core/window_site.h"

namespace forms {

// A top-level window built from its design: the form its handlers see, the
// site its back-end reports to, and what the run time itself drives.
class FormWindow final : public Form, public WindowSite {
 public:
  FormWindow(Platform& platform, const FormDesign& design);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  // --- Form
  Twips height() const override;
  void setHeight(Twips height) override;
  Twips width() const override;
  void setWidth(Twips width) override;
  Twips left() const override;
  Twips top() const override;
  void move(Twips left, Twips top) override;
  std::int16_t windowState() const override;
  void setWindowState(std::int16_t state) override;
  std::uint32_t hWnd() const override;
  void unload() override;
  Image& image(std::string_view name) override;
  Label& label(std::string_view name) override;
  HostedControl& hosted(std::string_view name) override;
  Twips screenWidth() const override;
  Twips screenHeight() const override;
  std::u16string appPath() const override;

  // --- WindowSite
  const FormDesign& design() const override { return design_; }
  const std::vector<IconImage>& iconImages() const override { return iconImages_; }
  PixelRect outerRect() const override { return {leftPx_, topPx_, widthPx_, heightPx_}; }
  PixelSize clientSize() const override;
  void paintClient(Canvas& canvas) const override;
  const std::vector<HostedControl*>& hostedControls() const override { return hosted_; }
  HostedControl* keyboardControl() const override;
  void systemMoved(int leftPx, int topPx) override;
  void systemResized(int widthPx, int heightPx) override;
  void systemStateChanged(std::int16_t state) override;
  void systemFrameDragged(PixelRect outer) override;
  void systemPressed(int button, int shift, int clientX, int clientY) override;
  void systemReleased(int button, int clientX, int clientY) override;
  void systemPressLost() override { pressed_ = nullptr; }
  void systemClosed() override;

  // --- The run time's own.
  void load();
  void show();
  bool loaded() const { return !unloaded_; }
  // A run-time error was reported; nothing more is dispatched.
  bool failed() const { return failed_; }
  bool shown() const { return shown_; }
  void requireLoaded() const;
  const Picture& picture() const { return picture_; }
  // Top to bottom, as the design orders them.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // The topmost control whose rectangle holds a point of the client area.
  Control* controlAt(int clientX, int clientY) const;
  void controlChanged(const Control& control);

 private:
  template <class Call>
  void dispatch(Call&& call);
  template <class Method, class... Args>
  decltype(auto) toPeer(Method method, Args&&... args) const {
    return callForeign(method, *peer_, std::forward<Args>(args)...);
  }
  template <class Method, class... Args>
  decltype(auto) toPlatform(Method method, Args&&... args) const {
    return callForeign(method, platform_, std::forward<Args>(args)...);
  }
  void raiseResize();
  void requestSize(PixelSize size);
  void askSystem(PixelSize size);
  Control& find(std::string_view name, ControlKind kind);

  // The sizes the window system answered with `granted`: while the window
  // has that size, asking any of them again would only loop.
  struct Refusals {
    PixelSize granted;
    std::vector<PixelSize> asked;
  };

  Platform& platform_;
  const FormDesign& design_;
  Picture picture_;
  std::vector<IconImage> iconImages_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<HostedControl*> hosted_;
  std::unique_ptr<WindowPeer> peer_;

  int leftPx_ = 0;
  int topPx_ = 0;
  int widthPx_ = 0;
  int heightPx_ = 0;
  std::int16_t state_ = kNormal;
  bool shown_ = false;
  bool unloaded_ = false;
  bool failed_ = false;
  int dispatchDepth_ = 0;
  Control* pressed_ = nullptr;
  // One request at a time is on its way to the window system, so that each
  // answer is known to be the answer to it.
  std::optional<PixelSize> askedSize_;
  // What the window is to have once that answer is in.
  std::optional<PixelSize> queuedSize_;
  // The size the window system last reported, or was built with.
  PixelSize systemSize_;
  std::optional<Refusals> refusals_;
  // Restored from maximized: Resize waits for the restored size.
  bool awaitingRestoredSize_ = false;
};

}  // namespace forms
