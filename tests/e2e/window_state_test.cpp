/*
 * Checks that the window keeps its width rule and its place through minimize, maximize and
 * restore. One fixture runs without a window manager, where a minimize request has no effect, and
 * the other runs under Openbox, where wmctrl maximizes and restores the window. The geometry comes
 * from the display each time, so the tests poll until it has the expected value.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness.h"

namespace e2e {

// Both operators stand in the namespace of Geometry so that the assertion templates of GoogleTest
// find them by argument-dependent lookup.
bool operator==(const Geometry& a, const Geometry& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

std::ostream& operator<<(std::ostream& out, const Geometry& g) {
  return out << g.width << "x" << g.height << " at " << g.x << "," << g.y;
}

}  // namespace e2e

namespace {

using namespace e2e;

constexpr int kFixedWidth = 935;
constexpr int kStartHeight = 692;
constexpr int kMinimizeX = 860;  // client pixels of the minimize hotspot
constexpr int kHotspotY = 20;

class WindowState : public WindowTest {
 protected:
  explicit WindowState(Display::Options screen) : WindowTest(screen) {}

  std::string window() { return mevo.window(); }

  Installation installation{"mevo", fixtureContent()};
  // Declared after installation, which it is built from, and so destroyed before it.
  Mevo mevo{display, installation};
};

class WithoutAWindowManager : public WindowState {
 protected:
  WithoutAWindowManager() : WindowState({.width = 1024, .height = 768, .windowManager = false}) {}
};

TEST_F(WithoutAWindowManager, AMinimizeNothingGrantsLeavesTheRulesAndTheFrameWorking) {
  display.run("xdotool mousemove " + std::to_string(mevo.screenX(kMinimizeX)) + " " +
              std::to_string(mevo.screenY(kHotspotY)) + " click 1");
  pause(300ms);
  // The window must still be shown, or the resize and the drag below would test nothing.
  ASSERT_NE(display.run("xwininfo -id " + window()).find("IsViewable"), std::string::npos);

  display.run("xdotool windowsize " + window() + " 800 600");
  EXPECT_TRUE(waitUntil([&] { return mevo.geometry().width == kFixedWidth && mevo.geometry().height == 600; }))
      << "the width rule no longer applies: " << mevo.geometry();

  const Geometry g = mevo.geometry();
  // At a height of 600 the pointer goes to 498 below the window's top and a height of 500 is
  // expected: the edge ends 2 px below the pointer.
  mevo.dragBottomEdgeTo(g.y + g.height - 102);
  EXPECT_TRUE(waitUntil([&] { return mevo.geometry().height == g.height - 100; }))
      << "the frame does not answer: " << mevo.geometry();
}

class UnderOpenbox : public WindowState {
 protected:
  UnderOpenbox() : WindowState({.width = 1024, .height = 768}) {}

  // Maximizes the window, and restores it as soon as it is maximized.
  void maximizeAndRestore() {
    display.run("wmctrl -i -r " + window() + " -b add,maximized_vert,maximized_horz");
    // The restore is sent only once the maximized height was seen, so the window really passes
    // through that state.
    ASSERT_TRUE(waitUntil([&] { return mevo.geometry().height == display.height(); })) << mevo.geometry();
    display.run("wmctrl -i -r " + window() + " -b remove,maximized_vert,maximized_horz");
  }

  // Looks twice, because a late resize could still move the window away after it first matched.
  void expectBackAt(const Geometry& before) {
    EXPECT_TRUE(waitUntil([&] { return mevo.geometry() == before; })) << mevo.geometry();
    pause(500ms);
    EXPECT_EQ(mevo.geometry(), before) << "it did not stay";
  }
};

TEST_F(UnderOpenbox, RestoredFromMaximizedComesBackToItsSizeAndPlace) {
  const Geometry before = mevo.geometry();
  ASSERT_EQ(before.width, kFixedWidth);
  ASSERT_EQ(before.height, kStartHeight);
  // Waiting for the painted page puts the maximize after the start; the next test leaves this wait
  // out on purpose.
  ASSERT_TRUE(waitUntil([&] {
    return display.screenshot().at(mevo.screenX(300), mevo.screenY(300)) == rgb(kStartColour);
  })) << "the start page was not painted";

  maximizeAndRestore();
  expectBackAt(before);
}

// While the program is still busy starting, both changes reach it at once:
// the size it is told of first is already out of date.
TEST_F(UnderOpenbox, MaximizedAndRestoredWhileStartingComesBackToItsSizeAndPlace) {
  const Geometry before = mevo.geometry();
  ASSERT_EQ(before.height, kStartHeight);

  maximizeAndRestore();
  expectBackAt(before);
}

}  // namespace
