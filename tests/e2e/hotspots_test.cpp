/*
 * Clicks the minimize and close hotspots with a real pointer and judges the effect from outside:
 * window properties, screen pixels and exit status. A click is sent only after a screenshot has
 * shown the start page, so the program is known to be up and drawn. Client points become screen
 * points through Mevo, and results are polled because the X server, window manager and program act
 * asynchronously.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using namespace e2e;

// Client pixels at 96 dpi.
constexpr int kMinimizeX = 860;
constexpr int kCloseX = 900;
constexpr int kHotspotY = 20;
constexpr int kLinkX = 6 + 50;  // the start page's link, in the browser view
constexpr int kLinkY = 177 + 30;
constexpr int kPageX = 300;  // a point of the browser view
constexpr int kPageY = 300;

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

class Hotspots : public WindowTest {
 protected:
  Hotspots() : WindowTest({.width = 1600, .height = 1200}) {}

  void click(int clientX, int clientY) {
    display.run("xdotool mousemove " + at(mevo.screenX(clientX), mevo.screenY(clientY)) + " click 1");
  }

  bool pageShows(std::uint32_t colour) {
    return display.screenshot().at(mevo.screenX(kPageX), mevo.screenY(kPageY)) == rgb(colour);
  }

  std::string wmState() { return display.run("xprop -id " + mevo.window() + " WM_STATE"); }

  // The order of these members matters: mevo runs the copy that installation makes, and being
  // declared last it is destroyed first, before its folder and the display.
  Installation installation{"mevo", fixtureContent()};
  Mevo mevo{display, installation};
};

TEST_F(Hotspots, MinimizeIconifiesAndTheRestoredWindowKeepsItsSizePlaceAndPage) {
  ASSERT_TRUE(waitUntil([&] { return pageShows(kStartColour); }));
  // Leaving the start page first makes the last check meaningful: a program that reloaded on
  // restoring would show kStartColour again, not kLinkedColour.
  click(kLinkX, kLinkY);
  ASSERT_TRUE(waitUntil([&] { return pageShows(kLinkedColour); })) << "the link did not lead on";
  const Geometry before = mevo.geometry();

  click(kMinimizeX, kHotspotY);
  EXPECT_TRUE(waitUntil([&] { return wmState().find("Iconic") != std::string::npos; })) << wmState();
  EXPECT_TRUE(mevo.process().running());

  display.run("xdotool windowactivate " + mevo.window());
  ASSERT_TRUE(waitUntil([&] { return wmState().find("Normal") != std::string::npos; })) << wmState();
  const Geometry after = mevo.geometry();
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
  EXPECT_EQ(after.width, before.width);
  EXPECT_EQ(after.height, before.height);
  EXPECT_TRUE(waitUntil([&] { return pageShows(kLinkedColour); })) << "the page was not kept";
}

// Without a window manager nobody iconifies; closing needs none.
class Close : public ::testing::TestWithParam<bool> {};

TEST_P(Close, ClickingTheCloseHotspotEndsTheProgramAtOnceWithStatusZero) {
  Display display{{.width = 1600, .height = 1200, .windowManager = GetParam()}};
  Installation installation{"mevo", fixtureContent()};
  Mevo mevo{display, installation};
  ASSERT_TRUE(waitUntil(
      [&] { return display.screenshot().at(mevo.screenX(kPageX), mevo.screenY(kPageY)) == rgb(kStartColour); }));

  display.run("xdotool mousemove " + at(mevo.screenX(kCloseX), mevo.screenY(kHotspotY)) + " click 1");

  // An empty status means the program outlived the timeout, so the assertion must come before the
  // dereference; death by a signal gives -1 and fails the comparison with 0.
  const auto status = mevo.process().waitExit(30s);
  ASSERT_TRUE(status.has_value()) << "still running after the click; " << mevo.process().describe();
  EXPECT_EQ(*status, 0) << mevo.process().stderrText();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, Close, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Openbox" : "NoWindowManager"; });

}  // namespace
