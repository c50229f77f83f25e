#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "forms/core/twips.h"

namespace forms {

class Form;

// 0x00BBGGRR; with the high bit set, the low byte indexes the system colours.
using OleColor = std::uint32_t;

enum class ControlKind { Image, Label, Hosted };

// Mouse buttons and shift keys as the handlers see them.
enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftMask : int { kShiftMask = 1, kCtrlMask = 2, kAltMask = 4 };

struct MouseArgs {
  int button = 0;
  int shift = 0;
  Twips x = 0;  // from the control's top-left corner
  Twips y = 0;
};

using Handler = void (*)(Form&);
using MouseHandler = void (*)(Form&, const MouseArgs&);

struct FontDesign {
  std::string_view name;
  float points = 0;
  int weight = 400;
  int charset = 0;
};

struct ControlDesign {
  std::string_view name;
  ControlKind kind = ControlKind::Image;
  Twips left = 0;
  Twips top = 0;
  Twips width = 0;
  Twips height = 0;
  int tabIndex = -1;                       // -1: not in the tab order
  std::span<const unsigned char> picture;  // Image: a BMP file, or empty
  std::string_view caption;                // Label: Windows-1252
  OleColor foreColor = 0;
  bool transparent = false;  // Label: BackStyle 0
  FontDesign font;
  std::string_view componentClass;  // Hosted: the component's class name
  Handler click = nullptr;
  MouseHandler mouseDown = nullptr;
};

struct FormDesign {
  std::string_view name;
  OleColor backColor = 0;
  OleColor foreColor = 0;
  std::string_view text;  // inert: never the caption
  int fillStyle = 0;
  OleColor fillColor = 0;
  std::span<const unsigned char> picture;  // BMP file
  std::span<const unsigned char> icon;     // ICO file
  std::string_view linkTopic;
  bool controlBox = true;
  Twips clientLeft = 0;
  Twips clientTop = 0;
  Twips clientWidth = 0;
  Twips clientHeight = 0;
  std::vector<ControlDesign> controls;  // top to bottom
  Handler load = nullptr;
  Handler resize = nullptr;
};

}  // namespace forms
