#include "forms/win32/win32_window.h"

#include <windowsx.h>

#include <climits>
#include <string>

#include "forms/win32/win32_painter.h"

namespace forms::win32 {
namespace {

constexpr DWORD kStyle = WS_POPUP | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

std::wstring className(const Form& form) {
  const std::string_view name = form.design().name;
  return std::wstring(name.begin(), name.end());
}

int shiftFrom(WPARAM wParam) {
  return ((wParam & MK_SHIFT) ? kShiftMask : 0) | ((wParam & MK_CONTROL) ? kCtrlMask : 0) |
         (GetKeyState(VK_MENU) < 0 ? kAltMask : 0);
}

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// The 32-bit images of an icon file, as the system's icons.
std::vector<HICON> iconsFromFile(std::span<const unsigned char> file) {
  std::vector<HICON> icons;
  auto word = [&](std::size_t at) { return static_cast<unsigned>(file[at] | file[at + 1] << 8); };
  auto dword = [&](std::size_t at) { return word(at) | word(at + 2) << 16; };
  if (file.size() < 6) return icons;
  const unsigned count = word(4);
  for (unsigned entry = 0; entry < count && 6 + 16 * (entry + 1) <= file.size(); ++entry) {
    const std::size_t dir = 6 + 16 * entry;
    const unsigned size = dword(dir + 8);
    const unsigned offset = dword(dir + 12);
    if (word(dir + 6) != 32 || offset + size > file.size()) continue;
    const int width = file[dir] == 0 ? 256 : file[dir];
    const int height = file[dir + 1] == 0 ? 256 : file[dir + 1];
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(file.data() + offset), size, TRUE, 0x00030000, width,
                                          height, LR_DEFAULTCOLOR);
    if (icon != nullptr) icons.push_back(icon);
  }
  return icons;
}

}  // namespace

Win32WindowPeer::Win32WindowPeer(Form& form) : form_(form) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring name = className(form);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  if (!GetClassInfoExW(instance, name.c_str(), &windowClass)) {
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = name.c_str();
    RegisterClassExW(&windowClass);
  }
  const PixelRect outer = form.outerRect();
  CreateWindowExW(WS_EX_APPWINDOW, name.c_str(), L"", kStyle, outer.x, outer.y, outer.width, outer.height, nullptr,
                  nullptr, instance, this);
  setIcons();

  for (const auto& control : form.controls()) {
    if (control->kind() == ControlKind::Hosted) component(*control).open(hwnd_, control->pixelRect());
  }
  ready_ = true;
}

Win32WindowPeer::~Win32WindowPeer() {
  destroy();
  for (HICON icon : icons_) DestroyIcon(icon);
}

Win32Component& Win32WindowPeer::component(const Control& control) const {
  return static_cast<Win32Component&>(static_cast<const HostedControl&>(control).component());
}

