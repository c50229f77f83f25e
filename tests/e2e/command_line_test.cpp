/*
 * Starts the installed program with GTK's own command-line options and checks from outside that
 * they have no effect. The window class is read from the X server and the failure from the exit
 * status and standard error.
 */
#include <gtest/gtest.h>

#include "harness.h"

namespace {

using namespace e2e;

TEST(CommandLine, GtksWindowClassOptionsAreNotTaken) {
  Display display;
  Installation installation{"mevo", fixtureContent()};
  Process mevo({installation.executable().string(), "--class=Other", "--name=other"}, {{"DISPLAY", display.name()}});
  std::string window;
  // The wait also ends when the program does, so an early exit fails at once with its error text.
  ASSERT_TRUE(waitUntil([&] {
    window = display.run("xdotool search --onlyvisible --pid " + std::to_string(mevo.pid()));
    return !window.empty() || !mevo.running();
  }));
  ASSERT_FALSE(window.empty()) << mevo.stderrText();
  // The search prints one window id per line and the first is used. WM_CLASS holds the instance
  // name, then the class.
  const std::string windowClass = display.run("xprop -id " + window.substr(0, window.find('\n')) + " WM_CLASS");
  EXPECT_NE(windowClass.find("\"mevo\", \"Mevo\""), std::string::npos) << windowClass;
}

TEST(CommandLine, ADisplayOptionWithoutADisplayEndsWithTheMessage) {
  // Without a window manager the root window has no children of its own, so any child would be the
  // program's.
  Display display{{.windowManager = false}};
  Installation installation{"mevo", fixtureContent()};
  // Process removes variables given as empty, which leaves the option as the only mention of a
  // display.
  Process mevo({installation.executable().string(), "--display=" + display.name()},
               {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
  const auto status = mevo.waitExit(10s);
  ASSERT_TRUE(status.has_value()) << "still running";
  EXPECT_EQ(*status, 1) << mevo.stderrText();
  EXPECT_NE(mevo.stderrText().find("cannot open a display"), std::string::npos) << mevo.stderrText();
  const std::string windows = display.run("xwininfo -root -children");
  // The leading space keeps "10 children" from matching.
  EXPECT_NE(windows.find(" 0 children"), std::string::npos) << "a window opened on the display named: " << windows;
}

}  // namespace
