/*
 * Turns one form's window into events for its site, and the site's requests into user32 calls. The
 * constructor creates the window, and windowProc ties it to the peer through the window's user
 * data and hands later messages to onMessage. Sizes, moves, presses and closing go on to the site
 * from there. The flags ready_ and destroyed_ bracket the time in which position and focus
 * messages count, so that creating or tearing down the window does not look like a user's action.
 */
#include "forms/win32/win32_window.h"

#include <windowsx.h>

#include <climits>
#include <string>

#include "forms/core/form.h"
#include "forms/core/runtime_error.h"
#include "forms/core/sizing_frame.h"
#include "forms/win32/system_message.h"
#include "forms/win32/win32_painter.h"

namespace forms::win32 {
namespace {

// WS_THICKFRAME lets the system size the window from the codes hitTest returns, and
// WS_CLIPCHILDREN keeps our painting off the components' child windows.
constexpr DWORD kStyle = WS_POPUP | WS_THICKFRAME | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

std::wstring className(const WindowSite& site) {
  const std::string_view name = site.design().name;
  return std::wstring(name.begin(), name.end());
}

// Mouse messages carry Shift and Ctrl but not Alt, so Alt comes from the key state, which is
// negative while the key is down.
int shiftFrom(WPARAM wParam) {
  return ((wParam & MK_SHIFT) ? kShiftMask : 0) | ((wParam & MK_CONTROL) ? kCtrlMask : 0) |
         (GetKeyState(VK_MENU) < 0 ? kAltMask : 0);
}

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

// The icon's 32-bit images, as the system's icons.
std::vector<HICON> iconsFrom(const std::vector<IconImage>& images) {
  std::vector<HICON> icons;
  for (const IconImage& image : images) {
    HICON icon = CreateIconFromResourceEx(const_cast<PBYTE>(image.stored.data()), image.stored.size(), TRUE, 0x00030000,
                                          image.picture.width, image.picture.height, LR_DEFAULTCOLOR);
    // An image the system cannot turn into an icon is left out, and the window opens without it.
    if (icon != nullptr) icons.push_back(icon);
  }
  return icons;
}

// Call this straight after the function that failed, since another system call may replace the
// last error.
[[noreturn]] void failCreation() { throw RuntimeError("Cannot create the window: " + systemMessage(GetLastError())); }

}  // namespace

Win32WindowPeer::Win32WindowPeer(WindowSite& site) : site_(site) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring name = className(site);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // Windows with the same design name share one class, and registering it a second time would
  // fail.
  if (!GetClassInfoExW(instance, name.c_str(), &windowClass)) {
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = name.c_str();
    if (RegisterClassExW(&windowClass) == 0) failCreation();
  }
  const PixelRect outer = site.outerRect();
  // The last argument, this, reaches windowProc in WM_NCCREATE, which sets hwnd_ before this call
  // returns.
  if (CreateWindowExW(WS_EX_APPWINDOW, name.c_str(), L"", kStyle, outer.x, outer.y, outer.width, outer.height, nullptr,
                      nullptr, instance, this) == nullptr)
    failCreation();
  setIcons();

  for (HostedControl* control : site.hostedControls())
    control->componentAs<Win32Component>().open(hwnd_, control->pixelRect());
  ready_ = true;
}

Win32WindowPeer::~Win32WindowPeer() {
  // The window goes before its icons, which it may show until then.
  destroy();
  for (HICON icon : icons_) DestroyIcon(icon);
}

void Win32WindowPeer::setIcons() {
  icons_ = iconsFrom(site_.iconImages());
  for (HICON icon : icons_) {
    ICONINFO info{};
    BITMAP bitmap{};
    if (!GetIconInfo(icon, &info)) continue;
    // GetIconInfo hands over copies of the bitmaps, which are ours to delete. A monochrome icon
    // has no colour bitmap, so its width is read from the mask.
    GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof(bitmap), &bitmap);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    // With a system small width of 16, a 16-pixel icon is set as small and a 32-pixel one as big.
    // Where several share a slot, the last one stays.
    const WPARAM which = bitmap.bmWidth <= GetSystemMetrics(SM_CXSMICON) ? ICON_SMALL : ICON_BIG;
    SendMessageW(hwnd_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
  }
}

void Win32WindowPeer::show() {
  ShowWindow(hwnd_, SW_SHOW);
  UpdateWindow(hwnd_);
  focusKeyboardControl();
}

// Whenever the window has the keyboard, not only when it opens.
void Win32WindowPeer::focusKeyboardControl() {
  if (HostedControl* control = site_.keyboardControl()) control->componentAs<Win32Component>().focus();
}

