#include "browser/deferred_web_browser.h"

#include "forms/core/runtime_error.h"

namespace browser {

DeferredWebBrowser::DeferredWebBrowser(Factory factory, std::function<void(const std::string&)> fail)
    : factory_(std::move(factory)), fail_(std::move(fail)), box_(gtk_event_box_new()) {
  g_object_ref_sink(box_);
  // Draws nothing: the window's background shows until the view paints, as
  // it does under a view that has no page yet.
  gtk_event_box_set_visible_window(GTK_EVENT_BOX(box_), FALSE);
  // Holds the keyboard for the view until the view is there to take it.
  gtk_widget_set_can_focus(box_, TRUE);
  g_signal_connect(box_, "draw", G_CALLBACK(onDraw), this);
}

DeferredWebBrowser::~DeferredWebBrowser() {
  if (pendingSource_ != 0) g_source_remove(pendingSource_);
  g_signal_handlers_disconnect_by_data(box_, this);
  view_.reset();
  g_object_unref(box_);
}

forms::Variant DeferredWebBrowser::invoke(forms::DispatchId id, std::span<const forms::Variant> args) {
  if (view_) return view_->invoke(id, args);
  waiting_.push_back({id, {args.begin(), args.end()}});
  // The browser's members that are called before it is shown return nothing
  // the caller uses.
  return forms::Variant{0.0f};
}

gboolean DeferredWebBrowser::onDraw(GtkWidget*, cairo_t*, gpointer self) {
  auto* browser = static_cast<DeferredWebBrowser*>(self);
  if (browser->viewAsked_) return FALSE;
  // Once this frame has reached the X server and nothing more urgent waits.
  browser->viewAsked_ = true;
  browser->pendingSource_ = g_idle_add_full(G_PRIORITY_LOW, makeView, self, nullptr);
  return FALSE;
}

gboolean DeferredWebBrowser::makeView(gpointer self) {
  auto* browser = static_cast<DeferredWebBrowser*>(self);
  browser->pendingSource_ = 0;
  gdk_display_flush(gtk_widget_get_display(browser->box_));
  try {
    browser->takeView();
  } catch (const forms::RuntimeError& error) {
    browser->fail_(error.what());
  }
  return G_SOURCE_REMOVE;
}

void DeferredWebBrowser::takeView() {
  view_ = factory_();
  GtkWidget* view = view_->widget();
  gtk_container_add(GTK_CONTAINER(box_), view);
  gtk_widget_show(view);
  if (gtk_widget_is_focus(box_)) gtk_widget_grab_focus(view);
  gtk_widget_set_can_focus(box_, FALSE);
  for (const Call& call : waiting_) view_->invoke(call.id, call.args);
  waiting_.clear();
}

}  // namespace browser
