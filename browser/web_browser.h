#pragma once

#include <webkit2/webkit2.h>

#include <memory>

#include "forms/gtk/gtk_component.h"

namespace browser {

// The hosted web browser over WebKitGTK. Loading, showing and following
// links are WebKit's own.
class WebBrowser : public forms::gtk::GtkComponent {
 public:
  WebBrowser();
  ~WebBrowser() override;

  forms::Variant invoke(forms::DispatchId id, std::span<const forms::Variant> args) override;
  GtkWidget* widget() override { return view_; }

 private:
  GtkWidget* view_;
  // When the view last reloaded its page after its web process died; 0 if never.
  gint64 lastCrashReload_ = 0;
};

std::unique_ptr<forms::gtk::GtkComponent> createWebBrowser();

}  // namespace browser
