#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forms/core/canvas.h"
#include "forms/headless/headless_platform.h"
#include "window/mevo_form.h"

namespace {

using ::testing::ElementsAre;

class RecordingCanvas : public forms::Canvas {
 public:
  void fill(forms::OleColor color, forms::PixelSize size) override {
    std::ostringstream out;
    out << "fill " << std::hex << color << std::dec << " " << size.width << "x" << size.height;
    calls.push_back(out.str());
  }
  void drawPicture(const forms::Picture& picture, forms::PixelRect within) override {
    std::ostringstream out;
    out << "picture " << picture.width << "x" << picture.height << " in " << within.x << "," << within.y << " "
        << within.width << "x" << within.height;
    calls.push_back(out.str());
  }
  void drawLabel(const forms::Label& label) override { calls.push_back("label " + label.name()); }

  std::vector<std::string> calls;
};

class ClientArea : public ::testing::Test {
 protected:
  forms::headless::HeadlessPlatform platform;
  forms::FormWindow form{platform, mevo::mevoFormDesign()};
};

TEST_F(ClientArea, IsPaintedBackgroundFirstThenTheWindowlessControlsBottomToTop) {
  RecordingCanvas canvas;

  form.paintClient(canvas);

  // The hotspots hold no picture; the browser is a window of its own.
  EXPECT_THAT(canvas.calls,
              ElementsAre("fill ffffff 927x665", "picture 1000x700 in 0,0 927x665", "picture 913x170 in 8,0 913x170",
                          "picture 0x0 in 885,8 30x29", "picture 0x0 in 848,8 29x29", "label Label2"));
}

struct KeyboardCase {
  const char* name;
  std::vector<int> hostedTabIndexes;  // top to bottom; -1: not in the tab order
  const char* keyboard;               // null: none
};
void PrintTo(const KeyboardCase& c, std::ostream* out) { *out << c.name; }

class Keyboard : public ::testing::TestWithParam<KeyboardCase> {};

TEST_P(Keyboard, GoesToTheFirstHostedControlInTheTabOrder) {
  static const char* const kNames[] = {"A", "B", "C"};
  forms::FormDesign design;
  forms::ControlDesign label;
  label.name = "Label";
  label.kind = forms::ControlKind::Label;
  label.tabIndex = 0;
  design.controls.push_back(label);
  for (std::size_t i = 0; i < GetParam().hostedTabIndexes.size(); ++i) {
    forms::ControlDesign hosted;
    hosted.name = kNames[i];
    hosted.kind = forms::ControlKind::Hosted;
    hosted.componentClass = "Any";
    hosted.tabIndex = GetParam().hostedTabIndexes[i];
    design.controls.push_back(hosted);
  }
  forms::headless::HeadlessPlatform platform;
  forms::FormWindow form{platform, design};

  const forms::HostedControl* keyboard = form.keyboardControl();

  if (GetParam().keyboard == nullptr) {
    EXPECT_EQ(keyboard, nullptr);
  } else {
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->name(), GetParam().keyboard);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, Keyboard,
                         ::testing::Values(KeyboardCase{"the window's browser", {0}, "A"},
                                           KeyboardCase{"lowest index, not topmost", {3, 1, 2}, "B"},
                                           KeyboardCase{"one outside the tab order", {-1, 5}, "B"},
                                           KeyboardCase{"none in the tab order", {-1}, nullptr},
                                           KeyboardCase{"no hosted control", {}, nullptr}));

}  // namespace
