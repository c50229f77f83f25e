// The window's own declared routines on Windows: user32 is the system's,
// bound by name at the first call. (No <windows.h> here: its macros would
// take the names of the window's constants.)

#include <gtest/gtest.h>

#include "window/user32_routines.h"

namespace {

TEST(WindowRoutines, BindTheSystemsUser32AtTheirFirstCall) {
  ASSERT_FALSE(mevo::ReleaseCapture.bound());
  ASSERT_FALSE(mevo::SendMessageA.bound());

  mevo::ReleaseCapture();
  // No window has the handle 0: the message goes nowhere.
  mevo::SendMessageA(0, mevo::WM_NCLBUTTONDOWN, mevo::HTCAPTION, 0);

  EXPECT_TRUE(mevo::ReleaseCapture.bound());
  EXPECT_TRUE(mevo::SendMessageA.bound());
}

}  // namespace
