/*
 * Makes calls on a DeferredWebBrowser that has no view yet and checks which of them throw at once.
 * The cases run against one shared X display, because GTK is initialised a single time for the
 * suite.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "browser/deferred_web_browser.h"
#include "forms/core/runtime_error.h"
#include "harness.h"

namespace {

using e2e::Display;

// The text in what becomes the test's name, so it may hold letters, digits and underscores but no
// spaces.
struct Case {
  const char* what;
  forms::DispatchId id;
  std::vector<forms::Variant> args;
  bool refused;
};

class DeferredWebBrowserCall : public ::testing::TestWithParam<Case> {
 protected:
  static void SetUpTestSuite() {
    display_ = new Display({.windowManager = false});
    // GTK picks its display from the environment, so this has to come before gtk_init_check; the 1
    // replaces a DISPLAY that is already set.
    setenv("DISPLAY", display_->name().c_str(), 1);
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
  }
  static void TearDownTestSuite() { delete display_; }

  static Display* display_;
};

Display* DeferredWebBrowserCall::display_ = nullptr;

// Before the view exists its calls wait for it, but one that the view would
// refuse fails at once, in the handler that made it.
TEST_P(DeferredWebBrowserCall, FailsAtOnceOnlyWhereTheViewWouldRefuseIt) {
  // The factory has no view to give and the error callback fails the test, so a case passes by
  // what invoke alone does.
  browser::DeferredWebBrowser browser([]() -> std::unique_ptr<forms::gtk::GtkComponent> { return nullptr; },
                                      [](const std::string& error) { FAIL() << "the view was made: " << error; });
  if (GetParam().refused) {
    EXPECT_THROW(browser.invoke(GetParam().id, GetParam().args), forms::RuntimeError);
  } else {
    EXPECT_NO_THROW(browser.invoke(GetParam().id, GetParam().args));
  }
}

// The accepted call is id 500 with exactly one string. Each refused case breaks one part of that:
// the id, the number of arguments or their type.
INSTANTIATE_TEST_SUITE_P(
    Calls, DeferredWebBrowserCall,
    ::testing::Values(Case{"Navigate2WithAPath", 500, {std::u16string(u"C:\\MEVODATA\\index.html")}, false},
                      Case{"AnotherMember", 501, {std::u16string(u"x")}, true},
                      Case{"Navigate2WithoutArguments", 500, {}, true},
                      Case{"Navigate2WithTwoArguments", 500, {std::u16string(u"a"), std::u16string(u"b")}, true},
                      Case{"Navigate2WithANumber", 500, {1.0f}, true}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
