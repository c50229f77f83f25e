#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resize_test_window.h"

namespace {

using namespace resize_test;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

constexpr PixelSize kStart{935, 692};

void clickMinimize(forms::WindowSite& form) {
  form.systemPressed(forms::kLeftButton, 0, 860, 20);
  form.systemReleased(forms::kLeftButton, 860, 20);
}

// The state the handlers read is the one the window system reports.
struct MinimizeCase {
  std::string name;
  bool granted;
  std::vector<std::string> log;
  std::int16_t state;
};

void PrintTo(const MinimizeCase& c, std::ostream* out) { *out << c.name; }

class MinimizeRequest : public ::testing::TestWithParam<MinimizeCase> {};

TEST_P(MinimizeRequest, ChangesTheStateOnlyWhenGranted) {
  const MinimizeCase& c = GetParam();
  ResizeWindow window;
  window.showAt(kStart);
  window.platform().grantsMinimize = c.granted;
  window.clearLog();

  clickMinimize(window.form());

  EXPECT_THAT(window.log(), ElementsAreArray(c.log));
  EXPECT_EQ(window.form().windowState(), c.state);
  EXPECT_THAT(window.platform().errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MinimizeRequest,
                         ::testing::Values(MinimizeCase{"Iconifies",
                                                        true,
                                                        {"minimize", run(14025, 10380, " minimized"), kEnd},
                                                        forms::kMinimized},
                                           MinimizeCase{"IgnoresTheRequest", false, {"minimize"}, forms::kNormal}),
                         [](const auto& info) { return info.param.name; });

TEST(MinimizeNotGranted, LeavesTheRulesAndTheFrameWorking) {
  ResizeWindow window;
  window.showAt(kStart);
  window.platform().grantsMinimize = false;
  clickMinimize(window.form());
  window.clearLog();

  window.resizeTo({800, 600});
  EXPECT_THAT(window.log(), ElementsAre(run(12000, 9000), notice(8520), browser(5742), resize(935, 600),
                                        run(14025, 9000), notice(8520), browser(5742), kEnd, kEnd));

  const forms::PixelRect at = window.form().outerRect();
  window.form().systemFrameDragged({at.x, at.y, 935, 400});
  window.platform().processEvents();
  EXPECT_EQ(window.form().outerRect(), (forms::PixelRect{at.x, at.y, 935, 400}));
}

// Back from maximized, the window system reports the normal state before
// the restored size.
struct RestoreCase {
  std::string name;
  PixelSize maximized;
  PixelSize restored;
  std::vector<std::string> log;  // once the restored size is in
  PixelSize ends;
};

void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

class RestoreFromMaximized : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(RestoreFromMaximized, RunsTheRulesOnTheRestoredSizeAlone) {
  const RestoreCase& c = GetParam();
  ResizeWindow window;
  window.showAt(kStart);
  window.form().systemStateChanged(forms::kMaximized);
  window.resizeTo(c.maximized);
  window.clearLog();

  window.form().systemStateChanged(forms::kNormal);
  EXPECT_THAT(window.log(), IsEmpty()) << "the rules ran on the maximized size";

  window.resizeTo(c.restored);
  EXPECT_THAT(window.log(), ElementsAreArray(c.log));
  EXPECT_EQ(window.form().outerRect().width, c.ends.width);
  EXPECT_EQ(window.form().outerRect().height, c.ends.height);
  EXPECT_EQ(window.form().windowState(), forms::kNormal);
}

INSTANTIATE_TEST_SUITE_P(
    Restores, RestoreFromMaximized,
    ::testing::Values(
        RestoreCase{"ToItsSize", {1280, 1000}, kStart, {run(14025, 10380), notice(9900), browser(7122), kEnd}, kStart},
        // A maximized window as big as the normal one: the restore still runs.
        RestoreCase{
            "ToTheMaximizedSize", kStart, kStart, {run(14025, 10380), notice(9900), browser(7122), kEnd}, kStart},
        RestoreCase{"ToANarrowerSize",
                    {1280, 1000},
                    {800, 692},
                    {run(12000, 10380), notice(9900), browser(7122), resize(935, 692), run(14025, 10380), notice(9900),
                     browser(7122), kEnd, kEnd},
                    kStart}),
    [](const auto& info) { return info.param.name; });

}  // namespace
