#include <gtest/gtest.h>

#include "harness.h"

namespace {

using namespace e2e;

// Client pixels at 96 dpi, after the start layout.
constexpr int kBannerX = 100;
constexpr int kBannerY = 60;
// The close glyph's lowest rows lie below its hotspot.
constexpr int kCloseGlyphBelowHotspotX = 900;
constexpr int kCloseGlyphBelowHotspotY = 40;

std::string at(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// With a window manager that moves the window, and without one.
class Move : public WindowTest, public ::testing::WithParamInterface<bool> {
 protected:
  Move() : WindowTest({.width = 1600, .height = 1200, .windowManager = GetParam()}) {}

  // Presses a button at a client point, moves the pointer by (dx, dy) in
  // steps, and releases it there.
  void drag(int button, int clientX, int clientY, int dx, int dy) {
    const int x = mevo.screenX(clientX);
    const int y = mevo.screenY(clientY);
    const std::string b = std::to_string(button);
    display.run("xdotool mousemove " + at(x, y) + " mousedown " + b);
    // The move loop starts once the press has been handled.
    pause(300ms);
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step) {
      display.run("xdotool mousemove " + at(x + dx * step / kSteps, y + dy * step / kSteps));
      pause(50ms);
    }
    pause(200ms);
    display.run("xdotool mouseup " + b);
  }

  bool movedBy(const Geometry& from, int dx, int dy) {
    const Geometry g = mevo.geometry();
    return g.x == from.x + dx && g.y == from.y + dy;
  }

  Installation installation{"mevo", fixtureContent()};
  Mevo mevo{display, installation};
};

TEST_P(Move, DraggingTheBannerMovesTheWindowByThePointersWayAndKeepsItsSize) {
  const Geometry from = mevo.geometry();
  drag(1, kBannerX, kBannerY, 150, 90);
  EXPECT_TRUE(waitUntil([&] { return movedBy(from, 150, 90); }))
      << "now at " << mevo.geometry().x << "," << mevo.geometry().y << " from " << from.x << "," << from.y;
  const Geometry g = mevo.geometry();
  EXPECT_EQ(g.width, from.width);
  EXPECT_EQ(g.height, from.height);

  // The move ended with the release: the window stays when the pointer goes on.
  display.run("xdotool mousemove_relative 60 40");
  pause(300ms);
  EXPECT_TRUE(movedBy(from, 150, 90));
}

TEST_P(Move, TheRightButtonMovesItToo) {
  const Geometry from = mevo.geometry();
  drag(3, kBannerX, kBannerY, -120, 70);
  EXPECT_TRUE(waitUntil([&] { return movedBy(from, -120, 70); }))
      << "now at " << mevo.geometry().x << "," << mevo.geometry().y << " from " << from.x << "," << from.y;
}

TEST_P(Move, APressAndReleaseWithoutMovingLeavesItWhereItWas) {
  const Geometry from = mevo.geometry();
  display.run("xdotool mousemove " + at(mevo.screenX(kBannerX), mevo.screenY(kBannerY)) + " mousedown 1");
  pause(300ms);
  display.run("xdotool mouseup 1");
  pause(300ms);
  display.run("xdotool mousemove_relative 80 50");
  pause(300ms);
  EXPECT_TRUE(movedBy(from, 0, 0)) << "now at " << mevo.geometry().x << "," << mevo.geometry().y;
  EXPECT_TRUE(mevo.process().running());
}

TEST_P(Move, APressOnTheCloseGlyphBelowItsHotspotMovesAndDoesNotClose) {
  const Geometry from = mevo.geometry();
  drag(1, kCloseGlyphBelowHotspotX, kCloseGlyphBelowHotspotY, 100, 100);
  EXPECT_TRUE(waitUntil([&] { return movedBy(from, 100, 100); }))
      << "now at " << mevo.geometry().x << "," << mevo.geometry().y;
  EXPECT_FALSE(mevo.process().waitExit(500ms).has_value()) << "the window closed";
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, Move, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Openbox" : "NoWindowManager"; });

}  // namespace
