#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "harness.h"

namespace {

using namespace e2e;

constexpr int kFixedWidth = 935;     // 14025 twips
constexpr int kMinimumHeight = 240;  // 3600 twips
constexpr int kFrame = 4;
// Client columns to look along: inside the browser view, and inside the
// notice, whose box runs from 569 to past the client area's right edge.
constexpr int kBrowserColumn = 300;
constexpr int kNoticeLeft = 569;
constexpr int kClientRight = 927;
constexpr std::uint32_t kNoticeGrey = 0x808080;

class Resize : public WindowTest {
 protected:
  explicit Resize(Display::Options screen = {}) : WindowTest(screen) {}

  bool sized(int width, int height) {
    const Geometry g = mevo.geometry();
    return g.width == width && g.height == height;
  }

  Installation installation{"mevo", fixtureContent()};
  Mevo mevo{display, installation};
};

TEST_F(Resize, AWidthGivenByTheWindowManagerSpringsBack) {
  display.run("xdotool windowsize " + mevo.window() + " 800 600");
  EXPECT_TRUE(waitUntil([&] { return sized(kFixedWidth, 600); }))
      << mevo.geometry().width << "x" << mevo.geometry().height;
  pause(500ms);
  EXPECT_TRUE(sized(kFixedWidth, 600)) << "it did not stay";
}

// The rules ask for the size the window had before: a request the toolkit
// may take for one already made.
TEST_F(Resize, AWidthAloneGivenByTheWindowManagerSpringsBack) {
  display.run("xdotool windowsize " + mevo.window() + " 800 692");
  EXPECT_TRUE(waitUntil([&] { return sized(kFixedWidth, 692); }))
      << mevo.geometry().width << "x" << mevo.geometry().height;
  pause(500ms);
  EXPECT_TRUE(sized(kFixedWidth, 692)) << "it did not stay";
}

TEST_F(Resize, ADragOfTheBottomEdgeStopsAtTheMinimumHeight) {
  const Geometry g = mevo.geometry();
  mevo.dragBottomEdgeTo(g.y + 100);
  EXPECT_TRUE(waitUntil([&] { return sized(kFixedWidth, kMinimumHeight); }))
      << mevo.geometry().width << "x" << mevo.geometry().height;
  EXPECT_EQ(mevo.geometry().y, g.y) << "the rules never move the window";
}

// The layout a screenshot shows, in client rows.
struct Layout {
  int browserEnd = -1;    // the first row below the browser view
  int noticeInk = -1;     // the notice's topmost row of full grey
  int clientBottom = -1;  // the first row below the client area
};

class ResizeOnATallScreen : public Resize {
 protected:
  ResizeOnATallScreen() : Resize(Display::Options{.width = 1280, .height = 1024}) {}

  Layout layout() {
    const Screenshot shot = display.screenshot();
    const Geometry g = mevo.geometry();
    auto at = [&](int x, int y) { return shot.at(g.x + kFrame + x, g.y + kFrame + y); };
    Layout found;
    found.clientBottom = g.height - 2 * kFrame;
    for (int y = 0; y < found.clientBottom; ++y) {
      if (at(kBrowserColumn, y) == rgb(kStartColour)) found.browserEnd = y + 1;
    }
    for (int y = found.browserEnd; y < found.clientBottom && found.noticeInk < 0; ++y) {
      for (int x = kNoticeLeft; x < kClientRight; ++x) {
        if (at(x, y) == rgb(kNoticeGrey)) {
          found.noticeInk = y;
          break;
        }
      }
    }
    return found;
  }

  bool pageShown() {
    const Geometry g = mevo.geometry();
    return display.screenshot().at(g.x + kFrame + kBrowserColumn, g.y + kFrame + 300) == rgb(kStartColour);
  }

  // Rows stop changing once the window has painted its new size.
  Layout settledLayout() {
    std::optional<Layout> last;
    Layout now;
    waitUntil([&] {
      now = layout();
      const bool same = last && last->browserEnd == now.browserEnd && last->noticeInk == now.noticeInk &&
                        last->clientBottom == now.clientBottom;
      last = now;
      return same;
    });
    return now;
  }
};

TEST_F(ResizeOnATallScreen, TheNoticeAndTheBrowserViewFollowTheHeight) {
  ASSERT_TRUE(waitUntil([&] { return pageShown(); })) << "the start page was not painted";
  const Layout start = settledLayout();
  ASSERT_EQ(start.clientBottom, 684);
  const int inkBelowNoticeTop = start.noticeInk - (start.clientBottom - 24);

  display.run("xdotool windowmove " + mevo.window() + " 100 0");
  display.run("xdotool windowsize " + mevo.window() + " 935 1000");
  ASSERT_TRUE(waitUntil([&] { return sized(kFixedWidth, 1000); }));
  const Layout grown = settledLayout();

  EXPECT_EQ(grown.clientBottom, 992);
  // The notice's top 24 px above the client area's bottom edge (its ink
  // starts where the font puts it, as at the start height), and the browser
  // view ending 8 px above the notice's top.
  const int noticeTop = grown.noticeInk - inkBelowNoticeTop;
  EXPECT_EQ(noticeTop, grown.clientBottom - 24);
  EXPECT_EQ(grown.browserEnd, noticeTop - 8);
  EXPECT_GE(inkBelowNoticeTop, 0);
  EXPECT_LT(inkBelowNoticeTop, 8) << "the notice's ink lies outside the top of its box";
}

TEST_F(ResizeOnATallScreen, MinimizeAndRestoreKeepTheLayout) {
  ASSERT_TRUE(waitUntil([&] { return pageShown(); })) << "the start page was not painted";
  display.run("xdotool windowmove " + mevo.window() + " 100 0");
  display.run("xdotool windowsize " + mevo.window() + " 935 1000");
  ASSERT_TRUE(waitUntil([&] { return sized(kFixedWidth, 1000); }));
  const Layout before = settledLayout();

  display.run("xdotool windowminimize " + mevo.window());
  ASSERT_TRUE(waitUntil([&] {
    return display.run("xwininfo -id " + mevo.window()).find("IsUnMapped") != std::string::npos;
  })) << "not minimized";
  display.run("xdotool windowactivate " + mevo.window());
  ASSERT_TRUE(waitUntil([&] {
    return display.run("xwininfo -id " + mevo.window()).find("IsViewable") != std::string::npos;
  })) << "not restored";

  EXPECT_TRUE(waitUntil([&] { return sized(kFixedWidth, 1000); }));
  ASSERT_TRUE(waitUntil([&] { return pageShown(); }));
  const Layout after = settledLayout();
  EXPECT_EQ(after.browserEnd, before.browserEnd);
  EXPECT_EQ(after.noticeInk, before.noticeInk);
  EXPECT_EQ(after.browserEnd, 960);
}

}  // namespace
