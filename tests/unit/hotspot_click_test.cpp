/*
 * Presses and releases the left button at client points of a started window and checks which calls
 * reach the platform. The tests compare the whole log, so starting the window has to leave it
 * empty. (860, 20) lies on the minimize hotspot and (900, 20) on the close hotspot.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "started_form.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HotspotClick : public StartedForm {
 protected:
  void SetUp() override { start(); }

  // A click takes both events, with the release over the control that was pressed.
  void click(int clientX, int clientY) {
    form.systemPressed(forms::kLeftButton, 0, clientX, clientY);
    form.systemReleased(forms::kLeftButton, clientX, clientY);
  }
};

TEST_F(HotspotClick, MinimizeSetsTheStateToMinimizedAndNothingElse) {
  const forms::PixelRect outer = form.outerRect();
  const forms::PixelRect browser = form.hosted("WebBrowser").pixelRect();

  click(860, 20);

  EXPECT_EQ(form.windowState(), 1);
  EXPECT_THAT(platform.log, ElementsAre("minimize"));
  EXPECT_EQ(form.outerRect(), outer);
  EXPECT_EQ(form.hosted("WebBrowser").pixelRect(), browser);
  EXPECT_TRUE(form.loaded());
  EXPECT_FALSE(platform.loopQuit);
  EXPECT_THAT(platform.errors, IsEmpty());
}

TEST_F(HotspotClick, CloseUnloadsTheWindowAndEndsTheLoop) {
  click(900, 20);

  EXPECT_THAT(platform.log, ElementsAre("destroy"));
  EXPECT_FALSE(form.loaded());
  EXPECT_TRUE(platform.loopQuit);
  EXPECT_THAT(platform.errors, IsEmpty());
}

TEST_F(HotspotClick, ReleasedOutsideItsHotspotClicksNothing) {
  form.systemPressed(forms::kLeftButton, 0, 900, 20);
  // The release lands on the other hotspot, which must not click either: neither "destroy" nor
  // "minimize" may be logged.
  form.systemReleased(forms::kLeftButton, 860, 20);

  EXPECT_THAT(platform.log, IsEmpty());
  EXPECT_TRUE(form.loaded());
  EXPECT_EQ(form.windowState(), forms::kNormal);
}

TEST_F(HotspotClick, AFailedRequestIsTheRunTimeError) {
  platform.failingCall = "minimize";

  click(860, 20);

  // The failure is reported once, and the loop ends without a click on the close hotspot.
  EXPECT_EQ(platform.errors.size(), 1u);
  EXPECT_TRUE(platform.loopQuit) << "the program ends";
}

}  // namespace
