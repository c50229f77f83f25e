#include <cstdio>
#include <cstdlib>

#include "browser/deferred_web_browser.h"
#include "browser/webkit_module.h"
#include "forms/core/run.h"
#include "forms/gtk/gtk_platform.h"
#include "window/mevo_form.h"

int main() {
  auto platform = forms::gtk::GtkPlatform::open();
  if (!platform) {
    std::fprintf(stderr, "mevo: cannot open a display; Mevo needs a graphical desktop (X11 or XWayland)\n");
    return 1;
  }
  platform->addComponentClass("SHDocVwCtl.WebBrowser", [&platform] {
    return std::make_unique<browser::DeferredWebBrowser>(browser::loadWebBrowser,
                                                         [&platform](const std::string& error) {
                                                           platform->reportError(error);
                                                           std::exit(EXIT_FAILURE);
                                                         });
  });
  return forms::run(*platform, mevo::mevoFormDesign());
}
