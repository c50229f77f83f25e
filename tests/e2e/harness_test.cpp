#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "harness.h"

// What every window test leans on: a server that stays as it is between
// clients, and failures that tell what the processes did.
namespace e2e {
namespace {

// A server that resets when its last client leaves drops whoever connects at
// that moment: openbox, or the program itself.
TEST(Display, KeepsItsStateWhenItsLastClientLeaves) {
  Display display{{.windowManager = false}};
  display.run("xprop -root -f MEVO_PROBE 8s -set MEVO_PROBE kept");
  const std::string seen = display.run("xprop -root MEVO_PROBE");
  EXPECT_NE(seen.find("\"kept\""), std::string::npos) << "saw [" << seen << "]" << display.describe();
}

TEST(Mevo, WithoutAWindowTellsHowTheProgramEndedAndHowTheServerStands) {
  Display display{{.windowManager = false}};
  Installation installation{"mevo", fixtureContent()};
  Mevo mevo{display, installation, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}};
  std::string message;
  try {
    mevo.window();
  } catch (const std::runtime_error& error) {
    message = error.what();
  }
  for (const std::string& expected : std::vector<std::string>{
           "exited with status 1", "cannot open a display", "Xvfb " + display.name(), "running", "/tmp/.X11-unix/X"}) {
    EXPECT_NE(message.find(expected), std::string::npos) << expected << " not in [" << message << "]";
  }
}

}  // namespace
}  // namespace e2e
