/*
 * Checks the rules that lay out the window after a resize: the notice goes to the window's height
 * less 480 twips, the browser gets that height less 3258 if the window is above 3600, and a height
 * below 3600 or a width other than 14025 is set back. Setting a size can raise another run inside
 * the one that set it, so the logs nest, with an end entry for each run. The table drives a form
 * through ResizeWindow; FloatWindow then takes the form's place to give the rules widths that
 * whole pixels can't.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "resize_test_window.h"
#include "window/resize_rules.h"

namespace {

using namespace resize_test;
using ::testing::ElementsAreArray;

constexpr PixelSize kStart{935, 692};  // 14025 x 10380 twips

// One scenario: the window is shown, then its state, its size or both may change. The last three
// fields describe the window once the nested runs are over.
struct ResizeCase {
  std::string name;
  PixelSize shownAt;
  std::optional<PixelSize> changedTo;  // by the window manager, after showing
  std::optional<std::int16_t> state;   // the window manager's, before the change
  std::vector<std::string> log;        // from the last event on
  PixelSize ends;
  forms::Twips noticeTop;
  forms::Twips browserHeight;
};

void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.name; }

class ResizeRules : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeRules, ReadsAndSetsRunByRun) {
  const ResizeCase& c = GetParam();
  ResizeWindow window;
  window.showAt(c.shownAt);
  // Without a later change the log is kept, so StartHeight and ShownBelowMinimum expect the "show"
  // entry as well; otherwise what showing logged is dropped.
  if (c.state || c.changedTo) window.clearLog();
  // The state goes first: MaximizedIsNotSkipped expects a run that is already maximized but still
  // reads the old 14025 x 10380.
  if (c.state) window.form().systemStateChanged(*c.state);
  if (c.changedTo) window.resizeTo(*c.changedTo);

  EXPECT_THAT(window.log(), ElementsAreArray(c.log));
  EXPECT_EQ(window.form().outerRect().width, c.ends.width);
  EXPECT_EQ(window.form().outerRect().height, c.ends.height);
  EXPECT_EQ(window.noticeTop(), c.noticeTop);
  EXPECT_EQ(window.browserHeight(), c.browserHeight);
  EXPECT_THAT(window.platform().errors, ::testing::IsEmpty());
}

// The browser view's design height, before any run above 3600 placed it.
constexpr forms::Twips kDesignBrowserHeight = 3735;

// At the start height the notice goes to 10380 - 480 = 9900 and the browser gets 10380 - 3258 =
// 7122. The limit is strict: 241 pixels, 3615 twips, still gives the browser 357, but 240, exactly
// 3600, leaves its height as it was. At 200 pixels, 3000 twips, the notice first goes to 2520;
// then the height is set to 3600, and the run this raises puts the notice at 3120. The two end
// entries close the inner run, then the outer one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResizeRules,
    ::testing::Values(ResizeCase{"StartHeight",
                                 kStart,
                                 {},
                                 {},
                                 {"show", run(14025, 10380), notice(9900), browser(7122), kEnd},
                                 kStart,
                                 9900,
                                 7122},
                      ResizeCase{"MinimizedSetsNothing",
                                 kStart,
                                 {},
                                 forms::kMinimized,
                                 {run(14025, 10380, " minimized"), kEnd},
                                 kStart,
                                 9900,
                                 7122},
                      ResizeCase{"MaximizedIsNotSkipped",
                                 kStart,
                                 PixelSize{1280, 1000},
                                 forms::kMaximized,
                                 // The width set on the maximized window returns: nothing asked, no run raised.
                                 {run(14025, 10380, " maximized"), notice(9900), browser(7122), kEnd,
                                  run(19200, 15000, " maximized"), notice(14520), browser(11742), kEnd},
                                 PixelSize{1280, 1000},
                                 14520,
                                 11742},
                      ResizeCase{"LowestHeightAboveMinimum",
                                 kStart,
                                 PixelSize{935, 241},
                                 {},
                                 {run(14025, 3615), notice(3135), browser(357), kEnd},
                                 PixelSize{935, 241},
                                 3135,
                                 357},
                      ResizeCase{"ExactlyMinimumHeight",
                                 kStart,
                                 PixelSize{935, 240},
                                 {},
                                 {run(14025, 3600), notice(3120), kEnd},
                                 PixelSize{935, 240},
                                 3120,
                                 7122},
                      ResizeCase{"ShownBelowMinimum",
                                 PixelSize{935, 200},
                                 {},
                                 {},
                                 {"show", run(14025, 3000), notice(2520), resize(935, 240), run(14025, 3600),
                                  notice(3120), kEnd, kEnd},
                                 PixelSize{935, 240},
                                 3120,
                                 kDesignBrowserHeight},
                      ResizeCase{"FromStartBelowMinimumInOneChange",
                                 kStart,
                                 PixelSize{935, 200},
                                 {},
                                 // The browser view keeps its height and reaches below the window.
                                 {run(14025, 3000), notice(2520), resize(935, 240), run(14025, 3600), notice(3120),
                                  kEnd, kEnd},
                                 PixelSize{935, 240},
                                 3120,
                                 7122},
                      ResizeCase{"NarrowerWidthSetOnce",
                                 kStart,
                                 PixelSize{900, 692},
                                 {},
                                 {run(13500, 10380), notice(9900), browser(7122), resize(935, 692), run(14025, 10380),
                                  notice(9900), browser(7122), kEnd, kEnd},
                                 kStart,
                                 9900,
                                 7122},
                      ResizeCase{"OnePixelWiderSetOnce",
                                 kStart,
                                 PixelSize{936, 692},
                                 {},
                                 {run(14040, 10380), notice(9900), browser(7122), resize(935, 692), run(14025, 10380),
                                  notice(9900), browser(7122), kEnd, kEnd},
                                 kStart,
                                 9900,
                                 7122},
                      ResizeCase{"LowAndNarrowInOneChange",
                                 kStart,
                                 PixelSize{900, 200},
                                 {},
                                 // The height set raises a run that sets the width, which
                                 // raises a run that sets nothing; the outer run then reads
                                 // 14025 and sets nothing either. The window system hears
                                 // of the width once it has answered the height.
                                 {run(13500, 3000), notice(2520), resize(900, 240), run(13500, 3600), notice(3120),
                                  run(14025, 3600), notice(3120), kEnd, kEnd, kEnd, resize(935, 240)},
                                 PixelSize{935, 240},
                                 3120,
                                 7122}),
    [](const auto& info) { return info.param.name; });

// A window of the run time holds whole pixels, so its width is always a
// multiple of 15 twips; the rules' comparison has no tolerance all the same,
// which a window that reports any float shows.
class FloatWindow {
 public:
  // Takes the label's place and writes to the list of the window it refers to, so it must not
  // outlive that window.
  struct Notice {
    FloatWindow& window;
    void setTop(forms::Twips top) { window.sets.push_back("notice top " + std::to_string(top)); }
  };
  struct Browser {
    FloatWindow& window;
    void putProperty(forms::DispatchId id, const forms::Variant& value) {
      // On another property this returns from the function before std::get, which would throw for
      // a value that isn't a float.
      ASSERT_EQ(id, forms::kContainerHeight);
      window.sets.push_back("browser height " + std::to_string(std::get<float>(value)));
    }
  };

  // The test fills this class by position, so the order of width, height and list matters.
  forms::Twips widthTwips;
  forms::Twips heightTwips;
  // What the rules set, in order. to_string writes six decimals, hence "notice top 9900.000000" in
  // the expected list.
  std::vector<std::string> sets;

  // applyResizeRules takes this class although it is no forms::Form, so the members from here to
  // setWidth must keep the names and the forms of call that the rules use.
  std::int16_t windowState() const { return forms::kNormal; }
  forms::Twips height() const { return heightTwips; }
  forms::Twips width() const { return widthTwips; }
  // The name asked for is ignored, here and in hosted, so this test does not notice a wrong one.
  Notice label(std::string_view) { return {*this}; }
  Browser hosted(std::string_view) { return {*this}; }
  // Runs the rules again from inside the set, as a resized form does. The new height has to be
  // stored first: a nested run that still read the old one would set it again without end.
  void setHeight(forms::Twips height) {
    sets.push_back("height " + std::to_string(height));
    heightTwips = height;
    mevo::applyResizeRules(*this);
  }
  // The nested run reads the new 14025, has no width left to set and so ends the recursion.
  void setWidth(forms::Twips width) {
    sets.push_back("width " + std::to_string(width));
    widthTwips = width;
    mevo::applyResizeRules(*this);
  }
};

// Floats near 14025 lie 1/1024 of a twip apart, so nextafter gives the smallest deviations there
// are, about 14024.999 and 14025.001. For each width the outer run sets the notice, the browser
// and the width, and the nested run sets the notice and the browser once more: five entries, one
// of them a width.
TEST(ResizeRulesWidth, AWidthAnyFractionOfATwipOffIsSetOnce) {
  for (const forms::Twips width : {std::nextafter(14025.0f, 0.0f), std::nextafter(14025.0f, 20000.0f), 14024.5f}) {
    FloatWindow window{width, 10380, {}};
    mevo::applyResizeRules(window);
    EXPECT_THAT(window.sets,
                ElementsAreArray({"notice top 9900.000000", "browser height 7122.000000", "width 14025.000000",
                                  "notice top 9900.000000", "browser height 7122.000000"}))
        << "width " << width;
    EXPECT_EQ(window.width(), 14025.0f);
  }
}

}  // namespace
