// The real mevo.exe, started beside this test and driven from outside with
// the system's own input and window calls, as a person's mouse would. (The
// drag of the banner is drag_test.sh's: Wine's move loop follows the X
// pointer, not input sent from another program.)

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kFramePx = 4;

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10s) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

std::wstring besideThisTest(const std::wstring& name) {
  wchar_t file[MAX_PATH];
  GetModuleFileNameW(nullptr, file, MAX_PATH);
  std::wstring folder(file);
  folder.resize(folder.find_last_of(L'\\') + 1);
  return folder + name;
}

std::wstring classOf(HWND window) {
  wchar_t name[128];
  GetClassNameW(window, name, 128);
  return name;
}

struct ProcessWindows {
  DWORD process;
  std::vector<HWND> found;
};

BOOL CALLBACK collectVisibleWindow(HWND window, LPARAM windows) {
  auto* of = reinterpret_cast<ProcessWindows*>(windows);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process == of->process && IsWindowVisible(window)) of->found.push_back(window);
  return TRUE;
}

BOOL CALLBACK collectChildWindow(HWND window, LPARAM windows) {
  reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
  return TRUE;
}

BOOL CALLBACK collectStaticText(HWND child, LPARAM texts) {
  if (lstrcmpiW(classOf(child).c_str(), L"Static") == 0) {
    wchar_t text[512];
    GetWindowTextW(child, text, 512);
    *reinterpret_cast<std::wstring*>(texts) += text;
  }
  return TRUE;
}

// The mouse as the system's input sees it, in screen pixels.
void sendMouse(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

void moveMouse(int x, int y) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  input.mi.dx = static_cast<LONG>((x * 65536LL + width - 1) / width);
  input.mi.dy = static_cast<LONG>((y * 65536LL + height - 1) / height);
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof(input));
}

int widthOf(const RECT& rect) { return rect.right - rect.left; }
int heightOf(const RECT& rect) { return rect.bottom - rect.top; }

class Mevo {
 public:
  explicit Mevo(const std::wstring& program = besideThisTest(L"mevo.exe")) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    started_ = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_);
  }

  ~Mevo() {
    if (!started_) return;
    // Closed as the system closes a window, and only then ended by force.
    if (window_ != nullptr) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 5000) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 10000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }

  bool started() const { return started_; }

  std::vector<HWND> visibleWindows() const {
    ProcessWindows windows{process_.dwProcessId, {}};
    EnumWindows(collectVisibleWindow, reinterpret_cast<LPARAM>(&windows));
    return windows.found;
  }

  // The program's window, once it shows.
  HWND window() {
    if (window_ == nullptr) {
      waitUntil(
          [&] {
            for (HWND found : visibleWindows()) {
              if (classOf(found) == L"MevoForm") window_ = found;
            }
            return window_ != nullptr;
          },
          30s);
    }
    return window_;
  }

  RECT outer() {
    RECT rect{};
    GetWindowRect(window(), &rect);
    return rect;
  }

  POINT screenPoint(int clientX, int clientY) {
    POINT point{clientX, clientY};
    ClientToScreen(window(), &point);
    return point;
  }

  void click(int clientX, int clientY) {
    const POINT at = screenPoint(clientX, clientY);
    moveMouse(at.x, at.y);
    // A person's click: the pointer comes to rest, then the button goes
    // down and up.
    waitUntil(
        [&] {
          POINT cursor{};
          GetCursorPos(&cursor);
          return cursor.x == at.x && cursor.y == at.y;
        },
        2s);
    std::this_thread::sleep_for(100ms);
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    std::this_thread::sleep_for(50ms);
    sendMouse(MOUSEEVENTF_LEFTUP);
  }

  // Waits for the end of the program; its exit status, or -1 if it runs on.
  long exitStatus(std::chrono::milliseconds timeout = 10s) {
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return -1;
    DWORD status = 0;
    GetExitCodeProcess(process_.hProcess, &status);
    return static_cast<long>(status);
  }

 private:
  bool started_ = false;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

// The web-browser control's window in the program's window, and its place
// in the client area.
HWND browserOf(HWND window) {
  std::vector<HWND> children;
  EnumChildWindows(window, collectChildWindow, reinterpret_cast<LPARAM>(&children));
  for (HWND child : children) {
    if (GetParent(child) == window && classOf(child) == L"Shell Embedding") return child;
  }
  return nullptr;
}

RECT clientPlace(HWND child, HWND window) {
  RECT place{};
  GetWindowRect(child, &place);
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&place), 2);
  return place;
}

