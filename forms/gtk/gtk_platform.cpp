#include "forms/gtk/gtk_platform.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <cstdio>

#include "forms/core/runtime_error.h"
#include "forms/core/text.h"
#include "forms/gtk/gtk_window.h"
#include "forms/posix/executable_folder.h"

namespace forms::gtk {
namespace {

GdkRectangle primaryMonitorGeometry() {
  GdkDisplay* display = gdk_display_get_default();
  GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
  if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
  GdkRectangle geometry{0, 0, 0, 0};
  if (monitor != nullptr) gdk_monitor_get_geometry(monitor, &geometry);
  return geometry;
}

}  // namespace

std::unique_ptr<GtkPlatform> GtkPlatform::open() {
  // The window places itself on the screen, which only X11 allows; on a
  // Wayland session this is XWayland.
  gdk_set_allowed_backends("x11");
  // The program takes nothing from its command line, GTK's own options
  // neither; the window's class stays the program's.
  g_set_prgname("mevo");
  // Nothing is drawn with GL, and GDK's probe of it while opening the display
  // loads a GL driver; the user's own choice stands.
  g_setenv("GDK_GL", "disable", FALSE);
  if (!gtk_init_check(nullptr, nullptr)) return nullptr;
  // Debian's fonts-wine has a free Tahoma, the notice's font, but keeps it
  // outside fontconfig's folders; without it the nearest sans-serif stands in.
  FcConfigAppFontAddDir(nullptr, reinterpret_cast<const FcChar8*>("/usr/share/wine/fonts"));
  return std::unique_ptr<GtkPlatform>(new GtkPlatform());
}

GtkPlatform::GtkPlatform() : loop_(g_main_loop_new(nullptr, FALSE)) {}

void GtkPlatform::addComponentClass(std::string className, ComponentFactory factory) {
  components_.add(std::move(className), std::move(factory));
}

std::unique_ptr<WindowPeer> GtkPlatform::createWindow(WindowSite& site) {
  return std::make_unique<GtkWindowPeer>(site);
}

std::unique_ptr<Component> GtkPlatform::createComponent(std::string_view className) {
  return components_.make(className);
}

int GtkPlatform::screenWidthPx() { return primaryMonitorGeometry().width; }

int GtkPlatform::screenHeightPx() { return primaryMonitorGeometry().height; }

std::u16string GtkPlatform::appPath() {
  const std::filesystem::path folder = posix::executableFolder();
  if (folder.empty()) throw RuntimeError("Cannot read the application's folder");
  return textFromFileName(folder.native());
}

void GtkPlatform::runLoop() { g_main_loop_run(loop_); }

void GtkPlatform::quitLoop() { g_main_loop_quit(loop_); }

void GtkPlatform::reportError(const std::string& message) {
  std::fprintf(stderr, "mevo: run-time error: %s\n", message.c_str());
  GtkWidget* dialog =
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR, GTK_BUTTONS_OK, "Run-time error");
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), "Mevo");
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace forms::gtk
