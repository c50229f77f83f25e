#pragma once

#include <memory>

#include "forms/gtk/gtk_component.h"

namespace browser {

// The web browser from the module that links WebKitGTK, loaded on first use
// so that the program's window is up before WebKit's libraries are.
// Raises the run time's error when the module or WebKit cannot be loaded.
std::unique_ptr<forms::gtk::GtkComponent> loadWebBrowser();

}  // namespace browser
