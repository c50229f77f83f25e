#pragma once

#include <cstdint>
#include <vector>

#include "forms/core/canvas.h"
#include "forms/core/control.h"
#include "forms/core/design.h"
#include "forms/core/picture.h"
#include "forms/core/twips.h"

namespace forms {

// A window as its back-end sees it: what to show, and the one way to report
// what the window system did, all in pixels.
class WindowSite {
 public:
  virtual const FormDesign& design() const = 0;
  virtual const std::vector<IconImage>& iconImages() const = 0;
  virtual PixelRect outerRect() const = 0;
  virtual PixelSize clientSize() const = 0;
  virtual void paintClient(Canvas& canvas) const = 0;
  virtual const std::vector<HostedControl*>& hostedControls() const = 0;
  // The hosted control that has the keyboard when the window has it, or null.
  virtual HostedControl* keyboardControl() const = 0;

  virtual void systemMoved(int leftPx, int topPx) = 0;
  virtual void systemResized(int widthPx, int heightPx) = 0;
  virtual void systemStateChanged(std::int16_t state) = 0;
  // The user drags the run time's own frame: the rules apply before the
  // window takes the new geometry.
  virtual void systemFrameDragged(PixelRect outer) = 0;
  virtual void systemPressed(int button, int shift, int clientX, int clientY) = 0;
  virtual void systemReleased(int button, int clientX, int clientY) = 0;
  // The press under way no longer belongs to the window.
  virtual void systemPressLost() = 0;
  // Closed from outside: the program ends, as from its own close hotspot.
  virtual void systemClosed() = 0;

 protected:
  ~WindowSite() = default;
};

}  // namespace forms
