/*
 * Joins the run time's platform interface to GTK, with windows made directly, hosted components
 * made through factories registered by class name, and one main loop that runs until it is told to
 * quit.
 */
#pragma once

#include <memory>
#include <string>

#include "forms/core/component_registry.h"
#include "forms/core/platform.h"
#include "forms/gtk/gtk_component.h"

namespace forms::gtk {

using ComponentFactory = ComponentRegistry<GtkComponent>::Factory;

// The run time's back-end over GTK 3 on X11.
class GtkPlatform : public Platform {
 public:
  // Null when no display can be opened.
  static std::unique_ptr<GtkPlatform> open();

  void addComponentClass(std::string className, ComponentFactory factory);

  std::unique_ptr<WindowPeer> createWindow(WindowSite& site) override;
  std::unique_ptr<Component> createComponent(std::string_view className) override;
  int screenWidthPx() override;
  int screenHeightPx() override;
  std::u16string appPath() override;
  void runLoop() override;
  void quitLoop() override;
  void reportError(const std::string& message) override;

 private:
  // Private, so an instance comes only from open, once GTK is initialised.
  GtkPlatform();
  ComponentRegistry<GtkComponent> components_;
  GMainLoop* loop_;
};

}  // namespace forms::gtk
