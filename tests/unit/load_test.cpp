/*
 * Runs the window's load handler on a headless platform and compares the calls it makes, in order,
 * through the platform's log. The handler sets the height, centres the window, places the banner
 * and the browser, then builds the start page's path and hands it to the browser. load() clears
 * the log first, so nothing from building the form is compared. Centring calls the handler
 * directly with a MoveRecorder in place of the form, because the log holds moves in whole pixels.
 * The failure tests name one call to fail and check that no other follows it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "forms/core/text.h"
#include "forms/headless/headless_platform.h"
#include "window/mevo_form.h"

namespace {

using ::testing::ElementsAre;

class Load : public ::testing::Test {
 protected:
  void load() {
    platform.log.clear();
    form.load();
  }

  forms::headless::HeadlessPlatform platform;
  forms::FormWindow form{platform, mevo::mevoFormDesign()};
};

// Each property set is a call of its own: the banner gets its left, then its top, and the browser
// its width, left and top, so a change of order shows in the log. The first entry is the new
// height, 10380 / 15 = 692 pixels, beside the unchanged width of 935.
TEST_F(Load, MakesItsCallsInOrderWithTheirValues) {
  load();
  // The reads of the window's own width and height stay inside the run time.
  EXPECT_THAT(platform.log, ElementsAre("resize 935x692", "screenWidth", "screenHeight", "move 45,38",
                                        "place imgHead 93,0 13695x2550", "place imgHead 93,93 13695x2550",
                                        "place WebBrowser 120,2040 13700x3735", "place WebBrowser 93,2040 13700x3735",
                                        "place WebBrowser 93,2658 13700x3735", "appPath",
                                        "invoke SHDocVwCtl.WebBrowser 500 E:\\Pages\\MEVODATA\\index.html"));
  EXPECT_TRUE(platform.errors.empty());
}

TEST_F(Load, FloatFlagsLeftByTheBackEndAreNotTheHandlers) {
  // Acts as a back end that leaves floating-point exception flags set. If they were taken for the
  // handler's own, there would be an error and the last call would be missing.
  platform.raisesFloatFlags = true;
  load();
  EXPECT_TRUE(platform.errors.empty());
  EXPECT_EQ(platform.log.back(), "invoke SHDocVwCtl.WebBrowser 500 E:\\Pages\\MEVODATA\\index.html");
}

TEST_F(Load, LeavesTheStartLayout) {
  load();
  EXPECT_EQ(form.height(), 10380);
  EXPECT_EQ(form.width(), 14025);
  const forms::Control& webBrowser = form.hosted("WebBrowser");
  EXPECT_EQ(webBrowser.height(), 3735) << "the browser's height is the resize rules' work";
  EXPECT_EQ(form.label("Label2").top(), 9615) << "the notice is the resize rules' work";
  // Load moves the banner but leaves the hotspots at their design places.
  EXPECT_EQ(form.image("btnMinimize").left(), 12720);
  EXPECT_EQ(form.image("btnClose").left(), 13275);
}

// The window as Load sees it, passing every call on, and keeping where Load
// asks the window to go, before the run time snaps it to pixels.
class MoveRecorder : public forms::Form {
 public:
  // Keeps a reference and owns nothing, so the form must outlive the recorder.
  explicit MoveRecorder(forms::Form& form) : form_(form) {}

  forms::Twips height() const override { return form_.height(); }
  void setHeight(forms::Twips height) override { form_.setHeight(height); }
  forms::Twips width() const override { return form_.width(); }
  void setWidth(forms::Twips width) override { form_.setWidth(width); }
  forms::Twips left() const override { return form_.left(); }
  forms::Twips top() const override { return form_.top(); }
  void move(forms::Twips left, forms::Twips top) override {
    // Recorded before the call is passed on, in the twips Load gave: 667.5, say, where the
    // platform logs 45 pixels.
    moves.emplace_back(left, top);
    form_.move(left, top);
  }
  std::int16_t windowState() const override { return form_.windowState(); }
  void setWindowState(std::int16_t state) override { form_.setWindowState(state); }
  std::uint32_t hWnd() const override { return form_.hWnd(); }
  void unload() override { form_.unload(); }
  forms::Image& image(std::string_view name) override { return form_.image(name); }
  forms::Label& label(std::string_view name) override { return form_.label(name); }
  forms::HostedControl& hosted(std::string_view name) override { return form_.hosted(name); }
  forms::Twips screenWidth() const override { return form_.screenWidth(); }
  forms::Twips screenHeight() const override { return form_.screenHeight(); }
  std::u16string appPath() const override { return form_.appPath(); }

  std::vector<std::pair<forms::Twips, forms::Twips>> moves;

 private:
  forms::Form& form_;
};

// left and top are the twips the handler asks for, move the log entry in pixels that follows from
// them.
struct CentringCase {
  int screenWidthPx, screenHeightPx;
  forms::Twips left, top;
  const char* move;
};
void PrintTo(const CentringCase& c, std::ostream* out) { *out << c.screenWidthPx << "x" << c.screenHeightPx; }

class Centring : public Load, public ::testing::WithParamInterface<CentringCase> {};

TEST_P(Centring, HalvesTheRoomLeftOnTheScreenWithoutRounding) {
  // Set before the handler runs, as it reads the screen's size from the platform.
  platform.screenWidth = GetParam().screenWidthPx;
  platform.screenHeight = GetParam().screenHeightPx;
  platform.log.clear();
  MoveRecorder recorder(form);
  // Goes round form.load(): the handler gets the recorder as its window, and the real form still
  // answers every call.
  mevo::mevoFormDesign().load(recorder);
  EXPECT_THAT(recorder.moves, ElementsAre(std::pair{GetParam().left, GetParam().top}));
  EXPECT_THAT(platform.log, ::testing::Contains(GetParam().move)) << "the window goes to the nearest pixel";
}

// On 1024 pixels, (15360 - 14025) / 2 = 667.5 twips, or 44.5 pixels, which snaps to 45. On 800 the
// room is negative, (12000 - 14025) / 2 = -1012.5 twips, or -67.5 pixels, which snaps to -68:
// halves go away from zero, and a window larger than the screen is not held at its edge.
INSTANTIATE_TEST_SUITE_P(Screens, Centring,
                         ::testing::Values(CentringCase{1024, 768, 667.5f, 570, "move 45,38"},
                                           CentringCase{800, 600, -1012.5f, -690, "move -68,-46"},
                                           CentringCase{935, 692, 0, 0, "move 0,0"}));

struct PathCase {
  std::u16string folder;
  std::u16string startPage;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << '"' << forms::utf8FromUtf16(c.folder) << '"'; }

class StartPage : public Load, public ::testing::WithParamInterface<PathCase> {};

TEST_P(StartPage, IsTheFolderFollowedByTheContentFolder) {
  EXPECT_EQ(mevo::startPagePath(GetParam().folder), GetParam().startPage);
}

TEST_P(StartPage, IsWhatLoadHandsToTheBrowser) {
  platform.appFolder = GetParam().folder;
  load();
  // The log is UTF-8, so the expected path is converted before it is compared.
  EXPECT_EQ(platform.log.back(), "invoke SHDocVwCtl.WebBrowser 500 " + forms::utf8FromUtf16(GetParam().startPage));
}

INSTANTIATE_TEST_SUITE_P(Folders, StartPage,
                         ::testing::Values(PathCase{u"E:\\", u"E:\\MEVODATA\\index.html"},
                                           PathCase{u"E:\\Pages", u"E:\\Pages\\MEVODATA\\index.html"},
                                           PathCase{u"/opt/mevo/", u"/opt/mevo/\\MEVODATA\\index.html"},
                                           PathCase{u"", u"\\MEVODATA\\index.html"},
                                           PathCase{u"/home/ana/Vortr\u00E4ge",
                                                    u"/home/ana/Vortr\u00E4ge\\MEVODATA\\index.html"}));

struct FailureCase {
  const char* failingCall;
  std::size_t callsMade;  // the failing one included
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.failingCall; }

class FailingCall : public Load, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingCall, StopsTheHandlerWithTheRunTimeError) {
  // Part of a log entry is enough to pick the call: "move" stands for "move 45,38".
  platform.failingCall = GetParam().failingCall;
  load();
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_EQ(platform.log.size(), GetParam().callsMade);
  EXPECT_TRUE(form.failed());
  EXPECT_TRUE(platform.loopQuit);
}

// callsMade is the failing call's place in the list that MakesItsCallsInOrderWithTheirValues
// expects: move is the 4th entry, invoke the 11th. A call added to Load or moved within it changes
// these numbers too.
INSTANTIATE_TEST_SUITE_P(Calls, FailingCall,
                         ::testing::Values(FailureCase{"resize", 1}, FailureCase{"move", 4},
                                           FailureCase{"place WebBrowser 93,2040", 8}, FailureCase{"invoke", 11}));

// Nothing is rolled back. The call that fails is the banner's second placement, so its left of 93
// stays, while the browser, whose turn comes later, keeps its design left of 120.
TEST_F(Load, WhatWasSetBeforeAFailureStaysSet) {
  platform.failingCall = "place imgHead 93,93";
  load();
  EXPECT_EQ(form.height(), 10380);
  EXPECT_EQ(form.image("imgHead").left(), 93);
  EXPECT_EQ(form.hosted("WebBrowser").left(), 120);
}

}  // namespace
