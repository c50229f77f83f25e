/*
 * Runs one undecorated GTK window for a WindowSite, turning the site's requests into GTK calls and
 * GTK's signals into the site's system calls. The surface covers the whole window, frame included,
 * so positions are shifted by kFramePx on their way to or from client coordinates. A press on the
 * frame starts a drag kept in frameDrag_, which motion events turn into new outer rectangles until
 * the release; other presses go to the site. The signal handlers hold a bare pointer to the peer,
 * so destroy cuts them off before the window goes.
 */
#include "forms/gtk/gtk_window.h"

#include <gdk/gdkx.h>

#include <algorithm>

#include "forms/core/form.h"
#include "forms/gtk/gtk_component.h"
#include "forms/gtk/gtk_painter.h"

namespace forms::gtk {
namespace {

// Zero stands for a button the run time has no name for; the handlers drop such events.
int buttonFromGdk(guint button) {
  switch (button) {
    case 1: return kLeftButton;
    case 2: return kMiddleButton;
    case 3: return kRightButton;
    default: return 0;
  }
}

int shiftFromGdk(guint state) {
  return ((state & GDK_SHIFT_MASK) ? kShiftMask : 0) | ((state & GDK_CONTROL_MASK) ? kCtrlMask : 0) |
         ((state & GDK_MOD1_MASK) ? kAltMask : 0);
}

// Turns words of the form 0xAARRGGBB into bytes in the order red, green, blue, alpha: 0x80FF2010
// becomes FF 20 10 80. The caller owns the returned reference.
GdkPixbuf* pixbufFromPicture(const Picture& picture) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, picture.width, picture.height);
  guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
  // Rows may be padded, so each one is found by the stride and not by width times four.
  const int stride = gdk_pixbuf_get_rowstride(pixbuf);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t argb = picture.at(x, y);
      guchar* p = pixels + y * stride + x * 4;
      p[0] = (argb >> 16) & 0xFF;
      p[1] = (argb >> 8) & 0xFF;
      p[2] = argb & 0xFF;
      p[3] = argb >> 24;
    }
  }
  return pixbuf;
}

}  // namespace

GtkWindowPeer::GtkWindowPeer(WindowSite& site)
    : site_(site), window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)), surface_(gtk_layout_new(nullptr, nullptr)) {
  // The peer's own reference keeps window_ a valid object after destroy, until the destructor lets
  // go of it.
  g_object_ref_sink(window_);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_decorated(window, FALSE);
  gtk_window_set_title(window, "");
  gtk_widget_set_app_paintable(surface_, TRUE);
  gtk_widget_add_events(surface_, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK | GDK_POINTER_MOTION_MASK);
  gtk_container_add(GTK_CONTAINER(window_), surface_);

  const PixelRect outer = site.outerRect();
  gtk_window_set_default_size(window, outer.width, outer.height);
  gtk_window_move(window, outer.x, outer.y);
  // Counts as the first request, so a later resize to the same size takes the direct path.
  lastRequest_ = {outer.width, outer.height};
  // Given as the user's, a window manager keeps place and size even where
  // the window reaches past the screen.
  GdkGeometry unused{};
  gtk_window_set_geometry_hints(window, nullptr, &unused,
                                static_cast<GdkWindowHints>(GDK_HINT_USER_POS | GDK_HINT_USER_SIZE));
  setIcon();

  for (HostedControl* control : site.hostedControls()) {
    GtkWidget* widget = control->componentAs<GtkComponent>().widget();
    const PixelRect rect = control->pixelRect();
    // pixelRect counts from the client corner, the layout from the window's corner.
    gtk_layout_put(GTK_LAYOUT(surface_), widget, kFramePx + rect.x, kFramePx + rect.y);
    gtk_widget_set_size_request(widget, rect.width, rect.height);
  }
  if (HostedControl* control = site.keyboardControl())
    gtk_window_set_focus(window, control->componentAs<GtkComponent>().widget());

  // Each handler gets this peer as its data, and destroy finds the handlers by that same pointer.
  g_signal_connect(surface_, "draw", G_CALLBACK(onDraw), this);
  g_signal_connect(surface_, "button-press-event", G_CALLBACK(onButtonPress), this);
  g_signal_connect(surface_, "button-release-event", G_CALLBACK(onButtonRelease), this);
  g_signal_connect(surface_, "motion-notify-event", G_CALLBACK(onMotion), this);
  g_signal_connect(surface_, "grab-broken-event", G_CALLBACK(onGrabBroken), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(onConfigure), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(onWindowState), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);
  gtk_widget_show_all(surface_);
  // Creates the window system's window without showing it, since handle and resize may need it
  // before show.
  gtk_widget_realize(window_);
}

