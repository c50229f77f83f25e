#pragma once

#include <gtk/gtk.h>

#include "forms/core/component.h"

namespace forms::gtk {

// A hosted component on GTK: its child widget goes into the window.
class GtkComponent : public Component {
 public:
  virtual GtkWidget* widget() = 0;
};

}  // namespace forms::gtk
