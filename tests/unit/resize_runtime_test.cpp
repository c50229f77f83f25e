#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resize_test_window.h"

namespace {

using namespace resize_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr PixelSize kStart{935, 692};

// Beyond this many requests the window manager gives in, so that a fault
// shows as a count instead of a test that never ends.
constexpr int kPatience = 50;

struct StubbornManager {
  std::string name;
  std::function<PixelSize(PixelSize)> grants;
  PixelSize ends;
  int requests;
};

void PrintTo(const StubbornManager& m, std::ostream* out) { *out << m.name; }

class WindowManagerNotGranting : public ::testing::TestWithParam<StubbornManager> {};

TEST_P(WindowManagerNotGranting, EndsTheReEntry) {
  const StubbornManager& manager = GetParam();
  ResizeWindow window;
  window.showAt(kStart);
  int requests = 0;
  window.platform().grant = [&](PixelSize asked) { return ++requests > kPatience ? asked : manager.grants(asked); };

  window.resizeTo({800, 200});

  EXPECT_EQ(requests, manager.requests);
  EXPECT_EQ(window.form().outerRect().width, manager.ends.width);
  EXPECT_EQ(window.form().outerRect().height, manager.ends.height);
  EXPECT_THAT(window.platform().errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Managers, WindowManagerNotGranting,
                         ::testing::Values(
                             // The rules ask 800x240, then 935x240; the first answer is for the
                             // first request and raises nothing, the second is refused once.
                             StubbornManager{"NarrowScreen",
                                             [](PixelSize asked) {
                                               return PixelSize{std::min(asked.width, 900), asked.height};
                                             },
                                             PixelSize{900, 240}, 2},
                             StubbornManager{"KeepsItsOwnHeight",
                                             [](PixelSize asked) {
                                               return PixelSize{asked.width, 200};
                                             },
                                             PixelSize{935, 200}, 3},
                             StubbornManager{"SizeIncrements",
                                             [](PixelSize asked) {
                                               return PixelSize{asked.width / 10 * 10, asked.height / 10 * 10 + 1};
                                             },
                                             PixelSize{930, 241}, 2},
                             StubbornManager{"FixedSize",
                                             [](PixelSize) {
                                               return PixelSize{640, 100};
                                             },
                                             PixelSize{640, 100}, 3}),
                         [](const auto& info) { return info.param.name; });

TEST(WindowManagerNotGranting, ARefusedSizeIsAskedAgainOnceTheSizeChangesOtherwise) {
  ResizeWindow window;
  window.showAt(kStart);
  bool refusing = true;
  window.platform().grant = [&](PixelSize asked) { return refusing ? PixelSize{900, asked.height} : asked; };
  window.resizeTo({900, 692});
  ASSERT_EQ(window.form().outerRect().width, 900);

  refusing = false;
  window.clearLog();
  window.resizeTo({900, 700});

  EXPECT_THAT(window.log(), ElementsAre(run(13500, 10500), notice(10020), browser(7242), resize(935, 700),
                                        run(14025, 10500), notice(10020), browser(7242), kEnd, kEnd));
  EXPECT_EQ(window.form().outerRect().width, 935);
}

// The user drags the window's own frame: the rules run before the window
// system is asked for anything, so it is asked only for the corrected size.
struct FrameDrag {
  std::string name;
  PixelSize dragged;
  std::vector<std::string> log;
  PixelSize ends;
};

void PrintTo(const FrameDrag& d, std::ostream* out) { *out << d.name; }

// Where Load centred the window on the headless screen; the drags keep it.
const std::string kMoveInPlace = "move 45,38";

class FrameDrags : public ::testing::TestWithParam<FrameDrag> {};

TEST_P(FrameDrags, GoThroughTheRules) {
  const FrameDrag& drag = GetParam();
  ResizeWindow window;
  window.showAt(kStart);
  const forms::PixelRect before = window.form().outerRect();
  window.clearLog();

  window.form().systemFrameDragged({before.x, before.y, drag.dragged.width, drag.dragged.height});
  window.platform().processEvents();

  EXPECT_THAT(window.log(), ElementsAreArray(drag.log));
  EXPECT_EQ(window.form().outerRect(), (forms::PixelRect{before.x, before.y, drag.ends.width, drag.ends.height}));
}

INSTANTIATE_TEST_SUITE_P(Drags, FrameDrags,
                         ::testing::Values(FrameDrag{"NarrowerSpringsBack",
                                                     {800, 692},
                                                     {run(12000, 10380), notice(9900), browser(7122), run(14025, 10380),
                                                      notice(9900), browser(7122), kEnd, kEnd, kMoveInPlace},
                                                     kStart},
                                           FrameDrag{"LowerStopsAtMinimum",
                                                     {935, 100},
                                                     {run(14025, 1500), notice(1020), resize(935, 240),
                                                      run(14025, 3600), notice(3120), kEnd, kEnd, kMoveInPlace},
                                                     {935, 240}},
                                           FrameDrag{"TallerFollowed",
                                                     {935, 800},
                                                     {run(14025, 12000), notice(11520), browser(8742), kEnd,
                                                      kMoveInPlace, resize(935, 800)},
                                                     {935, 800}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
