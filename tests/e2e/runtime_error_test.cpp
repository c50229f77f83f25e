#include <gtest/gtest.h>

#include <optional>

#include "harness.h"

namespace {

using namespace e2e;

std::vector<std::string> windowsOf(const Display& display, pid_t pid) {
  const std::string found = display.run("xdotool search --onlyvisible --pid " + std::to_string(pid));
  std::vector<std::string> windows;
  std::istringstream lines(found);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) windows.push_back(line);
  }
  return windows;
}

// The program's second window, its message, once it is shown.
std::optional<std::string> messageWindow(const Display& display, Mevo& mevo) {
  std::vector<std::string> windows;
  if (!waitUntil([&] {
        windows = windowsOf(display, mevo.process().pid());
        return windows.size() == 2;
      })) {
    return std::nullopt;
  }
  return windows[0] == mevo.window() ? windows[1] : windows[0];
}

// Dismisses the message: the program then ends with a failure.
void expectFailureOnceDismissed(const Display& display, Mevo& mevo, const std::string& message) {
  display.run("xdotool windowactivate --sync " + message + " key Return");
  const auto status = mevo.process().waitExit(10s);
  ASSERT_TRUE(status.has_value()) << "still running after the message";
  EXPECT_NE(*status, 0);
}

// Without its user32 beside it, the first press on the banner cannot bind
// the routines: the run-time error.
TEST(RuntimeError, ShowsItsMessageAndEndsTheProgramWithAFailure) {
  Display display;
  Installation installation{"mevo", fixtureContent()};
  std::filesystem::remove(installation.folder() / "libuser32.so");
  Mevo mevo{display, installation};
  mevo.window();

  display.run("xdotool mousemove " + std::to_string(mevo.screenX(400)) + " " + std::to_string(mevo.screenY(100)) +
              " click 1");
  const auto message = messageWindow(display, mevo);
  ASSERT_TRUE(message.has_value()) << "no dialog";
  EXPECT_NE(mevo.process().stderrText().find("run-time error"), std::string::npos) << mevo.process().stderrText();
  EXPECT_NE(mevo.process().stderrText().find("user32"), std::string::npos) << mevo.process().stderrText();
  EXPECT_TRUE(mevo.process().running()) << "ended before the message was seen";
  expectFailureOnceDismissed(display, mevo, *message);
}

// The web view's module is loaded once the window is up: without it, the
// window is drawn, then the run-time error names what is missing.
TEST(RuntimeError, WithoutTheWebViewModuleEndsTheProgramWithAFailure) {
  Display display;
  Installation installation{"mevo", fixtureContent()};
  std::filesystem::remove(installation.folder() / "libmevo_webkit.so");
  Mevo mevo{display, installation};
  mevo.window();

  const auto message = messageWindow(display, mevo);
  ASSERT_TRUE(message.has_value()) << "no dialog";
  EXPECT_NE(mevo.process().stderrText().find("run-time error"), std::string::npos) << mevo.process().stderrText();
  EXPECT_NE(mevo.process().stderrText().find("libmevo_webkit.so"), std::string::npos) << mevo.process().stderrText();
  expectFailureOnceDismissed(display, mevo, *message);
}

}  // namespace
