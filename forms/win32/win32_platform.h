#pragma once

#include <memory>
#include <string>

#include "forms/core/component_registry.h"
#include "forms/core/platform.h"
#include "forms/win32/win32_component.h"

namespace forms::win32 {

using ComponentFactory = ComponentRegistry<Win32Component>::Factory;

// The run time's back-end over user32 and GDI, with COM for hosted controls.
class Win32Platform : public Platform {
 public:
  Win32Platform();
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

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
  ComponentRegistry<Win32Component> components_;
  bool oleStarted_;
};

// The folder of a module's file as the run time gives it: without a
// trailing backslash, but for a drive's root, which keeps it.
std::u16string folderOfModuleFile(std::u16string file);

}  // namespace forms::win32
