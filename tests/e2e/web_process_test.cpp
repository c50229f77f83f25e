/*
 * Covers the web view's helper processes: the page must work again after one of them is killed,
 * and none may outlive the program. Helpers are found through the run's mark in their environment,
 * then told apart by their kernel name.
 */
#include <signal.h>

#include "page_view.h"

namespace {

using namespace e2e;

constexpr int kCloseX = 900;
constexpr int kHotspotY = 18;

class WebProcess : public PageView {
 protected:
  // The program's child of that name (as the kernel shortens it), or -1.
  pid_t child(const std::string& name) const {
    for (pid_t pid : processesOfTheRun()) {
      std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
      std::string found;
      std::getline(comm, found);
      if (found == name) return pid;
    }
    return -1;
  }
};

class Killed : public WebProcess, public ::testing::WithParamInterface<std::string> {};

TEST_P(Killed, TheViewStillFollowsALink) {
  const pid_t killed = child(GetParam());
  // Needed before the kill: child() returns -1 for no match, and kill(-1) would signal every
  // process it may reach.
  ASSERT_GT(killed, 0) << "no such process";
  kill(killed, SIGKILL);
  // Holds both when the process is gone (-1) and when a successor has another id.
  ASSERT_TRUE(waitUntil([&] { return child(GetParam()) != killed; })) << "the killed process stays";

  // Until the page is loaded again a click may fall on the dead frame.
  EXPECT_TRUE(waitUntil([&] {
    click(Spot::Link);
    return waitUntil([&] { return pageShows(kPageLinkedColour); }, 1s);
  })) << "the link was not followed";
}

// The kernel keeps 15 characters of a name, so WebKitWebProcess is matched as WebKitWebProces.
INSTANTIATE_TEST_SUITE_P(Processes, Killed, ::testing::Values("WebKitWebProces", "WebKitNetworkPr"),
                         [](const auto& info) { return info.index == 0 ? "Web" : "Network"; });

TEST_F(WebProcess, BusyInAScriptEndsWithTheProgram) {
  click(Spot::Busy);
  ASSERT_TRUE(waitUntil([&] { return pageShows(kScriptRanColour); })) << "the page's script did not run";
  pause(500ms);
  display.run("xdotool mousemove " + std::to_string(mevo_.screenX(kCloseX)) + " " +
              std::to_string(mevo_.screenY(kHotspotY)) + " click 1");
  ASSERT_TRUE(mevo_.process().waitExit(10s).has_value()) << "the program did not end";
  pause(2s);
  EXPECT_TRUE(processesOfTheRun().empty()) << "left running: " << ::testing::PrintToString(processesOfTheRun());
}

}  // namespace
