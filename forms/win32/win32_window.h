#pragma once

#include <windows.h>

#include <vector>

#include "forms/core/platform.h"
#include "forms/core/window_site.h"
#include "forms/win32/win32_component.h"

namespace forms::win32 {

// A top-level window with no caption and a sizing frame of the run time's
// own width: we lay out, paint and hit-test the non-client area ourselves, so
// that the frame is kFramePx wide whatever the system's metrics.
class Win32WindowPeer : public WindowPeer {
 public:
  explicit Win32WindowPeer(WindowSite& site);
  ~Win32WindowPeer() override;
  Win32WindowPeer(const Win32WindowPeer&) = delete;
  Win32WindowPeer& operator=(const Win32WindowPeer&) = delete;

  void show() override;
  void resize(int widthPx, int heightPx) override;
  void moveTo(int leftPx, int topPx) override;
  void minimize() override;
  void destroy() override;
  void controlChanged(const Control& control) override;
  std::uint32_t handle() const override;

  // The form's window that holds a window, or null.
  static Win32WindowPeer* holding(HWND window);
  // Offers a keystroke to the hosted controls first, as their container must.
  bool translateAccelerator(MSG& message);

 private:
  static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT hitTest(LPARAM lParam) const;
  void paint();
  void paintNonClient();
  void positionChanged();
  void pressed(int button, WPARAM wParam, LPARAM lParam);
  void released(int button, WPARAM wParam, LPARAM lParam);
  void setIcons();
  void focusKeyboardControl();

  WindowSite& site_;
  HWND hwnd_ = nullptr;
  std::vector<HICON> icons_;
  // Messages reach the form only once the window stands as it was designed.
  bool ready_ = false;
  bool destroyed_ = false;
};

}  // namespace forms::win32
