/*
 * Builds a window from the design that mevoFormDesign returns, on a headless platform, and checks
 * it before its load handler has been called. Each test gets its own platform and form from
 * BuiltWindow, so one test's changes can't reach the next. The design measures in twips, 15 to a
 * pixel here, while hit tests and outer rectangles use pixels: 12720 twips is pixel 848. The table
 * and the hit cases rest on the same design places, so a control that moves in the design needs
 * both changed.
 */
#include <gtest/gtest.h>

#include "forms/headless/headless_platform.h"
#include "window/mevo_form.h"

namespace {

using forms::ControlKind;

// One expected row, compared field by field with the control at the same index; places and sizes
// are twips.
struct StoredControl {
  const char* name;
  ControlKind kind;
  forms::Twips left, top, width, height;
  // -1 in the Image rows; the other two rows count from 0.
  int tabIndex;
};

// Top to bottom, as the window stacks them.
const StoredControl kStoredControls[] = {
    {"WebBrowser", ControlKind::Hosted, 120, 2040, 4380, 3735, 0},
    {"Label2", ControlKind::Label, 8535, 9615, 5415, 255, 1},
    {"btnMinimize", ControlKind::Image, 12720, 120, 435, 435, -1},
    {"btnClose", ControlKind::Image, 13275, 120, 450, 435, -1},
    {"imgHead", ControlKind::Image, 120, 0, 13695, 2550, -1},
};

class BuiltWindow : public ::testing::Test {
 protected:
  // Must stay above form: members are built in order of declaration, and the form takes this
  // platform in its constructor.
  forms::headless::HeadlessPlatform platform;
  forms::FormWindow form{platform, mevo::mevoFormDesign()};
};

TEST_F(BuiltWindow, HoldsTheStoredControlsInTheirOrder) {
  const auto& controls = form.controls();
  // Stops the test on a mismatch, as a longer control list would send the loop past the end of the
  // table.
  ASSERT_EQ(controls.size(), std::size(kStoredControls));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const StoredControl& stored = kStoredControls[i];
    const forms::Control& control = *controls[i];
    SCOPED_TRACE(stored.name);
    EXPECT_EQ(control.name(), stored.name);
    EXPECT_EQ(control.kind(), stored.kind);
    EXPECT_EQ(control.left(), stored.left);
    EXPECT_EQ(control.top(), stored.top);
    EXPECT_EQ(control.width(), stored.width);
    EXPECT_EQ(control.height(), stored.height);
    EXPECT_EQ(control.tabIndex(), stored.tabIndex);
  }
}

TEST_F(BuiltWindow, StandsAtTheStoredClientRectangleWithItsFrame) {
  // Client 9465, 2880 and 13905 x 9975 twips: 631, 192 and 927 x 665 pixels.
  EXPECT_EQ(form.outerRect(), (forms::PixelRect{627, 188, 935, 673}));
  EXPECT_EQ(form.clientSize(), (forms::PixelSize{927, 665}));
  // The width is the outer one: the frame adds 4 pixels on each side, 927 + 8 = 935, and 935 * 15
  // = 14025 twips.
  EXPECT_EQ(form.width(), 14025);
  EXPECT_EQ(form.windowState(), forms::kNormal);
}

TEST_F(BuiltWindow, KeepsTheWindowsStoredProperties) {
  const forms::FormDesign& design = form.design();
  EXPECT_EQ(design.name, "MevoForm");
  EXPECT_EQ(design.backColor, 0x00FFFFFFu);
  EXPECT_EQ(design.foreColor, 0x80000001u);
  EXPECT_EQ(design.text, "B");
  EXPECT_EQ(design.fillStyle, 3);
  EXPECT_EQ(design.fillColor, 0x80000001u);
  EXPECT_EQ(design.linkTopic, "Form1");
  EXPECT_FALSE(design.controlBox);
  EXPECT_EQ(form.picture().width, 1000);
  EXPECT_EQ(form.picture().height, 700);
  EXPECT_EQ(form.image("imgHead").picture().width, 913);
  EXPECT_EQ(form.image("imgHead").picture().height, 170);
  EXPECT_TRUE(form.image("btnMinimize").picture().empty());
  EXPECT_TRUE(form.image("btnClose").picture().empty());
}

