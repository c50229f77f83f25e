#pragma once

#include <memory>
#include <span>
#include <string>

#include "forms/core/component.h"
#include "forms/core/design.h"
#include "forms/core/picture.h"
#include "forms/core/twips.h"

namespace forms {

class FormWindow;

// A control of a window; its place is in the window's client area.
class Control {
 public:
  Control(FormWindow& form, const ControlDesign& design);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  ControlKind kind() const { return kind_; }
  Twips left() const { return left_; }
  Twips top() const { return top_; }
  Twips width() const { return width_; }
  Twips height() const { return height_; }
  PixelRect pixelRect() const;
  int tabIndex() const { return tabIndex_; }

  Handler clickHandler() const { return click_; }
  MouseHandler mouseDownHandler() const { return mouseDown_; }

 protected:
  void place(Twips left, Twips top, Twips width, Twips height);

  FormWindow& form_;

 private:
  std::string name_;
  ControlKind kind_;
  Twips left_;
  Twips top_;
  Twips width_;
  Twips height_;
  int tabIndex_;
  Handler click_;
  MouseHandler mouseDown_;
};

// Draws its picture unscaled from its top-left corner, or nothing.
class Image : public Control {
 public:
  Image(FormWindow& form, const ControlDesign& design);
  void setLeft(Twips left);
  void setTop(Twips top);
  const Picture& picture() const { return picture_; }

 private:
  Picture picture_;
};

// One line of text on the window's surface.
class Label : public Control {
 public:
  Label(FormWindow& form, const ControlDesign& design);
  void setTop(Twips top);
  const std::u16string& caption() const { return caption_; }
  const FontDesign& font() const { return font_; }
  OleColor foreColor() const { return foreColor_; }
  bool transparent() const { return transparent_; }

 private:
  std::u16string caption_;
  FontDesign font_;
  OleColor foreColor_;
  bool transparent_;
};

// The container's own properties of a hosted control, in twips.
inline constexpr DispatchId kContainerLeft = static_cast<DispatchId>(0x80010003);
inline constexpr DispatchId kContainerTop = static_cast<DispatchId>(0x80010004);
inline constexpr DispatchId kContainerWidth = static_cast<DispatchId>(0x80010005);
inline constexpr DispatchId kContainerHeight = static_cast<DispatchId>(0x80010006);

// A real child window made by a component; it lies above everything the
// window draws itself.
class HostedControl : public Control {
 public:
  HostedControl(FormWindow& form, const ControlDesign& design, std::unique_ptr<Component> component);
  ~HostedControl() override;

  void putProperty(DispatchId id, const Variant& value);
  Variant invoke(DispatchId id, std::span<const Variant> args);
  // The back-end's own kind of component: its registry made this one.
  template <class BackendComponent>
  BackendComponent& componentAs() const {
    return static_cast<BackendComponent&>(*component_);
  }

 private:
  std::unique_ptr<Component> component_;
};

}  // namespace forms
