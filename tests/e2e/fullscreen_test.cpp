/*
 * Clicks the page's fullscreen control and checks that the request is refused and the window keeps
 * its size.
 */
#include "page_view.h"

namespace {

using namespace e2e;

TEST_F(PageView, ARequestForTheFullScreenIsRefused) {
  click(Spot::Fullscreen);
  EXPECT_TRUE(waitUntil([&] { return pageShows(kScriptRanColour); })) << "the page's request was not refused";
  // Gives a late change of size time to show.
  pause(1s);
  const Geometry g = mevo_.geometry();
  EXPECT_EQ(g.width, 935);
  EXPECT_EQ(g.height, 692);
}

}  // namespace
