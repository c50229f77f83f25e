/*
 * Builds the form's stored design: its look, its five controls and the handlers that respond to
 * them. Positions and sizes are in twips, and embedded assets supply the pictures and the icon.
 * The design is only a starting point: MevoForm_Load and the resize rules later move the banner,
 * browser and notice.
 */
#include "assets/embedded.h"
#include "window/mevo_form.h"

namespace mevo {
namespace {

constexpr forms::OleColor kWhite = 0x00FFFFFF;
constexpr forms::OleColor kGrey = 0x00808080;
// The high bit marks an index into the system's colours instead of an RGB value; index 1 is the
// desktop.
constexpr forms::OleColor kDesktopColour = 0x80000001;
constexpr int kVerticalHatch = 3;

// Windows-1252: 0xA9 is the copyright sign.
constexpr const char* kNotice = "2026 \xA9 The 7th Orveland River Fair, set up by the Orveland rowing guild.";

// The four measures share one type, so swapped arguments still compile: the order is left, top,
// width, height.
forms::ControlDesign placed(std::string_view name, forms::ControlKind kind, forms::Twips left, forms::Twips top,
                            forms::Twips width, forms::Twips height) {
  forms::ControlDesign control;
  control.name = name;
  control.kind = kind;
  control.left = left;
  control.top = top;
  control.width = width;
  control.height = height;
  return control;
}

forms::FormDesign makeDesign() {
  forms::FormDesign design;
  design.name = "MevoForm";
  design.backColor = kWhite;
  design.foreColor = kDesktopColour;
  design.text = "B";
  design.fillStyle = kVerticalHatch;
  design.fillColor = kDesktopColour;
  design.picture = assets::backgroundPicture();
  design.icon = assets::windowIcon();
  design.linkTopic = "Form1";
  design.controlBox = false;
  design.clientLeft = 9465;
  design.clientTop = 2880;
  design.clientWidth = 13905;
  design.clientHeight = 9975;

  // Load replaces left, top and width, and the resize rules replace the height.
  forms::ControlDesign webBrowser = placed("WebBrowser", forms::ControlKind::Hosted, 120, 2040, 4380, 3735);
  webBrowser.tabIndex = 0;
  webBrowser.componentClass = "SHDocVwCtl.WebBrowser";

  forms::ControlDesign label2 = placed("Label2", forms::ControlKind::Label, 8535, 9615, 5415, 255);
  label2.tabIndex = 1;
  label2.caption = kNotice;
  label2.foreColor = kGrey;
  label2.transparent = true;
  label2.font = {.name = "Tahoma", .points = 8.25f, .weight = 400, .charset = 0};

  // Lies inside the banner's area: 12720 to 13155 across and 120 to 555 down, within imgHead's 120
  // to 13815 and 0 to 2550.
  forms::ControlDesign btnMinimize = placed("btnMinimize", forms::ControlKind::Image, 12720, 120, 435, 435);
  btnMinimize.click = btnMinimize_Click;

  forms::ControlDesign btnClose = placed("btnClose", forms::ControlKind::Image, 13275, 120, 450, 435);
  btnClose.click = btnClose_Click;

  forms::ControlDesign imgHead = placed("imgHead", forms::ControlKind::Image, 120, 0, 13695, 2550);
  imgHead.picture = assets::bannerPicture();
  imgHead.mouseDown = imgHead_MouseDown;

  design.controls = {webBrowser, label2, btnMinimize, btnClose, imgHead};
  design.load = MevoForm_Load;
  design.resize = MevoForm_Resize;
  return design;
}

}  // namespace

// Builds the design on the first call and returns the same object from then on, so references to
// it stay valid until the program ends.
const forms::FormDesign& mevoFormDesign() {
  static const forms::FormDesign design = makeDesign();
  return design;
}

}  // namespace mevo
