#pragma once

#include <windows.h>

#include "forms/core/component.h"
#include "forms/core/twips.h"

namespace forms::win32 {

// A hosted component on Windows: a child window of its own inside the form,
// placed in the form's client pixels.
class Win32Component : public Component {
 public:
  // The form's window exists: the component makes its child window in it.
  virtual void open(HWND parent, PixelRect rect) = 0;
  virtual void place(PixelRect rect) = 0;
  virtual void focus() = 0;
  // A keystroke for the component while it has the keyboard: true when it
  // was the component's own accelerator, and is done with.
  virtual bool translateAccelerator(MSG& message) = 0;
  // The form's window is about to go.
  virtual void close() = 0;
};

}  // namespace forms::win32