GtkWindowPeer::~GtkWindowPeer() {
  destroy();
  g_object_unref(window_);
}

void GtkWindowPeer::setIcon() {
  GList* icons = nullptr;
  for (const IconImage& image : site_.iconImages()) icons = g_list_append(icons, pixbufFromPicture(image.picture));
  if (icons != nullptr) gtk_window_set_icon_list(GTK_WINDOW(window_), icons);
  // GTK holds its own references to the icons, so the list and ours can go.
  g_list_free_full(icons, g_object_unref);
}

void GtkWindowPeer::show() { gtk_widget_show(window_); }

void GtkWindowPeer::resize(int widthPx, int heightPx) {
  const PixelSize size{widthPx, heightPx};
  // GTK sends nothing for the size it asked last, whatever size the window
  // has been given since; the window system must hear the request.
  if (size == lastRequest_) {
    gdk_window_resize(gtk_widget_get_window(window_), widthPx, heightPx);
  } else {
    gtk_window_resize(GTK_WINDOW(window_), widthPx, heightPx);
  }
  lastRequest_ = size;
}

void GtkWindowPeer::moveTo(int leftPx, int topPx) { gtk_window_move(GTK_WINDOW(window_), leftPx, topPx); }

void GtkWindowPeer::minimize() { gtk_window_iconify(GTK_WINDOW(window_)); }

// Does its work once, whether called by the owner or by the destructor. The pending report and the
// handlers go before the widget, so nothing GTK sends while tearing the window down reaches the
// site.
void GtkWindowPeer::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (configureReport_ != 0) g_source_remove(configureReport_);
  g_signal_handlers_disconnect_by_data(window_, this);
  g_signal_handlers_disconnect_by_data(surface_, this);
  gtk_widget_destroy(window_);
}

// A hosted control has a widget to move; the others exist only as paint on the surface, so all of
// it is redrawn.
void GtkWindowPeer::controlChanged(const Control& control) {
  if (destroyed_) return;
  if (control.kind() == ControlKind::Hosted) {
    placeHosted(static_cast<const HostedControl&>(control));
  } else {
    gtk_widget_queue_draw(surface_);
  }
}

void GtkWindowPeer::placeHosted(const HostedControl& control) {
  GtkWidget* widget = control.componentAs<GtkComponent>().widget();
  const PixelRect rect = control.pixelRect();
  gtk_layout_move(GTK_LAYOUT(surface_), widget, kFramePx + rect.x, kFramePx + rect.y);
  gtk_widget_set_size_request(widget, rect.width, rect.height);
}

// X11 ids fit in 32 bits, though their C type can be wider. The window must still exist.
std::uint32_t GtkWindowPeer::handle() const {
  return static_cast<std::uint32_t>(gdk_x11_window_get_xid(gtk_widget_get_window(window_)));
}

gboolean GtkWindowPeer::onDraw(GtkWidget* widget, cairo_t* cr, gpointer self) {
  auto* peer = static_cast<GtkWindowPeer*>(self);
  // A layout has two windows, its own and the inner one that holds the children; only the inner
  // one is painted.
  if (!gtk_cairo_should_draw_window(cr, gtk_layout_get_bin_window(GTK_LAYOUT(widget)))) return FALSE;
  paintWindow(cr, peer->site_, gtk_widget_get_allocated_width(widget), gtk_widget_get_allocated_height(widget));
  // Lets GTK go on to draw the hosted widgets over what was just painted.
  return FALSE;
}

