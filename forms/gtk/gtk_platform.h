#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "forms/core/platform.h"
#include "forms/gtk/gtk_component.h"

namespace forms::gtk {

using ComponentFactory = std::function<std::unique_ptr<GtkComponent>()>;

// The run time's back-end over GTK 3 on X11.
class GtkPlatform : public Platform {
 public:
  // Null when no display can be opened.
  static std::unique_ptr<GtkPlatform> open();

  void addComponentClass(std::string className, ComponentFactory factory);

  std::unique_ptr<WindowPeer> createWindow(Form& form) override;
  std::unique_ptr<Component> createComponent(std::string_view className) override;
  int screenWidthPx() override;
  int screenHeightPx() override;
  std::u16string appPath() override;
  void runLoop() override;
  void quitLoop() override;
  void reportError(const std::string& message) override;

 private:
  GtkPlatform();
  std::map<std::string, ComponentFactory, std::less<>> factories_;
  GMainLoop* loop_;
};

}  // namespace forms::gtk
