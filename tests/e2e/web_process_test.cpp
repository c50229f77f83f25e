#include <signal.h>

#include "page_view.h"

namespace {

using namespace e2e;

constexpr int kCloseX = 900;
constexpr int kHotspotY = 18;

class WebProcess : public PageView {
 protected:
  // The program's child that runs the page.
  pid_t webProcess() const {
    for (pid_t pid : processesOfTheRun()) {
      std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
      std::string name;
      std::getline(comm, name);
      if (name.starts_with("WebKitWebProces")) return pid;
    }
    return -1;
  }
};

TEST_F(WebProcess, KilledTheViewStillFollowsALink) {
  const pid_t killed = webProcess();
  ASSERT_GT(killed, 0) << "no web process";
  kill(killed, SIGKILL);
  ASSERT_TRUE(waitUntil([&] { return webProcess() > 0 && webProcess() != killed; })) << "no new web process";

  // Until the page is loaded again a click may fall on the dead frame.
  EXPECT_TRUE(waitUntil([&] {
    click(Spot::Link);
    return waitUntil([&] { return pageShows(kPageLinkedColour); }, 1s);
  })) << "the link was not followed";
}

TEST_F(WebProcess, BusyInAScriptEndsWithTheProgram) {
  click(Spot::Busy);
  ASSERT_TRUE(waitUntil([&] { return pageShows(kScriptRanColour); })) << "the page's script did not run";
  pause(500ms);
  display_.run("xdotool mousemove " + std::to_string(mevo_.screenX(kCloseX)) + " " +
               std::to_string(mevo_.screenY(kHotspotY)) + " click 1");
  ASSERT_TRUE(mevo_.process().waitExit(10s).has_value()) << "the program did not end";
  pause(2s);
  EXPECT_TRUE(processesOfTheRun().empty()) << "left running: " << ::testing::PrintToString(processesOfTheRun());
}

}  // namespace
