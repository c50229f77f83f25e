#pragma once

#include <windows.h>

#include "forms/core/form.h"

namespace forms::win32 {

// Paints the background and the windowless controls of a form's client area.
void paintClient(HDC dc, const Form& form);

// Paints the sizing frame into a window's whole rectangle.
void paintFrame(HDC dc, int widthPx, int heightPx);

}  // namespace forms::win32