gboolean GtkWindowPeer::onConfigure(GtkWidget*, GdkEventConfigure* event, gpointer self) {
  auto* peer = static_cast<GtkWindowPeer*>(self);
  // Each event overwrites the size, so of three that arrive together only the last is reported.
  peer->configured_ = PixelSize{event->width, event->height};
  // Reported once the events that came with it are in: a program that was
  // busy gets several at once, and the rules must not act on a size, or in a
  // state, that a later event has already replaced. Before the window is
  // laid out or drawn again.
  if (peer->configureReport_ == 0)
    peer->configureReport_ = g_idle_add_full(G_PRIORITY_HIGH_IDLE, reportConfigure, self, nullptr);
  return FALSE;
}

gboolean GtkWindowPeer::reportConfigure(gpointer self) {
  auto* peer = static_cast<GtkWindowPeer*>(self);
  // Cleared before the site is called, so a configure event that comes in meanwhile can schedule a
  // report of its own.
  peer->configureReport_ = 0;
  int rootX = 0;
  int rootY = 0;
  // The position is asked for now, not kept from the event, so it fits the moment of the report.
  gdk_window_get_origin(gtk_widget_get_window(peer->window_), &rootX, &rootY);
  peer->site_.systemMoved(rootX, rootY);
  peer->site_.systemResized(peer->configured_.width, peer->configured_.height);
  return G_SOURCE_REMOVE;
}

gboolean GtkWindowPeer::onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self) {
  auto* peer = static_cast<GtkWindowPeer*>(self);
  const GdkWindowState state = event->new_window_state;
  // A withdrawn window is not on the screen at all, which is none of the three states the site
  // knows.
  if (state & GDK_WINDOW_STATE_WITHDRAWN) return FALSE;
  // Iconified is tested first: a maximized window that is then minimized carries both flags and
  // counts as minimized.
  peer->site_.systemStateChanged(state & GDK_WINDOW_STATE_ICONIFIED   ? kMinimized
                                 : state & GDK_WINDOW_STATE_MAXIMIZED ? kMaximized
                                                                      : kNormal);
  return FALSE;
}

gboolean GtkWindowPeer::onDelete(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<GtkWindowPeer*>(self)->site_.systemClosed();
  // Keeps GTK from destroying the window itself; the site decides what closing does.
  return TRUE;
}

// Takes surface coordinates and gives nothing inside the frame. The start point stays zero here;
// only a press fills it in, as the cursor needs just the edges.
std::optional<GtkWindowPeer::FrameDrag> GtkWindowPeer::frameAt(double x, double y) const {
  const PixelRect outer = site_.outerRect();
  const FrameEdges edges = frameEdgesAt(outer.width, outer.height, static_cast<int>(x), static_cast<int>(y));
  if (!edges.any()) return std::nullopt;
  return FrameDrag{edges, 0, 0, outer};
}

// Corners are tested before single edges, since a corner has two edges set and needs a diagonal
// cursor. With no name the cursor is null and the window goes back to the inherited one.
void GtkWindowPeer::updateCursor(double x, double y) {
  const auto frame = frameAt(x, y);
  const char* name = nullptr;
  if (frame) {
    if ((frame->edges.left && frame->edges.top) || (frame->edges.right && frame->edges.bottom)) {
      name = "nwse-resize";
    } else if ((frame->edges.right && frame->edges.top) || (frame->edges.left && frame->edges.bottom)) {
      name = "nesw-resize";
    } else {
      name = (frame->edges.left || frame->edges.right) ? "ew-resize" : "ns-resize";
    }
  }
  GdkWindow* window = gtk_layout_get_bin_window(GTK_LAYOUT(surface_));
  GdkCursor* cursor = name ? gdk_cursor_new_from_name(gdk_window_get_display(window), name) : nullptr;
  gdk_window_set_cursor(window, cursor);
  if (cursor) g_object_unref(cursor);
}

