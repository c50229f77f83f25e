/*
 * Tries to make the program save a file, by a page's script and through the context menu, and
 * expects its HOME to stay empty. Each test waits for a visible sign that its action took effect,
 * then pauses to give a late write time to appear.
 */
#include "page_view.h"

namespace {

using namespace e2e;

TEST_F(PageView, AScriptedDownloadLeavesNoFile) {
  click(Spot::Download);
  ASSERT_TRUE(waitUntil([&] { return pageShows(kScriptRanColour); })) << "the page's script did not run";
  pause(2s);
  EXPECT_TRUE(filesInHome().empty()) << "written: " << ::testing::PrintToString(filesInHome());
}

struct MenuCase {
  const char* name;
  Spot spot;
  int downs;  // to the menu's saving item, where WebKit puts one
};

class ContextMenu : public PageView, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(ContextMenu, HasNoItemThatSaves) {
  // An open menu is a window of its own, so a changed list of visible windows shows that it is up.
  const std::string windowsBefore = display.run("xdotool search --onlyvisible --name ''");
  click(GetParam().spot, 3);
  ASSERT_TRUE(waitUntil([&] { return display.run("xdotool search --onlyvisible --name ''") != windowsBefore; }))
      << "no menu";
  pause(300ms);
  std::string keys;
  // Three downs give "xdotool key Down Down Down Return", which picks the third item if nothing is
  // selected at first.
  for (int i = 0; i < GetParam().downs; ++i) keys += " Down";
  display.run("xdotool key" + keys + " Return");
  pause(2s);
  // Whatever a save item would have asked, this answers it.
  display.run("xdotool key Return");
  pause(2s);
  EXPECT_TRUE(filesInHome().empty()) << "written: " << ::testing::PrintToString(filesInHome());
}

INSTANTIATE_TEST_SUITE_P(Items, ContextMenu,
                         ::testing::Values(MenuCase{"DownloadLinkedFile", Spot::FileLink, 3},
                                           MenuCase{"SaveImageAs", Spot::Picture, 2}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
