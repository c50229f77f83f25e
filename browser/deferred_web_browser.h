#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/core/variant.h"
#include "forms/gtk/gtk_component.h"

namespace browser {

// Stands in for the web browser from the start, so that the window can be
// drawn before WebKit is loaded: an empty box where the view will be, which
// takes the view once the window has been drawn on the screen. Calls made
// before then wait for the view and are made on it in their order.
class DeferredWebBrowser : public forms::gtk::GtkComponent {
 public:
  using Factory = std::function<std::unique_ptr<forms::gtk::GtkComponent>()>;
  // `fail` is told of a run-time error raised while the view is made or
  // while it takes the calls that waited; it ends the program.
  DeferredWebBrowser(Factory factory, std::function<void(const std::string&)> fail);
  ~DeferredWebBrowser() override;

  forms::Variant invoke(forms::DispatchId id, std::span<const forms::Variant> args) override;
  GtkWidget* widget() override { return box_; }

 private:
  struct Call {
    forms::DispatchId id;
    std::vector<forms::Variant> args;
  };

  static gboolean onDraw(GtkWidget*, cairo_t*, gpointer self);
  static gboolean makeView(gpointer self);
  void takeView();

  Factory factory_;
  std::function<void(const std::string&)> fail_;
  GtkWidget* box_;
  std::unique_ptr<forms::gtk::GtkComponent> view_;
  std::vector<Call> waiting_;
  // Once only: a failure's message is shown in a loop that draws again.
  bool viewAsked_ = false;
  guint pendingSource_ = 0;
};

}  // namespace browser
