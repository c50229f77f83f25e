#include "browser/webkit_module_entry.h"

#include <glib.h>

#include "browser/web_browser.h"

// The view never composites on the GPU, so WebKit's DMA-BUF renderer would
// only set up EGL in this process before the web process starts.
extern "C" __attribute__((visibility("default"))) forms::gtk::GtkComponent* mevo_create_web_browser() {
  g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
  return browser::createWebBrowser().release();
}
