#pragma once

#include "forms/core/control.h"
#include "forms/core/design.h"
#include "forms/core/picture.h"
#include "forms/core/twips.h"

namespace forms {

// What a back-end draws a window's client area with, in client pixels. What
// is drawn, and in what order, is the core's.
class Canvas {
 public:
  virtual void fill(OleColor color, PixelSize size) = 0;
  // Unscaled, from the rectangle's top-left corner, and nothing outside it.
  virtual void drawPicture(const Picture& picture, PixelRect within) = 0;
  virtual void drawLabel(const Label& label) = 0;

 protected:
  ~Canvas() = default;
};

}  // namespace forms
