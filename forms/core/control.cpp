/*
 * Keeps each control's place in twips and passes changes on to its window. The setters of the
 * derived classes change one value and hand the other three back to Control::place, the one spot
 * where a place is checked, stored and reported to the form. A hosted control splits its members:
 * the container's four place properties are handled here, the rest go to the component.
 */
#include "forms/core/control.h"

#include "forms/core/arithmetic.h"
#include "forms/core/form_window.h"
#include "forms/core/runtime_error.h"
#include "forms/core/text.h"

namespace forms {

Control::Control(FormWindow& form, const ControlDesign& design)
    : form_(form),
      name_(design.name),
      kind_(design.kind),
      left_(design.left),
      top_(design.top),
      width_(design.width),
      height_(design.height),
      tabIndex_(design.tabIndex),
      click_(design.click),
      mouseDown_(design.mouseDown) {}

// Each value is converted by itself, so the right edge is the pixel left plus the pixel width, not
// the converted sum of the two.
PixelRect Control::pixelRect() const {
  return {pixelsFromTwips(left_), pixelsFromTwips(top_), pixelsFromTwips(width_), pixelsFromTwips(height_)};
}

void Control::place(Twips left, Twips top, Twips width, Twips height) {
  form_.requireLoaded();
  // All checks come before the first assignment, so a refused value leaves the old place whole.
  // They also raise a fault left by the arithmetic that produced the value.
  requireValidLength(left);
  requireValidLength(top);
  requireValidLength(width);
  requireValidLength(height);
  if (width < 0 || height < 0) throw RuntimeError("Invalid property value");
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  form_.controlChanged(*this);
}

Image::Image(FormWindow& form, const ControlDesign& design)
    : Control(form, design), picture_(design.picture.empty() ? Picture{} : decodeBitmap(design.picture)) {}

void Image::setLeft(Twips left) { place(left, top(), width(), height()); }

void Image::setTop(Twips top) { place(left(), top, width(), height()); }

Label::Label(FormWindow& form, const ControlDesign& design)
    : Control(form, design),
      caption_(utf16FromWindows1252(design.caption)),
      font_(design.font),
      foreColor_(design.foreColor),
      transparent_(design.transparent) {}

void Label::setTop(Twips top) { place(left(), top, width(), height()); }

HostedControl::HostedControl(FormWindow& form, const ControlDesign& design, std::unique_ptr<Component> component)
    : Control(form, design), component_(std::move(component)) {}

HostedControl::~HostedControl() = default;

void HostedControl::putProperty(DispatchId id, const Variant& value) {
  const float* twips = std::get_if<float>(&value);
  // The type is checked before the id, so text for an unknown id is a type mismatch.
  if (twips == nullptr) throw RuntimeError("Type mismatch");
  switch (id) {
    case kContainerLeft: place(*twips, top(), width(), height()); return;
    case kContainerTop: place(left(), *twips, width(), height()); return;
    case kContainerWidth: place(left(), top(), *twips, height()); return;
    case kContainerHeight: place(left(), top(), width(), *twips); return;
    default: throw RuntimeError("Object doesn't support this property or method");
  }
}

Variant HostedControl::invoke(DispatchId id, std::span<const Variant> args) {
  form_.requireLoaded();
  // The guard restores the floating-point flags even when the component throws.
  return callForeign(&Component::invoke, *component_, id, args);
}

}  // namespace forms
