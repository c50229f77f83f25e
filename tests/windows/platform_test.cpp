// The Win32 back-end's own services: the application's folder, the screen,
// and the run-time error's message box.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "forms/core/form_window.h"
#include "forms/core/runtime_error.h"
#include "forms/win32/win32_platform.h"

namespace {

using ::testing::HasSubstr;

struct FolderCase {
  std::u16string file;
  std::u16string folder;
};

class ApplicationFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ApplicationFolder, IsTheExecutablesFolderWithABackslashOnlyAtADrivesRoot) {
  EXPECT_EQ(forms::win32::folderOfModuleFile(GetParam().file), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(Files, ApplicationFolder,
                         ::testing::Values(FolderCase{u"C:\\Pages\\mevo.exe", u"C:\\Pages"},
                                           FolderCase{u"E:\\mevo.exe", u"E:\\"},
                                           FolderCase{u"C:\\A b\\c.d\\mevo.exe", u"C:\\A b\\c.d"},
                                           FolderCase{u"\\\\server\\share\\mevo.exe", u"\\\\server\\share"}));

// Works out the folder separately by cutting at the last backslash. The cut drops the backslash
// too, so the test expects to run from a folder below a drive's root.
TEST(Win32Platform, GivesTheFolderOfThisExecutable) {
  forms::win32::Win32Platform platform;
  wchar_t file[MAX_PATH];
  GetModuleFileNameW(nullptr, file, MAX_PATH);
  std::wstring folder(file);
  folder.resize(folder.find_last_of(L'\\'));

  // wchar_t has 16 bits on Windows, so copying unit by unit into a u16string loses nothing.
  EXPECT_EQ(platform.appPath(), std::u16string(folder.begin(), folder.end()));
}

TEST(Win32Platform, GivesTheScreensSizeInPixels) {
  forms::win32::Win32Platform platform;
  EXPECT_EQ(platform.screenWidthPx(), GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(platform.screenHeightPx(), GetSystemMetrics(SM_CYSCREEN));
}

// Answering FALSE to WM_NCCREATE makes window creation fail and return null, although the class
// itself is valid.
LRESULT CALLBACK refuseCreation(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) return FALSE;
  return DefWindowProcW(window, message, wParam, lParam);
}

TEST(Win32Platform, AWindowThatCannotBeMadeIsTheRunTimeError) {
  forms::win32::Win32Platform platform;
  // A class of the form's name is there already, and refuses every window.
  WNDCLASSEXW refusing{};
  refusing.cbSize = sizeof(refusing);
  refusing.lpfnWndProc = refuseCreation;
  // Window classes are kept per module, so this one is registered for the executable itself.
  refusing.hInstance = GetModuleHandleW(nullptr);
  refusing.lpszClassName = L"RefusingForm";
  ASSERT_NE(RegisterClassExW(&refusing), 0);
  forms::FormDesign design;
  // Must equal the class name registered above. That class stays registered for the rest of the
  // process, so other tests need another name.
  design.name = "RefusingForm";
  design.clientWidth = 1500;
  design.clientHeight = 1500;

  try {
    forms::FormWindow window(platform, design);
    FAIL() << "the window was made";
  } catch (const forms::RuntimeError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Cannot create the window"));
  }
}

// Adds the text of one static child to the string behind the parameter, cut to 511 characters by
// the buffer. TRUE lets the enumeration go on to the next child.
BOOL CALLBACK collectStaticText(HWND child, LPARAM texts) {
  wchar_t name[32];
  GetClassNameW(child, name, 32);
  if (lstrcmpiW(name, L"Static") == 0) {
    wchar_t text[512];
    GetWindowTextW(child, text, 512);
    *reinterpret_cast<std::wstring*>(texts) += text;
  }
  return TRUE;
}

// The address of a local can be passed because EnumChildWindows makes its callbacks before it
// returns.
std::wstring staticTexts(HWND box) {
  std::wstring texts;
  EnumChildWindows(box, collectStaticText, reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// A message box blocks its caller until it is answered, so a second thread, started first, plays
// the user: it finds the box, reads it and presses OK.
TEST(Win32Platform, ShowsTheRunTimeErrorInAMessageBoxTitledWithTheProgramsName) {
  forms::win32::Win32Platform platform;
  std::wstring shown;
  std::atomic<bool> answered = false;
  std::thread user([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
      // #32770 is the system's dialog class, which message boxes use. The title must match as
      // well, so finding the box already proves its title.
      if (HWND box = FindWindowW(L"#32770", L"Mevo")) {
        shown = staticTexts(box);
        // The text is read before this, since OK closes the box. Posting does not wait for the
        // box's thread to handle the message.
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        answered = true;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  });

  platform.reportError("Cannot create object SHDocVwCtl.WebBrowser");
  // Must come before the assertions: join makes the plain string readable here, and a failed
  // ASSERT would return with the thread still joinable, which ends the process.
  user.join();

  ASSERT_TRUE(answered);
  EXPECT_THAT(shown, HasSubstr(L"Run-time error"));
  EXPECT_THAT(shown, HasSubstr(L"Cannot create object SHDocVwCtl.WebBrowser"));
}

}  // namespace
