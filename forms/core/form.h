#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/core/control.h"
#include "forms/core/design.h"
#include "forms/core/picture.h"
#include "forms/core/platform.h"
#include "forms/core/sizing_frame.h"
#include "forms/core/twips.h"

namespace forms {

// Window states as the handlers see them.
inline constexpr std::int16_t kNormal = 0;
inline constexpr std::int16_t kMinimized = 1;
inline constexpr std::int16_t kMaximized = 2;

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

// A top-level window built from its design. Handlers see its properties in
// twips; back-ends report what the window system did in pixels.
class Form {
 public:
  Form(Platform& platform, const FormDesign& design);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  // --- What handlers use.
  Twips height() const;
  void setHeight(Twips height);
  Twips width() const;
  void setWidth(Twips width);
  Twips left() const;
  Twips top() const;
  // Moves the window, keeping its size.
  void move(Twips left, Twips top);
  std::int16_t windowState() const;
  void setWindowState(std::int16_t state);
  std::uint32_t hWnd() const;
  void unload();

  Image& image(std::string_view name);
  Label& label(std::string_view name);
  HostedControl& hosted(std::string_view name);

  Twips screenWidth() const;
  Twips screenHeight() const;
  std::u16string appPath() const;

  // --- What the run time and its back-ends use.
  void load();
  void show();
  bool loaded() const { return !unloaded_; }
  // A run-time error was reported; nothing more is dispatched.
  bool failed() const { return failed_; }
  bool shown() const { return shown_; }
  void requireLoaded() const;

  const FormDesign& design() const { return design_; }
  const Picture& picture() const { return picture_; }
  const std::vector<Picture>& iconImages() const { return iconImages_; }
  // Top to bottom, as the design orders them.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  PixelRect outerRect() const { return {leftPx_, topPx_, widthPx_, heightPx_}; }
  PixelSize clientSize() const;
  // The topmost control whose rectangle holds a point of the client area.
  Control* controlAt(int clientX, int clientY) const;

  void systemMoved(int leftPx, int topPx);
  void systemResized(int widthPx, int heightPx);
  void systemStateChanged(std::int16_t state);
  // The user drags the run time's own frame: the rules apply before the
  // window takes the new geometry.
  void frameDragged(PixelRect outer);
  void mousePressed(int button, int shift, int clientX, int clientY);
  void mouseReleased(int button, int clientX, int clientY);
  // The press under way no longer belongs to the window.
  void releasePress() { pressed_ = nullptr; }
  void controlChanged(const Control& control);

 private:
  template <class Call>
  void dispatch(Call&& call);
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
  std::vector<Picture> iconImages_;
  std::vector<std::unique_ptr<Control>> controls_;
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
