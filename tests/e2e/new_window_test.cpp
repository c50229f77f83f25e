/*
 * Clicks links that ask for a new window, by target or by script, and checks that the page opens
 * in the existing view.
 */
#include "page_view.h"

namespace {

using namespace e2e;

class NewWindowLink : public PageView, public ::testing::WithParamInterface<Spot> {};

TEST_P(NewWindowLink, OpensInTheViewItself) {
  click(GetParam());
  EXPECT_TRUE(waitUntil([&] { return pageShows(kPageLinkedColour); })) << "the linked page did not open";
  const std::string windows =
      display.run("xdotool search --onlyvisible --pid " + std::to_string(mevo_.process().pid()));
  // The search prints one window id per line, so one newline means one visible window.
  EXPECT_EQ(std::count(windows.begin(), windows.end(), '\n'), 1) << "another window: " << windows;
}

INSTANTIATE_TEST_SUITE_P(Links, NewWindowLink, ::testing::Values(Spot::BlankTarget, Spot::WindowOpen),
                         [](const auto& info) {
                           return info.param == Spot::BlankTarget ? "BlankTarget" : "WindowOpen";
                         });

}  // namespace
