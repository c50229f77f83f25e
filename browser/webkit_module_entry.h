#pragma once

#include "forms/gtk/gtk_component.h"

namespace browser {

// The module's one entry point, looked up by name.
inline constexpr const char* kWebKitModule = "libmevo_webkit.so";
inline constexpr const char* kCreateWebBrowserEntry = "mevo_create_web_browser";
using CreateWebBrowserEntry = forms::gtk::GtkComponent*();

}  // namespace browser

extern "C" browser::CreateWebBrowserEntry mevo_create_web_browser;
