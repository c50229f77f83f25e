#pragma once

#include <ole2.h>

#include <memory>

#include "browser/win32/ole_container.h"
#include "forms/win32/win32_component.h"

namespace browser::win32 {

// The system's web-browser control, hosted in the window. Opening, showing
// and following pages are the control's own; its members are called by
// dispatch id.
class WebBrowser : public forms::win32::Win32Component {
 public:
  // Null when the system has no such control.
  static std::unique_ptr<WebBrowser> create();
  // Hosts a control made elsewhere; takes over the reference.
  explicit WebBrowser(IOleObject* object);
  ~WebBrowser() override;

  forms::Variant invoke(forms::DispatchId id, std::span<const forms::Variant> args) override;
  void open(HWND parent, forms::PixelRect rect) override;
  void place(forms::PixelRect rect) override;
  void focus() override;
  bool translateAccelerator(MSG& message) override;
  void close() override;

  // The control's child window, null until it is active in the window.
  HWND window() const;

 private:
  void activate(LONG verb);
  void initNew();

  IOleObject* object_;
  std::unique_ptr<OleContainer> container_;
  HWND parent_ = nullptr;
  RECT place_{};
  // Such a control is initialised only once it has its client site.
  bool setsClientSiteFirst_ = false;
};

// The component factory of the run time.
std::unique_ptr<forms::win32::Win32Component> createWebBrowser();

}  // namespace browser::win32
