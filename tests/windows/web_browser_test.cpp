// The system's web-browser control in our OLE container, hosted in a plain
// window: it is made, placed in the window's client pixels, and takes
// Navigate2 by its dispatch id with a path as its one text argument.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/members.h"
#include "browser/win32/web_browser.h"
#include "forms/core/runtime_error.h"
#include "forms/win32/win32_platform.h"

namespace {

// Gives each test a fresh host window and a control that is created but not yet opened, so the
// tests choose the first place themselves.
class HostedWebBrowser : public ::testing::Test {
 protected:
  void SetUp() override {
    // The borderless popup stands at 50, 50, so client and screen coordinates differ and a mix-up
    // of the two would show.
    host_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 50, 50, 600, 400, nullptr,
                            nullptr, nullptr, nullptr);
    ASSERT_NE(host_, nullptr);
    browser_ = browser::win32::WebBrowser::create();
    ASSERT_NE(browser_, nullptr) << "the system has no web-browser control";
  }

  void TearDown() override {
    // The control goes first: its window is a child of the host, and destroying the host would
    // take that window away from under it.
    browser_.reset();
    if (host_ != nullptr) DestroyWindow(host_);
  }

  // The control's window in its host's client coordinates.
  RECT placeOfControl() const {
    RECT rect{};
    GetWindowRect(browser_->window(), &rect);
    // A RECT is two points, so both corners are mapped from the screen to the host: 56, 227
    // becomes 6, 177.
    MapWindowPoints(nullptr, host_, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

  forms::Variant navigate(std::vector<forms::Variant> args) { return browser_->invoke(browser::kNavigate2, args); }

  forms::win32::Win32Platform platform_;
  HWND host_ = nullptr;
  std::unique_ptr<browser::win32::WebBrowser> browser_;
};

TEST_F(HostedWebBrowser, MakesItsChildWindowAtItsPlaceWhenOpened) {
  browser_->open(host_, {6, 177, 413, 175});

  HWND window = browser_->window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetAncestor(window, GA_PARENT), host_);
  const RECT place = placeOfControl();
  EXPECT_EQ(place.left, 6);
  EXPECT_EQ(place.top, 177);
  EXPECT_EQ(place.right - place.left, 413);
  EXPECT_EQ(place.bottom - place.top, 175);
}

TEST_F(HostedWebBrowser, FollowsEveryNewPlace) {
  // This is the design's own place for WebBrowser at 15 twips a pixel: 120, 2040, 4380 and 3735
  // become 8, 136, 292 and 249.
  browser_->open(host_, {8, 136, 292, 249});

  browser_->place({6, 177, 500, 200});

  const RECT place = placeOfControl();
  EXPECT_EQ(place.left, 6);
  EXPECT_EQ(place.top, 177);
  EXPECT_EQ(place.right - place.left, 500);
  EXPECT_EQ(place.bottom - place.top, 200);
}

TEST_F(HostedWebBrowser, TakesNavigate2WithAPathAndReturnsAtOnce) {
  browser_->open(host_, {6, 177, 413, 175});
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"MEVODATA\\index.html";

  // Shows that the call is accepted with one text argument, not that a page loads; the file need
  // not exist.
  EXPECT_NO_THROW(navigate({std::u16string(path.begin(), path.end())}));
}

TEST_F(HostedWebBrowser, TakesNavigate2ToAPageThatIsNotThere) {
  browser_->open(host_, {6, 177, 413, 175});

  // A page that cannot be found is not an error of the call, so a missing start page does not
  // surface as a run-time error here.
  EXPECT_NO_THROW(navigate({std::u16string(u"Q:\\nowhere\\MEVODATA\\index.html")}));
}

TEST_F(HostedWebBrowser, AMemberItDoesNotHaveIsTheRunTimesError) {
  browser_->open(host_, {6, 177, 413, 175});

  // The failure of the dispatch call has to arrive as forms::RuntimeError, the type the rest of
  // the program reports.
  EXPECT_THROW(browser_->invoke(0x7654, {}), forms::RuntimeError);
}

TEST_F(HostedWebBrowser, LeavesItsHostWhenClosed) {
  browser_->open(host_, {6, 177, 413, 175});
  // Proves that a child is there beforehand, so finding none afterwards is the work of close.
  ASSERT_NE(FindWindowExW(host_, nullptr, nullptr, nullptr), nullptr);

  // TearDown still destroys the browser after this, so its destructor must cope with a control
  // that is already closed.
  browser_->close();

  EXPECT_EQ(FindWindowExW(host_, nullptr, nullptr, nullptr), nullptr);
}

}  // namespace