void Win32WindowPeer::setIcons() {
  icons_ = iconsFromFile(form_.design().icon);
  for (HICON icon : icons_) {
    ICONINFO info{};
    BITMAP bitmap{};
    if (!GetIconInfo(icon, &info)) continue;
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    const WPARAM which = bitmap.bmWidth <= GetSystemMetrics(SM_CXSMICON) ? ICON_SMALL : ICON_BIG;
    SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
}

void Win32WindowPeer::show() {
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  focusFirstControl();
}

// The first hosted control in the tab order has the keyboard whenever the
// window has it; windowless controls never take it.
void Win32WindowPeer::focusFirstControl() {
  const Control* focused = nullptr;
  for (const auto& control : form_.controls()) {
    if (control->kind() != ControlKind::Hosted || control->tabIndex() < 0) continue;
    if (focused == nullptr || control->tabIndex() < focused->tabIndex()) focused = control.get();
  }
  if (focused != nullptr) component(*focused).focus();
}

void Win32WindowPeer::resize(int widthPx, int heightPx) {
  SetWindowPos(hwnd_, nullptr, 0, 0, widthPx, heightPx, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowPeer::moveTo(Twips left, Twips top) {
  SetWindowPos(hwnd_, nullptr, pixelsFromTwips(left), pixelsFromTwips(top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowPeer::minimize() { ShowWindow(hwnd_, SW_MINIMIZE); }

void Win32WindowPeer::destroy() {
  if (destroyed_ || hwnd_ == nullptr) return;
  destroyed_ = true;
  for (const auto& control : form_.controls()) {
    if (control->kind() == ControlKind::Hosted) component(*control).close();
  }
  DestroyWindow(hwnd_);
}

void Win32WindowPeer::controlChanged(const Control& control) {
  if (destroyed_) return;
  if (control.kind() == ControlKind::Hosted) {
    component(control).place(control.pixelRect());
  } else {
    InvalidateRect(hwnd_, nullptr, FALSE);
  }
}

std::uint32_t Win32WindowPeer::handle() const {
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hwnd_));
}

Win32WindowPeer* Win32WindowPeer::holding(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  if (root == nullptr || reinterpret_cast<WNDPROC>(GetWindowLongPtrW(root, GWLP_WNDPROC)) != windowProc) return nullptr;
  return reinterpret_cast<Win32WindowPeer*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

bool Win32WindowPeer::translateAccelerator(MSG& message) {
  if (destroyed_) return false;
  for (const auto& control : form_.controls()) {
    if (control->kind() == ControlKind::Hosted && component(*control).translateAccelerator(message)) return true;
  }
  return false;
}

LRESULT CALLBACK Win32WindowPeer::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* peer = static_cast<Win32WindowPeer*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    peer->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
  }
  auto* peer = reinterpret_cast<Win32WindowPeer*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (peer == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    peer->hwnd_ = nullptr;
    peer->destroyed_ = true;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return peer->onMessage(message, wParam, lParam);
}

LRESULT Win32WindowPeer::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCALCSIZE: {
      // The client area is the window less our frame on each side.
      RECT* rect = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
      if (!IsIconic(hwnd_)) InflateRect(rect, -kFramePx, -kFramePx);
      return 0;
    }
    case WM_NCHITTEST: return hitTest(lParam);
    case WM_NCPAINT: paintNonClient(); return 0;
    // Active or not, the frame looks the same: the system must not repaint it.
    case WM_NCACTIVATE: return DefWindowProcW(hwnd_, message, wParam, -1);
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(); return 0;
    case WM_WINDOWPOSCHANGED: positionChanged(); return 0;
    case WM_GETMINMAXINFO: {
      // The window keeps its designed size on a screen smaller than it.
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMaxTrackSize = {SHRT_MAX, SHRT_MAX};
      return 0;
    }
    case WM_LBUTTONDOWN: pressed(kLeftButton, wParam, lParam); return 0;
    case WM_RBUTTONDOWN: pressed(kRightButton, wParam, lParam); return 0;
    case WM_MBUTTONDOWN: pressed(kMiddleButton, wParam, lParam); return 0;
    case WM_LBUTTONUP: released(kLeftButton, wParam, lParam); return 0;
    case WM_RBUTTONUP: released(kRightButton, wParam, lParam); return 0;
    case WM_MBUTTONUP: released(kMiddleButton, wParam, lParam); return 0;
    case WM_CAPTURECHANGED: form_.releasePress(); return 0;
    case WM_SETFOCUS:
      if (ready_ && !destroyed_) focusFirstControl();
      return 0;
    case WM_CLOSE:
      // Closed from outside (the taskbar, Alt+F4): the program ends, as from
      // its own close hotspot.
      if (form_.loaded()) form_.unload();
      return 0;
    default: return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

LRESULT Win32WindowPeer::hitTest(LPARAM lParam) const {
  RECT window;
  GetWindowRect(hwnd_, &window);
  const int x = GET_X_LPARAM(lParam) - window.left;
  const int y = GET_Y_LPARAM(lParam) - window.top;
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  const FrameEdges edges = frameEdgesAt(width, height, x, y);
  if (!edges.any()) return HTCLIENT;
  if (edges.top) return edges.left ? HTTOPLEFT : edges.right ? HTTOPRIGHT : HTTOP;
  if (edges.bottom) return edges.left ? HTBOTTOMLEFT : edges.right ? HTBOTTOMRIGHT : HTBOTTOM;
  return edges.left ? HTLEFT : HTRIGHT;
}

void Win32WindowPeer::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  const PixelSize client = form_.clientSize();
  // Drawn off screen first, so that the pictures never flicker.
  HDC buffer = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.width, client.height);
  HGDIOBJ old = SelectObject(buffer, bitmap);
  paintClient(buffer, form_);
  BitBlt(dc, 0, 0, client.width, client.height, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, old);
  DeleteObject(bitmap);
  DeleteDC(buffer);
  EndPaint(hwnd_, &ps);
}

void Win32WindowPeer::paintNonClient() {
  RECT window;
  GetWindowRect(hwnd_, &window);
  HDC dc = GetWindowDC(hwnd_);
  paintFrame(dc, window.right - window.left, window.bottom - window.top);
  ReleaseDC(hwnd_, dc);
}

void Win32WindowPeer::positionChanged() {
  if (!ready_ || destroyed_) return;
  if (IsIconic(hwnd_)) {
    form_.systemStateChanged(kMinimized);
    return;
  }
  form_.systemStateChanged(IsZoomed(hwnd_) ? kMaximized : kNormal);
  // Read after the state: the Resize it raises may have resized the window.
  RECT window;
  GetWindowRect(hwnd_, &window);
  form_.systemMoved(window.left, window.top);
  form_.systemResized(window.right - window.left, window.bottom - window.top);
}

void Win32WindowPeer::pressed(int button, WPARAM wParam, LPARAM lParam) {
  // The release comes back here wherever the pointer is by then.
  SetCapture(hwnd_);
  form_.mousePressed(button, shiftFrom(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

void Win32WindowPeer::released(int button, WPARAM wParam, LPARAM lParam) {
  form_.mouseReleased(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  if (!destroyed_ && (wParam & kAnyButton) == 0 && GetCapture() == hwnd_) ReleaseCapture();
}

}  // namespace forms::win32