gboolean GtkWindowPeer::onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* peer = static_cast<GtkWindowPeer*>(self);
  // GTK sends double and triple clicks on top of the plain presses; passing them on would make a
  // double click count as three presses.
  if (event->type != GDK_BUTTON_PRESS) return TRUE;
  // Where the window stands now, from the press itself: a configure event
  // seen while the window manager was still placing it may be out of date.
  peer->site_.systemMoved(static_cast<int>(event->x_root - event->x), static_cast<int>(event->y_root - event->y));
  // Asked after the position report, because the result copies the site's outer rectangle as the
  // start of the drag.
  if (auto frame = peer->frameAt(event->x, event->y)) {
    // Only the left button drags; other buttons on the frame are swallowed and never reach the
    // site.
    if (event->button == 1) {
      frame->startRootX = event->x_root;
      frame->startRootY = event->y_root;
      peer->frameDrag_ = frame;
    }
    return TRUE;
  }
  const int button = buttonFromGdk(event->button);
  if (button == 0) return TRUE;
  peer->site_.systemPressed(button, shiftFromGdk(event->state), static_cast<int>(event->x) - kFramePx,
                            static_cast<int>(event->y) - kFramePx);
  return TRUE;
}

gboolean GtkWindowPeer::onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto* peer = static_cast<GtkWindowPeer*>(self);
  // During a drag every release stays here, as its press on the frame was not reported either;
  // only the left button ends it.
  if (peer->frameDrag_) {
    if (event->button == 1) peer->frameDrag_.reset();
    return TRUE;
  }
  const int button = buttonFromGdk(event->button);
  if (button == 0) return TRUE;
  peer->site_.systemReleased(button, static_cast<int>(event->x) - kFramePx, static_cast<int>(event->y) - kFramePx);
  return TRUE;
}

gboolean GtkWindowPeer::onMotion(GtkWidget*, GdkEventMotion* event, gpointer self) {
  auto* peer = static_cast<GtkWindowPeer*>(self);
  if (!peer->frameDrag_) {
    peer->updateCursor(event->x, event->y);
    return FALSE;
  }
  // Distances run from the press, not from the last motion, so rounding and sizes the site refuses
  // do not add up. Root coordinates are used because surface coordinates shift when the window
  // itself moves.
  const FrameDrag& drag = *peer->frameDrag_;
  const int dx = static_cast<int>(event->x_root - drag.startRootX);
  const int dy = static_cast<int>(event->y_root - drag.startRootY);
  PixelRect rect = drag.startRect;
  // Leaves at least one pixel between the two borders.
  constexpr int kSmallest = 2 * kFramePx + 1;
  // The right edge stays put: with x 100, width 200 and dx 30, width becomes 170 and x 130, so the
  // edge remains at 300. Once the width hits the minimum, x stops as well.
  if (drag.edges.left) {
    const int width = std::max(kSmallest, rect.width - dx);
    rect.x += rect.width - width;
    rect.width = width;
  }
  if (drag.edges.right) rect.width = std::max(kSmallest, rect.width + dx);
  if (drag.edges.top) {
    const int height = std::max(kSmallest, rect.height - dy);
    rect.y += rect.height - height;
    rect.height = height;
  }
  if (drag.edges.bottom) rect.height = std::max(kSmallest, rect.height + dy);
  peer->site_.systemFrameDragged(rect);
  return TRUE;
}

gboolean GtkWindowPeer::onGrabBroken(GtkWidget*, GdkEvent*, gpointer self) {
  auto* peer = static_cast<GtkWindowPeer*>(self);
  // With the grab gone the release may never arrive, so both a frame drag and a press held by the
  // site end here.
  peer->frameDrag_.reset();
  peer->site_.systemPressLost();
  return FALSE;
}

}  // namespace forms::gtk