void Win32WindowPeer::resize(int widthPx, int heightPx) {
  // A change of size comes back as WM_WINDOWPOSCHANGED before this call returns, so the site may
  // be called from inside it.
  SetWindowPos(hwnd_, nullptr, 0, 0, widthPx, heightPx, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowPeer::moveTo(int leftPx, int topPx) {
  SetWindowPos(hwnd_, nullptr, leftPx, topPx, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32WindowPeer::minimize() { ShowWindow(hwnd_, SW_MINIMIZE); }

void Win32WindowPeer::destroy() {
  if (destroyed_ || hwnd_ == nullptr) return;
  // Set before anything closes: closing components and destroying the window send messages, and
  // controlChanged, positionChanged and the focus handling stop at this flag.
  destroyed_ = true;
  for (HostedControl* control : site_.hostedControls()) control->componentAs<Win32Component>().close();
  DestroyWindow(hwnd_);
}

void Win32WindowPeer::controlChanged(const Control& control) {
  if (destroyed_) return;
  if (control.kind() == ControlKind::Hosted) {
    static_cast<const HostedControl&>(control).componentAs<Win32Component>().place(control.pixelRect());
  } else {
    // Windowless controls have no window to move, so the whole client area is redrawn.
    InvalidateRect(hwnd_, nullptr, FALSE);
  }
}

std::uint32_t Win32WindowPeer::handle() const {
  // Windows keeps window handles within 32 significant bits even in 64-bit programs, so the cast
  // loses nothing.
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(hwnd_));
}

Win32WindowPeer* Win32WindowPeer::holding(HWND window) {
  HWND root = GetAncestor(window, GA_ROOT);
  // The message may be for a component's child window, hence the search from the root. Other
  // windows may keep anything in their user data, so it is read as a peer only when the window
  // procedure is ours.
  if (root == nullptr || reinterpret_cast<WNDPROC>(GetWindowLongPtrW(root, GWLP_WNDPROC)) != windowProc) return nullptr;
  return reinterpret_cast<Win32WindowPeer*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

bool Win32WindowPeer::translateAccelerator(MSG& message) {
  if (destroyed_) return false;
  // The first control to take the keystroke ends the search, and the message loop then neither
  // translates nor dispatches it.
  for (HostedControl* control : site_.hostedControls()) {
    if (control->componentAs<Win32Component>().translateAccelerator(message)) return true;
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
  // Some messages, such as the first WM_GETMINMAXINFO, arrive before WM_NCCREATE has stored the
  // peer.
  if (peer == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  // The last message a window gets. Clearing both links here also covers a window that goes
  // without destroy(), which then finds nothing left to do.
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
    // Reports the background as erased: paint() covers the client area in one copy, and erasing
    // first would flicker.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: paint(); return 0;
    // Since this does not reach DefWindowProcW, no WM_SIZE or WM_MOVE follows; positionChanged
    // does their work.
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
    case WM_CAPTURECHANGED: site_.systemPressLost(); return 0;
    case WM_SETFOCUS:
      if (ready_ && !destroyed_) focusKeyboardControl();
      return 0;
    case WM_CLOSE:
      // The taskbar's close, Alt+F4.
      site_.systemClosed();
      // DefWindowProcW would destroy the window here; whether it closes is left to the site.
      return 0;
    default: return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
}

LRESULT Win32WindowPeer::hitTest(LPARAM lParam) const {
  RECT window;
  GetWindowRect(hwnd_, &window);
  // The macros keep the sign, which counts on a screen left of the main one: with the window at
  // -200, a pointer at -195 gives x = 5.
  const int x = GET_X_LPARAM(lParam) - window.left;
  const int y = GET_Y_LPARAM(lParam) - window.top;
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  const FrameEdges edges = frameEdgesAt(width, height, x, y);
  if (!edges.any()) return HTCLIENT;
  // Corners are settled within the top and bottom edges, so the last line has only the plain sides
  // left.
  if (edges.top) return edges.left ? HTTOPLEFT : edges.right ? HTTOPRIGHT : HTTOP;
  if (edges.bottom) return edges.left ? HTBOTTOMLEFT : edges.right ? HTBOTTOMRIGHT : HTBOTTOM;
  return edges.left ? HTLEFT : HTRIGHT;
}

void Win32WindowPeer::paint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  const PixelSize client = site_.clientSize();
  // Drawn off screen first, so that the pictures never flicker.
  HDC buffer = CreateCompatibleDC(dc);
  // Made from the window's context: a new memory context holds a monochrome bitmap, and one
  // compatible with that would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.width, client.height);
  HGDIOBJ old = SelectObject(buffer, bitmap);
  paintClient(buffer, site_);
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
  // A minimized window's rectangle is not the form's, so the site hears only of the state and
  // keeps its position and size.
  if (IsIconic(hwnd_)) {
    site_.systemStateChanged(kMinimized);
    return;
  }
  site_.systemStateChanged(IsZoomed(hwnd_) ? kMaximized : kNormal);
  // Read after the state: the Resize it raises may have resized the window.
  RECT window;
  GetWindowRect(hwnd_, &window);
  site_.systemMoved(window.left, window.top);
  site_.systemResized(window.right - window.left, window.bottom - window.top);
}

void Win32WindowPeer::pressed(int button, WPARAM wParam, LPARAM lParam) {
  // The release comes back here wherever the pointer is by then.
  SetCapture(hwnd_);
  site_.systemPressed(button, shiftFrom(wParam), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
}

void Win32WindowPeer::released(int button, WPARAM wParam, LPARAM lParam) {
  site_.systemReleased(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  // The window may be gone once the site has handled the release. wParam holds the buttons still
  // down: with left and right pressed, letting go of the left leaves MK_RBUTTON set, and the
  // capture stays for the second release.
  if (!destroyed_ && (wParam & kAnyButton) == 0 && GetCapture() == hwnd_) ReleaseCapture();
}

}  // namespace forms::win32
