/*
 * Connects the forms core to Windows: it makes windows and components, answers questions about the
 * screen and the program's folder, and runs the thread's message loop. OLE lasts as long as the
 * platform object, so COM objects must be released before it goes. Keystrokes are offered to the
 * hosted controls before normal dispatch.
 */
#include "forms/win32/win32_platform.h"

#include <ole2.h>

#include <cstdio>

#include "forms/core/text.h"
#include "forms/win32/win32_window.h"

namespace forms::win32 {

std::u16string folderOfModuleFile(std::u16string file) {
  const std::size_t slash = file.find_last_of(u'\\');
  if (slash == std::u16string::npos) return {};
  file.resize(slash);
  // E:\Pages\a.exe gives E:\Pages, but E:\a.exe leaves E:, which would mean the drive's current
  // folder.
  if (!file.empty() && file.back() == u':') file += u'\\';
  return file;
}

Win32Platform::Win32Platform() : oleStarted_(SUCCEEDED(OleInitialize(nullptr))) {}

Win32Platform::~Win32Platform() {
  if (oleStarted_) OleUninitialize();
}

void Win32Platform::addComponentClass(std::string className, ComponentFactory factory) {
  components_.add(std::move(className), std::move(factory));
}

std::unique_ptr<WindowPeer> Win32Platform::createWindow(WindowSite& site) {
  return std::make_unique<Win32WindowPeer>(site);
}

std::unique_ptr<Component> Win32Platform::createComponent(std::string_view className) {
  return components_.make(className);
}

int Win32Platform::screenWidthPx() { return GetSystemMetrics(SM_CXSCREEN); }

int Win32Platform::screenHeightPx() { return GetSystemMetrics(SM_CYSCREEN); }

std::u16string Win32Platform::appPath() {
  std::wstring file(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, file.data(), static_cast<DWORD>(file.size()));
    // A path that does not fit is cut and fills the buffer, so only a shorter length proves it
    // whole. A failure returns 0 and ends as an empty folder.
    if (length < file.size()) {
      file.resize(length);
      break;
    }
    file.resize(file.size() * 2);
  }
  return folderOfModuleFile(std::u16string(file.begin(), file.end()));
}

void Win32Platform::runLoop() {
  MSG message;
  // Zero means WM_QUIT and -1 an error; both end the loop.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
      Win32WindowPeer* window = Win32WindowPeer::holding(message.hwnd);
      if (window != nullptr && window->translateAccelerator(message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32Platform::quitLoop() { PostQuitMessage(0); }

void Win32Platform::reportError(const std::string& message) {
  std::fprintf(stderr, "mevo: run-time error: %s\n", message.c_str());
  const std::u16string text = u"Run-time error:\n\n" + utf16FromUtf8(message);
  MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.c_str()), L"Mevo", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace forms::win32