class RunningMevo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mevo.started()) << "cannot start mevo.exe beside the test";
    ASSERT_NE(mevo.window(), nullptr) << "mevo.exe shows no window";
    // Shown, the window runs its first Resize, which gives the browser its
    // height, and takes the input.
    ASSERT_TRUE(waitUntil([&] {
      HWND browser = browserOf(mevo.window());
      return browser != nullptr && heightOf(clientPlace(browser, mevo.window())) != 249 &&
             GetForegroundWindow() == mevo.window();
    })) << "the window does not settle";
  }

  Mevo mevo;
};

TEST_F(RunningMevo, OpensCentredOnTheScreen935PixelsWideOutsideAnd927Inside) {
  const RECT outer = mevo.outer();
  RECT client{};
  GetClientRect(mevo.window(), &client);

  EXPECT_EQ(widthOf(outer), 935);
  EXPECT_EQ(heightOf(outer), 692);
  EXPECT_EQ(widthOf(client), 927);
  EXPECT_EQ(heightOf(client), 684);
  // Centred in twips, to the nearest pixel.
  const float left = (GetSystemMetrics(SM_CXSCREEN) * 15.0f - 14025.0f) / 2;
  const float top = (GetSystemMetrics(SM_CYSCREEN) * 15.0f - 10380.0f) / 2;
  EXPECT_EQ(outer.left, std::lround(left / 15));
  EXPECT_EQ(outer.top, std::lround(top / 15));
  const POINT origin = mevo.screenPoint(0, 0);
  EXPECT_EQ(origin.x, outer.left + kFramePx);
  EXPECT_EQ(origin.y, outer.top + kFramePx);
}

TEST_F(RunningMevo, HasASizingFrameAndNoCaptionTitleOrControlMenu) {
  const LONG style = GetWindowLongW(mevo.window(), GWL_STYLE);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_FALSE((style & WS_CAPTION) == WS_CAPTION);
  EXPECT_FALSE(style & WS_SYSMENU);
  EXPECT_EQ(GetWindowTextLengthW(mevo.window()), 0);
}

TEST_F(RunningMevo, HostsTheBrowserControlBelowTheBanner) {
  HWND browser = browserOf(mevo.window());
  ASSERT_NE(browser, nullptr) << "no web-browser control in the window";
  const RECT place = clientPlace(browser, mevo.window());
  // 93, 2658; 13700 x 7122 twips.
  EXPECT_EQ(place.left, 6);
  EXPECT_EQ(place.top, 177);
  EXPECT_EQ(widthOf(place), 913);
  EXPECT_EQ(heightOf(place), 475);
  EXPECT_TRUE(IsWindowVisible(browser));
}

TEST_F(RunningMevo, GivesTheKeyboardToTheBrowserControl) {
  HWND browser = browserOf(mevo.window());
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  const bool inBrowser = waitUntil(
      [&] {
        return GetGUIThreadInfo(GetWindowThreadProcessId(mevo.window(), nullptr), &thread) &&
               (thread.hwndFocus == browser || IsChild(browser, thread.hwndFocus));
      },
      5s);

  const std::wstring focused = classOf(thread.hwndFocus);
  EXPECT_TRUE(inBrowser) << "the keyboard is with a window of class " << std::string(focused.begin(), focused.end());
}

TEST_F(RunningMevo, ShowsNoOtherWindowNoDialogAndNoMessage) {
  // Anything that would block the run, an installer's dialog or an error's
  // message box, shows within moments of the window.
  std::this_thread::sleep_for(2s);
  EXPECT_THAT(mevo.visibleWindows(), ElementsAre(mevo.window()));
  EXPECT_EQ(mevo.exitStatus(0ms), -1);
}

TEST_F(RunningMevo, EndsWithStatusZeroOnAClickOfTheCloseHotspot) {
  // Inside btnClose (885, 8; 30 x 29), above the close glyph's lower rows.
  mevo.click(895, 12);

  EXPECT_EQ(mevo.exitStatus(), 0);
}

TEST_F(RunningMevo, MinimizesOnAClickOfTheMinimizeHotspotAndComesBackAsItWas) {
  const RECT before = mevo.outer();

  mevo.click(855, 12);

  ASSERT_TRUE(waitUntil([&] { return IsIconic(mevo.window()) != FALSE; }, 5s));
  EXPECT_EQ(mevo.exitStatus(0ms), -1);
  ShowWindow(mevo.window(), SW_RESTORE);
  ASSERT_TRUE(waitUntil([&] { return IsIconic(mevo.window()) == FALSE; }, 5s));
  const RECT after = mevo.outer();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(widthOf(after), 935);
  EXPECT_EQ(heightOf(after), 692);
}

