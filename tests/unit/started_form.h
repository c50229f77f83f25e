#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "forms/headless/headless_platform.h"
#include "window/mevo_form.h"

// MevoForm on the headless back-end, as the program leaves it once started:
// loaded, shown, its first Resize run, and nothing logged since.
class StartedForm : public ::testing::Test {
 protected:
  void start() {
    form.load();
    form.show();
    platform.processEvents();
    ASSERT_THAT(platform.errors, ::testing::IsEmpty());
    platform.log.clear();
  }

  forms::headless::HeadlessPlatform platform;
  forms::FormWindow form{platform, mevo::mevoFormDesign()};
};
