/*
 * Checks how the program comes up: its size and place, banner, start page, keyboard focus and
 * resizing, and then starts under less usual conditions such as a small screen, no content, an odd
 * folder name, no display or a fresh home. Tests on the Opens fixture share its default 1024 by
 * 768 screen with a window manager; the others build their own display, installation and process
 * to vary one of them. Where the page matters, its painted colour is the sign that loading has
 * finished.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "forms/core/picture.h"
#include "harness.h"

namespace {

using namespace e2e;

// Client pixels of the start layout at 96 dpi.
constexpr int kBannerLeft = 6;      // 93 twips
constexpr int kBannerTop = 6;       // 93 twips
constexpr int kBrowserLeft = 6;     // 93 twips
constexpr int kBrowserTop = 177;    // 2658 twips
// At 96 dpi a pixel is 15 twips, and fractions are dropped: 13793 / 15 = 919.53 gives 919, as 2658
// / 15 = 177.2 gives 177 for the top.
constexpr int kBrowserRight = 919;  // 93 + 13700 twips, exclusive

// Reads the bitmap from the source tree, so the expected banner pixels follow the picture itself
// and need no table of colours here.
forms::Picture committedBanner() {
  std::ifstream in(std::string(MEVO_SOURCE_DIR) + "/assets/banner.bmp", std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return forms::decodeBitmap(bytes);
}

class Opens : public WindowTest {
 protected:
  bool clientShows(int x, int y, std::uint32_t colour) {
    return display.screenshot().at(mevo.screenX(x), mevo.screenY(y)) == rgb(colour);
  }

  Installation installation{"mevo", fixtureContent()};
  Mevo mevo{display, installation};
};

TEST_F(Opens, UndecoratedAtItsStartSizeCentredOnTheScreen) {
  const Geometry g = mevo.geometry();
  EXPECT_EQ(g.width, 935);
  EXPECT_EQ(g.height, 692);
  // Half the spare width is 44.5, so the tolerance of one pixel accepts 44 as well as 45.
  EXPECT_NEAR(g.x, (1024 - 935) / 2.0, 1.0);
  EXPECT_NEAR(g.y, (768 - 692) / 2.0, 1.0);
  EXPECT_NE(display.run("xprop -id " + mevo.window() + " _NET_FRAME_EXTENTS").find("= 0, 0, 0, 0"), std::string::npos)
      << "the window manager adds no frame or caption";
  const std::string title = display.run("xprop -id " + mevo.window() + " _NET_WM_NAME WM_NAME");
  // xprop puts quotes round a string, so this rejects a title that is exactly B, not one that
  // merely contains the letter.
  EXPECT_EQ(title.find("\"B\""), std::string::npos) << title;
}

TEST_F(Opens, ShowsTheStartPageInTheBrowserBelowTheBanner) {
  ASSERT_TRUE(waitUntil([&] { return clientShows(300, 300, kStartColour); })) << "the start page was not painted";
  const Screenshot shot = display.screenshot();
  auto at = [&](int x, int y) { return shot.at(mevo.screenX(x), mevo.screenY(y)); };
  // Each pair of samples straddles an edge of the view: the pixel just inside shows the page and
  // its neighbour outside does not. The right edge is exclusive, so column 918 is page and 919 is
  // not.
  EXPECT_EQ(at(kBrowserLeft + 300, kBrowserTop), rgb(kStartColour));
  EXPECT_NE(at(kBrowserLeft + 300, kBrowserTop - 1), rgb(kStartColour));
  EXPECT_EQ(at(kBrowserRight - 1, 300), rgb(kStartColour));
  EXPECT_NE(at(kBrowserRight, 300), rgb(kStartColour));
  EXPECT_NE(at(kBrowserLeft - 1, 300), rgb(kStartColour));
}

TEST_F(Opens, DrawsTheBannerAtItsStartPlace) {
  ASSERT_TRUE(waitUntil([&] { return clientShows(300, 300, kStartColour); }));
  const forms::Picture banner = committedBanner();
  const Screenshot shot = display.screenshot();
  const std::pair<int, int> samples[] = {{0, 0}, {100, 60}, {400, 20}, {860, 30}, {912, 169}, {890, 22}};
  for (const auto& [x, y] : samples) {
    SCOPED_TRACE("banner pixel " + std::to_string(x) + "," + std::to_string(y));
    // The mask drops the bits above the 24 colour bits before the comparison with the screen.
    EXPECT_EQ(shot.at(mevo.screenX(kBannerLeft + x), mevo.screenY(kBannerTop + y)), rgb(banner.at(x, y) & 0xFFFFFF));
  }
}

TEST_F(Opens, FollowsALinkOfThePage) {
  ASSERT_TRUE(waitUntil([&] { return clientShows(300, 300, kStartColour); }));
  display.run("xdotool mousemove " + std::to_string(mevo.screenX(kBrowserLeft + 50)) + " " +
              std::to_string(mevo.screenY(kBrowserTop + 30)) + " click 1");
  EXPECT_TRUE(waitUntil([&] { return clientShows(300, 300, kLinkedColour); })) << "the link did not lead on";
}

TEST_F(Opens, GivesTheKeyboardToTheStartPage) {
  ASSERT_TRUE(waitUntil([&] { return clientShows(300, 300, kStartColour); }));
  // No click comes first, so the key arrives only if the page already holds the focus.
  display.run("xdotool key k");
  EXPECT_TRUE(waitUntil([&] { return clientShows(300, 300, kKeyedColour); })) << "the key did not reach the page";
}

TEST_F(Opens, ResizesByTheBottomEdgeOfItsFrame) {
  const Geometry g = mevo.geometry();
  // The target row lies 102 above the window's end, yet the height must shrink by 100; the two
  // rows of difference belong to where the edge is grabbed.
  mevo.dragBottomEdgeTo(g.y + g.height - 102);
  EXPECT_TRUE(waitUntil([&] { return mevo.geometry().height == g.height - 100; }))
      << "height " << mevo.geometry().height;
  EXPECT_EQ(mevo.geometry().width, 935);
}

// Centred on a screen smaller than itself, it reaches equally far past each
// edge, with or without a window manager to keep it on the screen.
class OpensOnASmallScreen : public ::testing::TestWithParam<bool> {};

TEST_P(OpensOnASmallScreen, AtItsCentredPlaceAndItsStartSize) {
  Display display{{.width = 800, .height = 600, .windowManager = GetParam()}};
  Installation installation{"mevo", fixtureContent()};
  Mevo mevo{display, installation};
  auto placed = [&] {
    const Geometry g = mevo.geometry();
    // (800 - 935) / 2 is -67.5 and must round down to -68, where integer division in C++ would
    // give -67; (600 - 692) / 2 is exactly -46.
    return g.x == -68 && g.y == -46 && g.width == 935 && g.height == 692;
  };
  const bool held = waitUntil(placed, 10s);
  const Geometry g = mevo.geometry();
  EXPECT_TRUE(held) << g.width << "x" << g.height << " at " << g.x << "," << g.y;
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, OpensOnASmallScreen, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Openbox" : "NoWindowManager"; });

TEST(OpensWithout, ContentFolderShowsTheWindowAndNoDialog) {
  Display display;
  Installation installation{"mevo", {}};
  Mevo mevo{display, installation};
  mevo.window();
  // Here the wait is meant to run out: the program has to stay alive for the full two seconds.
  EXPECT_FALSE(waitUntil([&] { return !mevo.process().running(); }, 2s)) << "the program ended";
  const std::string windows = display.run("xdotool search --onlyvisible --pid " + std::to_string(mevo.process().pid()));
  EXPECT_EQ(std::count(windows.begin(), windows.end(), '\n'), 1) << "a second window (a dialog?): " << windows;
}

TEST(OpensFrom, AFolderNamedWithSpacesHashAndPercent) {
  Display display;
  // In a URL a # begins the fragment and a % an escape, so a path with these characters opens only
  // if it is not taken as a URL unescaped.
  Installation installation{"a #1 100%", fixtureContent()};
  Mevo mevo{display, installation};
  EXPECT_TRUE(waitUntil([&] {
    return display.screenshot().at(mevo.screenX(300), mevo.screenY(300)) == rgb(kStartColour);
  })) << "the start page did not open";
}

TEST(OpensWithout, ADisplayEndsWithAMessage) {
  Installation installation{"mevo", fixtureContent()};
  // Started as a bare Process, since no window will ever appear to wait for.
  Process mevo({installation.executable().string()}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
  const auto status = mevo.waitExit(10s);
  ASSERT_TRUE(status.has_value()) << "still running without a display";
  EXPECT_NE(*status, 0);
  EXPECT_NE(mevo.stderrText().find("cannot open a display"), std::string::npos) << mevo.stderrText();
}

TEST(OpensWithAFreshHome, LeavesNothingInIt) {
  namespace fs = std::filesystem;
  // The process id keeps test processes that run at the same time out of each other's folders.
  const fs::path home = fs::temp_directory_path() / ("mevo-home-" + std::to_string(getpid()));
  // A desktop session always has a runtime folder; without one GLib makes
  // one inside HOME.
  const fs::path runtime = fs::temp_directory_path() / ("mevo-runtime-" + std::to_string(getpid()));
  fs::create_directories(home);
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  {
    Display display;
    Installation installation{"mevo", fixtureContent()};
    // Empty XDG variables count as unset, so caches, settings and data would fall back to places
    // under HOME, where the listing below finds them.
    Mevo mevo{display,
              installation,
              {{"HOME", home.string()},
               {"XDG_CACHE_HOME", ""},
               {"XDG_CONFIG_HOME", ""},
               {"XDG_DATA_HOME", ""},
               {"XDG_STATE_HOME", ""},
               {"XDG_RUNTIME_DIR", runtime.string()}}};
    ASSERT_TRUE(
        waitUntil([&] { return display.screenshot().at(mevo.screenX(300), mevo.screenY(300)) == rgb(kStartColour); }));
  }
  // Listed after the block above has ended, so the program is gone and what it wrote while closing
  // counts too. Folders are listed as well as files, so even an empty one fails the test.
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(home)) left.push_back(entry.path().string());
  fs::remove_all(home);
  fs::remove_all(runtime);
  // Checked last, from the saved names, so both folders are already removed when this fails.
  EXPECT_TRUE(left.empty()) << "left behind: " << ::testing::PrintToString(left);
}

}  // namespace