TEST_F(RunningMevo, RestoredFromMaximizedComesBackAsItWasWithTheBrowserFollowing) {
  const RECT before = mevo.outer();

  ShowWindow(mevo.window(), SW_MAXIMIZE);
  ASSERT_TRUE(waitUntil([&] { return IsZoomed(mevo.window()) != FALSE; }, 5s));
  ShowWindow(mevo.window(), SW_RESTORE);
  ASSERT_TRUE(waitUntil([&] { return IsZoomed(mevo.window()) == FALSE; }, 5s));

  const RECT after = mevo.outer();
  EXPECT_EQ(after.left, before.left);
  EXPECT_EQ(after.top, before.top);
  EXPECT_EQ(widthOf(after), 935);
  EXPECT_EQ(heightOf(after), 692);
  // 7122 twips: the browser view follows the height the window really has.
  EXPECT_EQ(heightOf(clientPlace(browserOf(mevo.window()), mevo.window())), 475);
}

struct SizeCase {
  const char* name;
  int width, height;
  int heldWidth, heldHeight;
};

void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.width << " x " << c.height; }

class Resized : public RunningMevo, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(Resized, HoldsItsWidthAndItsMinimumHeight) {
  SetWindowPos(mevo.window(), nullptr, 0, 0, GetParam().width, GetParam().height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

  const bool held = waitUntil(
      [&] {
        const RECT outer = mevo.outer();
        return widthOf(outer) == GetParam().heldWidth && heightOf(outer) == GetParam().heldHeight;
      },
      5s);
  EXPECT_TRUE(held) << widthOf(mevo.outer()) << " x " << heightOf(mevo.outer());
}

INSTANTIATE_TEST_SUITE_P(Sizes, Resized,
                         ::testing::Values(SizeCase{"narrower", 800, 692, 935, 692},
                                           SizeCase{"wider_and_taller", 1100, 800, 935, 800},
                                           SizeCase{"below_the_minimum_height", 935, 100, 935, 240},
                                           SizeCase{"narrower_and_too_low", 600, 150, 935, 240},
                                           SizeCase{"taller_than_the_screen", 935, 1100, 935, 1100}),
                         [](const auto& info) { return std::string(info.param.name); });

bool runsOnWine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

// A copy of the program for which Wine leaves out the libraries of the
// web-browser control, so that the control cannot be made.
class ProgramWithoutBrowser {
 public:
  static constexpr const wchar_t* kName = L"mevo-without-browser.exe";
  static constexpr const wchar_t* kOverrides = L"Software\\Wine\\AppDefaults\\mevo-without-browser.exe\\DllOverrides";

  ProgramWithoutBrowser() : file_(besideThisTest(kName)) {
    copied_ = CopyFileW(besideThisTest(L"mevo.exe").c_str(), file_.c_str(), FALSE);
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, kOverrides, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
      return;
    for (const wchar_t* library : {L"ieframe", L"shdocvw"})
      RegSetValueExW(key, library, 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), 2);
    RegCloseKey(key);
    overridden_ = true;
  }

  ~ProgramWithoutBrowser() {
    RegDeleteKeyW(HKEY_CURRENT_USER, kOverrides);
    DeleteFileW(file_.c_str());
  }

  bool ready() const { return copied_ && overridden_; }
  const std::wstring& file() const { return file_; }

 private:
  std::wstring file_;
  bool copied_ = false;
  bool overridden_ = false;
};

TEST(MevoWithoutBrowserControl, ShowsTheRunTimeErrorInAMessageBoxAndEndsWithANonZeroStatus) {
  if (!runsOnWine()) GTEST_SKIP() << "leaving out the browser's libraries is Wine's switch";
  ProgramWithoutBrowser program;
  ASSERT_TRUE(program.ready());
  Mevo mevo(program.file());
  ASSERT_TRUE(mevo.started());
  HWND box = nullptr;
  ASSERT_TRUE(waitUntil(
      [&] {
        for (HWND found : mevo.visibleWindows()) {
          if (classOf(found) == L"#32770") box = found;
        }
        return box != nullptr;
      },
      30s))
      << "no message box";
  wchar_t title[64];
  GetWindowTextW(box, title, 64);
  std::wstring text;
  EnumChildWindows(box, collectStaticText, reinterpret_cast<LPARAM>(&text));

  EXPECT_EQ(std::wstring(title), L"Mevo");
  EXPECT_THAT(text, HasSubstr(L"Run-time error"));
  EXPECT_THAT(text, HasSubstr(L"SHDocVwCtl.WebBrowser"));
  EXPECT_THAT(mevo.visibleWindows(), ElementsAre(box));
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(mevo.exitStatus(), 1);
}

}  // namespace
