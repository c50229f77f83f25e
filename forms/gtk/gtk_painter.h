#pragma once

#include <cairo.h>

#include "forms/core/window_site.h"

namespace forms::gtk {

// Paints the frame, the background and the windowless controls of a window
// whose surface is width x height pixels.
void paintWindow(cairo_t* cr, const WindowSite& site, int width, int height);

}  // namespace forms::gtk
