#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "forms/core/component.h"
#include "forms/core/twips.h"
#include "forms/core/window_site.h"

namespace forms {

class Control;

// What a back-end does for one window, all in pixels: places and sizes are
// the outer ones, the frame included, already snapped to whole pixels.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual void show() = 0;
  virtual void resize(int widthPx, int heightPx) = 0;
  virtual void moveTo(int leftPx, int topPx) = 0;
  virtual void minimize() = 0;
  virtual void destroy() = 0;
  // A control's place changed: repaint it, or move its child window.
  virtual void controlChanged(const Control& control) = 0;
  virtual std::uint32_t handle() const = 0;
};

// What a back-end does for the program as a whole.
class Platform {
 public:
  virtual ~Platform() = default;
  // Called once the form holds all its controls.
  virtual std::unique_ptr<WindowPeer> createWindow(WindowSite& site) = 0;
  // Null when no component of that class can be made.
  virtual std::unique_ptr<Component> createComponent(std::string_view className) = 0;
  virtual int screenWidthPx() = 0;
  virtual int screenHeightPx() = 0;
  virtual std::u16string appPath() = 0;
  virtual void runLoop() = 0;
  virtual void quitLoop() = 0;
  // Shows the run-time error. A real back-end ends the program here.
  virtual void reportError(const std::string& message) = 0;
};

}  // namespace forms
