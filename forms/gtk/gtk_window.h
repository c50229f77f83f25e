#pragma once

#include <gtk/gtk.h>

#include <optional>

#include "forms/core/platform.h"
#include "forms/core/sizing_frame.h"
#include "forms/core/window_site.h"

namespace forms::gtk {

// A captionless top-level window with the run time's own sizing frame. A
// GtkLayout fills it: we paint its surface, and the hosted components' widgets
// sit on it at their places without asking for room.
class GtkWindowPeer : public WindowPeer {
 public:
  explicit GtkWindowPeer(WindowSite& site);
  ~GtkWindowPeer() override;

  void show() override;
  void resize(int widthPx, int heightPx) override;
  void moveTo(int leftPx, int topPx) override;
  void minimize() override;
  void destroy() override;
  void controlChanged(const Control& control) override;
  std::uint32_t handle() const override;

 private:
  struct FrameDrag {
    FrameEdges edges;
    double startRootX, startRootY;
    PixelRect startRect;
  };

  static gboolean onDraw(GtkWidget*, cairo_t* cr, gpointer self);
  static gboolean onConfigure(GtkWidget*, GdkEventConfigure*, gpointer self);
  static gboolean reportConfigure(gpointer self);
  static gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer self);
  static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean onButtonPress(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean onButtonRelease(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean onMotion(GtkWidget*, GdkEventMotion* event, gpointer self);
  static gboolean onGrabBroken(GtkWidget*, GdkEvent*, gpointer self);

  std::optional<FrameDrag> frameAt(double x, double y) const;
  void updateCursor(double x, double y);
  void placeHosted(const HostedControl& control);
  void setIcon();

  WindowSite& site_;
  GtkWidget* window_;
  GtkWidget* surface_;
  std::optional<FrameDrag> frameDrag_;
  PixelSize lastRequest_;
  bool destroyed_ = false;
  // The size of the latest configure event, and the report of it to come.
  PixelSize configured_;
  guint configureReport_ = 0;
};

}  // namespace forms::gtk