TEST_F(BuiltWindow, ShowsTheNoticeInGreyTahomaOverTheBackground) {
  const forms::Label& notice = form.label("Label2");
  EXPECT_EQ(notice.caption().size(), 72u);
  EXPECT_EQ(notice.caption().substr(4, 3), u" \u00A9 ");
  EXPECT_EQ(notice.foreColor(), 0x00808080u);
  EXPECT_TRUE(notice.transparent());
  EXPECT_EQ(notice.font().name, "Tahoma");
  EXPECT_EQ(notice.font().points, 8.25f);
  EXPECT_EQ(notice.font().weight, 400);
  EXPECT_EQ(notice.font().charset, 0);
}

TEST_F(BuiltWindow, BindsExactlyTheFiveHandlers) {
  const forms::FormDesign& design = form.design();
  EXPECT_EQ(design.load, &mevo::MevoForm_Load);
  EXPECT_EQ(design.resize, &mevo::MevoForm_Resize);
  // Goes through the controls without a handler too, so one bound to the wrong control fails as
  // surely as a missing one.
  for (const auto& control : form.controls()) {
    SCOPED_TRACE(control->name());
    const bool isClose = control->name() == "btnClose";
    const bool isMinimize = control->name() == "btnMinimize";
    EXPECT_EQ(control->clickHandler(), isClose      ? &mevo::btnClose_Click
                                       : isMinimize ? &mevo::btnMinimize_Click
                                                    : nullptr);
    EXPECT_EQ(control->mouseDownHandler(), control->name() == "imgHead" ? &mevo::imgHead_MouseDown : nullptr);
  }
}

struct HitCase {
  const char* what;
  int x, y;             // client pixels, controls at their design places
  const char* control;  // nullptr: the window itself
};
// GoogleTest finds this by argument-dependent lookup and shows a failing case by its description,
// not as raw bytes.
void PrintTo(const HitCase& c, std::ostream* out) { *out << c.what; }

// Takes WithParamInterface because BuiltWindow already brings the ::testing::Test base that
// TestWithParam would add a second time.
class HitTesting : public BuiltWindow, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTesting, GoesToTheTopmostControlHoldingThePoint) {
  const HitCase& hit = GetParam();
  const forms::Control* control = form.controlAt(hit.x, hit.y);
  if (hit.control == nullptr) {
    EXPECT_EQ(control, nullptr);
  } else {
    // Has to be an ASSERT, as the next line dereferences the pointer.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->name(), hit.control);
  }
}

// btnClose covers x 885 to 914 and y 8 to 36, so (914, 36) is its last pixel; btnMinimize ends at
// x 876, which leaves 879 to the banner. At (100, 150) the banner, down to y 169, and the browser,
// from y 136, overlap, and the browser wins as the earlier row of the table.
INSTANTIATE_TEST_SUITE_P(
    DesignPlaces, HitTesting,
    ::testing::Values(HitCase{"minimize hotspot over the banner", 850, 10, "btnMinimize"},
                      HitCase{"close hotspot over the banner", 914, 36, "btnClose"},
                      HitCase{"gap between the hotspots", 879, 20, "imgHead"}, HitCase{"banner", 400, 100, "imgHead"},
                      HitCase{"browser over the banner", 100, 150, "WebBrowser"}, HitCase{"notice", 600, 645, "Label2"},
                      HitCase{"left of the banner", 3, 50, nullptr}, HitCase{"bare background", 600, 400, nullptr}),
    [](const auto& info) {
      // GoogleTest wants unique case names of letters, digits and underscores: "left of the
      // banner" becomes left_of_the_banner. The cast is needed because isalnum is undefined for
      // negative char values.
      std::string name = info.param.what;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name;
    });

}  // namespace
