/*
 * Presses the mouse on the started form, over a headless back-end, and checks what the banner's
 * handler does. A press on the banner releases the capture, reads the window handle and sends a
 * message with it, binding each user32 routine just before its first call. Two records show this:
 * user32Records() for the library's side and platform.log for the back-end's. Both routines are
 * globals, so the fixture unbinds them before each test and puts them back afterwards. The other
 * cases make a step fail, or press elsewhere.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "forms/core/declared_routine.h"
#include "started_form.h"
#include "window/user32_routines.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using ReleaseCaptureRoutine = decltype(mevo::ReleaseCapture);
using SendMessageRoutine = decltype(mevo::SendMessageA);

// The window handle of the headless back-end, as SendMessageA receives it.
const std::string kSent =
    "SendMessageA " + std::to_string(forms::headless::HeadlessPlatform::kWindowHandle) + " 161 2 0";

// What the test user32 beside the test program saw since the last look:
// its routines looked up by name, and called.
std::vector<std::string> user32Records() {
  // Static, so this helper routine is declared once and shared by all tests in the run.
  static forms::DeclaredRoutine<const char*()> takeRecordedCalls{"user32", "takeRecordedCalls"};
  std::istringstream text(takeRecordedCalls());
  std::vector<std::string> records;
  for (std::string line; std::getline(text, line);) records.push_back(line);
  return records;
}

// Client pixels of the window after Load.
struct Point {
  int x, y;
};
// Well inside the banner and away from both hotspots.
constexpr Point kBanner{100, 60};

// GoogleTest accepts only letters, digits and underscores in a parameter's name: "banner's
// top-left pixel" becomes "banner_s_top_left_pixel". Names within one suite must still differ
// after this.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.name;
  for (char& c : name) {
    // The cast matters where char is signed: isalnum is undefined for negative values other than
    // EOF.
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

class BannerPress : public StartedForm {
 protected:
  // The program's start: both routines declared, neither bound.
  BannerPress() : releaseCapture_(mevo::ReleaseCapture), sendMessage_(mevo::SendMessageA) {
    // A routine made anew from the library and name alone is unbound, whatever an earlier test did
    // with it. Without this, the expected "bind" records would depend on the order of the tests.
    mevo::ReleaseCapture = ReleaseCaptureRoutine{releaseCapture_.library(), releaseCapture_.name()};
    mevo::SendMessageA = SendMessageRoutine{sendMessage_.library(), sendMessage_.name()};
    // Throws away what earlier tests left in the library's record, so a test sees only its own
    // calls.
    user32Records();
  }

  // Puts back the saved routines, which also undoes the replacements that FailedBinding makes.
  ~BannerPress() override {
    mevo::ReleaseCapture = releaseCapture_;
    mevo::SendMessageA = sendMessage_;
  }

  void press(Point at, int button = forms::kLeftButton, int shift = 0) {
    form.systemPressed(button, shift, at.x, at.y);
  }

 private:
  ReleaseCaptureRoutine releaseCapture_;
  SendMessageRoutine sendMessage_;
};

struct PressCase {
  int button;
  int shift;
};
// GoogleTest calls this to describe the parameter in its output.
void PrintTo(const PressCase& c, std::ostream* out) { *out << "button " << c.button << " shift " << c.shift; }

class AnyPress : public BannerPress, public ::testing::WithParamInterface<PressCase> {};

TEST_P(AnyPress, ReleasesTheCaptureAndSendsTheCaptionPressBindingEachRoutineAtItsFirstCall) {
  start();
  ASSERT_FALSE(mevo::ReleaseCapture.bound());
  ASSERT_FALSE(mevo::SendMessageA.bound());

  press(kBanner, GetParam().button, GetParam().shift);

  // The order is the point: ReleaseCapture is bound and called before SendMessageA is even looked
  // up.
  EXPECT_THAT(user32Records(), ElementsAre("bind ReleaseCapture", "ReleaseCapture", "bind SendMessageA", kSent));
  EXPECT_THAT(platform.log, ElementsAre("handle"));
  EXPECT_THAT(platform.errors, IsEmpty());
  EXPECT_TRUE(mevo::ReleaseCapture.bound());
  EXPECT_TRUE(mevo::SendMessageA.bound());
}

INSTANTIATE_TEST_SUITE_P(
    EveryButtonAndShift, AnyPress,
    ::testing::Values(PressCase{forms::kLeftButton, 0}, PressCase{forms::kRightButton, 0},
                      PressCase{forms::kMiddleButton, 0}, PressCase{forms::kLeftButton, forms::kShiftMask},
                      PressCase{forms::kRightButton, forms::kCtrlMask},
                      PressCase{forms::kMiddleButton, forms::kAltMask},
                      PressCase{forms::kLeftButton, forms::kShiftMask | forms::kCtrlMask | forms::kAltMask}));

TEST_F(BannerPress, LaterPressesCallTheBoundRoutinesWithoutBindingAgain) {
  start();
  press(kBanner);
  // Drops the records of the first press, the binding ones included, so that only the later
  // presses are compared below.
  user32Records();
  platform.log.clear();

  press({400, 20}, forms::kRightButton);
  press({20, 150}, forms::kLeftButton, forms::kCtrlMask);

  EXPECT_THAT(user32Records(), ElementsAre("ReleaseCapture", kSent, "ReleaseCapture", kSent));
  EXPECT_THAT(platform.log, ElementsAre("handle", "handle"));
}

// The press has its own effects, so both records are emptied before the release; what remains
// could only come from the release or the click.
TEST_F(BannerPress, ReleaseAndClickOfTheBannerRunNothing) {
  start();
  press(kBanner);
  user32Records();
  platform.log.clear();

  form.systemReleased(forms::kLeftButton, kBanner.x, kBanner.y);

  EXPECT_THAT(user32Records(), IsEmpty());
  EXPECT_THAT(platform.log, IsEmpty());
}

TEST_F(BannerPress, ChangesNoPlaceSizeStateOrControl) {
  start();
  // Taken after start(), since the expected places are those of the loaded form, and before the
  // press that might change them.
  const forms::PixelRect outer = form.outerRect();
  const forms::PixelRect banner = form.image("imgHead").pixelRect();

  press(kBanner);

  EXPECT_EQ(form.outerRect(), outer);
  EXPECT_EQ(form.windowState(), forms::kNormal);
  EXPECT_EQ(form.image("imgHead").pixelRect(), banner);
}

TEST_F(BannerPress, FloatFlagsLeftByTheBackEndAreNotTheHandlers) {
  start();
  // The back-end leaves floating-point flags raised during its call; the handler must not take
  // them for an error of its own.
  platform.raisesFloatFlags = true;

  press(kBanner);

  EXPECT_THAT(platform.errors, IsEmpty());
  EXPECT_THAT(user32Records(), ElementsAre("bind ReleaseCapture", "ReleaseCapture", "bind SendMessageA", kSent));
}

// One way for a binding to fail, with how far the handler gets before it. The two routines replace
// the real ones, so each can name a library or routine that does not exist.
struct BindingFailure {
  const char* name;
  ReleaseCaptureRoutine releaseCapture;
  SendMessageRoutine sendMessage;
  std::vector<std::string> records;  // of the test user32, in order
  std::vector<std::string> log;      // of the back-end
  std::vector<const char*> named;    // in the error
};
void PrintTo(const BindingFailure& c, std::ostream* out) { *out << c.name; }

class FailedBinding : public BannerPress, public ::testing::WithParamInterface<BindingFailure> {};

TEST_P(FailedBinding, RaisesTheRunTimeErrorAtTheFirstPressAndRunsNoLaterStep) {
  // Overrides the unbound routines that the fixture's constructor set; this has to come before the
  // press, which is when they are bound.
  mevo::ReleaseCapture = GetParam().releaseCapture;
  mevo::SendMessageA = GetParam().sendMessage;
  start();  // the routines are not bound at start, so nothing fails yet

  press(kBanner);

  EXPECT_EQ(user32Records(), GetParam().records);
  EXPECT_EQ(platform.log, GetParam().log);
  // Holds in all three cases: either its own binding fails, or the handler stops at ReleaseCapture
  // and does not reach it.
  EXPECT_FALSE(mevo::SendMessageA.bound());
  ASSERT_EQ(platform.errors.size(), 1u);
  for (const char* name : GetParam().named) EXPECT_THAT(platform.errors[0], HasSubstr(name));
  EXPECT_TRUE(form.failed());
  EXPECT_TRUE(platform.loopQuit) << "the program ends";
}

// The first two cases still log "handle", because the handle is read before SendMessageA is bound.
// In the third, ReleaseCapture itself cannot be bound, so both records stay empty.
INSTANTIATE_TEST_SUITE_P(Cases, FailedBinding,
                         ::testing::Values(BindingFailure{"SendMessageA missing from the library",
                                                          {"user32", "ReleaseCapture"},
                                                          {"user32", "NoSuchRoutine"},
                                                          {"bind ReleaseCapture", "ReleaseCapture"},
                                                          {"handle"},
                                                          {"user32", "NoSuchRoutine"}},
                                           BindingFailure{"library of SendMessageA missing",
                                                          {"user32", "ReleaseCapture"},
                                                          {"nosuchuser32", "SendMessageA"},
                                                          {"bind ReleaseCapture", "ReleaseCapture"},
                                                          {"handle"},
                                                          {"nosuchuser32", "SendMessageA"}},
                                           BindingFailure{"library of ReleaseCapture missing",
                                                          {"nosuchuser32", "ReleaseCapture"},
                                                          {"user32", "SendMessageA"},
                                                          {},
                                                          {},
                                                          {"nosuchuser32", "ReleaseCapture"}}),
                         caseName<BindingFailure>);

// Places the handle read between the two routines: the capture is already released, while
// SendMessageA is not yet bound when the error stops the handler.
TEST_F(BannerPress, AHandleThatCannotBeReadFailsAfterTheCaptureWasReleasedAndSendsNothing) {
  start();
  platform.failingCall = "handle";

  press(kBanner);

  EXPECT_THAT(user32Records(), ElementsAre("bind ReleaseCapture", "ReleaseCapture"));
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_FALSE(mevo::SendMessageA.bound());
}

// A place to press and whether the banner's handler must run for it.
struct WherePressed {
  const char* name;
  Point at;
  bool moves;
  const char* control = nullptr;  // when set, the press is at its centre
};
void PrintTo(const WherePressed& c, std::ostream* out) { *out << c.name; }

class PressAt : public BannerPress, public ::testing::WithParamInterface<WherePressed> {};

TEST_P(PressAt, MovesFromTheBannerAlone) {
  start();
  Point at = GetParam().at;
  // Looks the control up by name and presses its middle, so these cases do not depend on fixed
  // pixels. The point given in the case is then ignored.
  if (const char* name = GetParam().control) {
    const auto& controls = form.controls();
    const auto found = std::ranges::find_if(controls, [name](const auto& control) { return control->name() == name; });
    // Stops here when no control has the name, since the iterator is dereferenced next.
    ASSERT_NE(found, controls.end());
    const forms::PixelRect rect = (*found)->pixelRect();
    at = {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }
  press(at);
  if (GetParam().moves) {
    EXPECT_THAT(user32Records(), ElementsAre("bind ReleaseCapture", "ReleaseCapture", "bind SendMessageA", kSent));
    EXPECT_THAT(platform.log, ElementsAre("handle"));
  } else {
    EXPECT_THAT(user32Records(), IsEmpty());
    EXPECT_THAT(platform.log, IsEmpty()) << "no handler ran";
  }
  EXPECT_THAT(platform.errors, IsEmpty());
}

// The edge cases fix the banner at columns 6 to 918 and rows 6 to 175, both ends included: (918,
// 175) moves, while (919, 100) and (300, 176) do not. The hotspots lie over the banner and keep
// presses from it, but a glyph's part outside its hotspot still counts as banner.
INSTANTIATE_TEST_SUITE_P(Points, PressAt,
                         ::testing::Values(WherePressed{"banner's top-left pixel", {6, 6}, true},
                                           WherePressed{"banner's bottom-right pixel", {918, 175}, true},
                                           WherePressed{"gap between the hotspots", {880, 20}, true},
                                           WherePressed{"minimize glyph right of its hotspot", {877, 20}, true},
                                           WherePressed{"close glyph left of its hotspot", {884, 20}, true},
                                           WherePressed{"minimize glyph below its hotspot", {860, 39}, true},
                                           WherePressed{"close glyph below its hotspot", {900, 41}, true},
                                           WherePressed{"minimize hotspot", {860, 20}, false},
                                           WherePressed{"minimize hotspot above its glyph", {860, 10}, false},
                                           WherePressed{"close hotspot", {900, 20}, false},
                                           WherePressed{"close hotspot's bottom row", {914, 36}, false},
                                           WherePressed{"background left of the banner", {5, 100}, false},
                                           WherePressed{"background above the banner", {100, 5}, false},
                                           WherePressed{"background right of the banner", {919, 100}, false},
                                           WherePressed{"background below the banner", {300, 176}, false},
                                           WherePressed{"notice", {}, false, "Label2"},
                                           WherePressed{"browser view", {}, false, "WebBrowser"}),
                         caseName<WherePressed>);

}  // namespace
