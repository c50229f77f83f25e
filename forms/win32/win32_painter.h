#pragma once

#include <windows.h>

#include "forms/core/window_site.h"

namespace forms::win32 {

// Paints the background and the windowless controls of a window's client area.
void paintClient(HDC dc, const WindowSite& site);

// Paints the sizing frame into a window's whole rectangle.
void paintFrame(HDC dc, int widthPx, int heightPx);

}  // namespace forms::win32
