#include <cstdio>

#include "browser/web_browser.h"
#include "forms/core/run.h"
#include "forms/gtk/gtk_platform.h"
#include "window/mevo_form.h"

int main() {
  auto platform = forms::gtk::GtkPlatform::open();
  if (!platform) {
    std::fprintf(stderr, "mevo: cannot open a display; Mevo needs a graphical desktop (X11 or XWayland)\n");
    return 1;
  }
  platform->addComponentClass("SHDocVwCtl.WebBrowser", browser::createWebBrowser);
  return forms::run(*platform, mevo::mevoFormDesign());
}
