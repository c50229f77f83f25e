// The user-interface routines the program calls by name, over GDK on X11.
// Both act on the button press being handled, as the program calls them
// from its handler of that press.

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <cstdint>
#include <memory>

#include "user32/messages.h"

namespace {

struct EventFree {
  void operator()(GdkEvent* event) const { gdk_event_free(event); }
};
using Event = std::unique_ptr<GdkEvent, EventFree>;

// Null when no button press is being handled.
Event currentPress() {
  Event event(gtk_get_current_event());
  if (event && event->type != GDK_BUTTON_PRESS) event.reset();
  return event;
}

// GDK tells a window that its grab ended only when someone else broke it;
// here the program itself ends it, and the window that held it must know
// as well, or it keeps waiting for a release that goes to the move loop.
void tellGrabEnded(GdkWindow* window, GdkDevice* pointer) {
  Event event(gdk_event_new(GDK_GRAB_BROKEN));
  event->grab_broken.window = GDK_WINDOW(g_object_ref(window));
  event->grab_broken.implicit = TRUE;
  gdk_event_set_device(event.get(), pointer);
  gtk_main_do_event(event.get());
}

}  // namespace

extern "C" {

// Ends the grab that the press made.
__attribute__((visibility("default"))) std::int32_t ReleaseCapture() {
  const Event press = currentPress();
  if (!press) return 1;
  GdkDevice* pointer = gdk_event_get_device(press.get());
  gdk_seat_ungrab(gdk_device_get_seat(pointer));
  tellGrabEnded(press->button.window, pointer);
  return 1;
}

// With WM_NCLBUTTONDOWN on the caption: the window follows the pointer while
// the pressed button is held, moved by the window manager or, where there is
// none, by GDK.
__attribute__((visibility("default"))) std::int32_t SendMessageA(std::int32_t hWnd, std::int32_t wMsg,
                                                                 std::int32_t wParam, std::int32_t) {
  if (wMsg != user32::WM_NCLBUTTONDOWN || wParam != user32::HTCAPTION) return 0;
  const Event press = currentPress();
  GdkDisplay* display = gdk_display_get_default();
  if (!press || display == nullptr) return 0;
  GdkWindow* window = gdk_x11_window_lookup_for_display(display, static_cast<std::uint32_t>(hWnd));
  if (window == nullptr) return 0;
  // The press's own time: some window managers refuse a move without one.
  gdk_window_begin_move_drag_for_device(window, gdk_event_get_device(press.get()), press->button.button,
                                        static_cast<gint>(press->button.x_root),
                                        static_cast<gint>(press->button.y_root), press->button.time);
  return 0;
}

}  // extern "C"
