/*
 * Holds one window's outer position and size in pixels, speaks twips to its handlers, and
 * reconciles what they ask for with what the window system reports. The size setters change the
 * held size at once, ask the peer and raise Resize; the system's answer comes back through
 * systemResized. One size request is outstanding at a time, with at most one later size queued
 * behind it. Handlers run through dispatch, which turns a RuntimeError into a report and the end
 * of the loop.
 */
#include "forms/core/form.h"

#include <algorithm>
#include <utility>

#include "forms/core/arithmetic.h"
#include "forms/core/runtime_error.h"

namespace forms {
namespace {

std::unique_ptr<Control> makeControl(Form& form, Platform& platform, const ControlDesign& design) {
  switch (design.kind) {
    case ControlKind::Image: return std::make_unique<Image>(form, design);
    case ControlKind::Label: return std::make_unique<Label>(form, design);
    case ControlKind::Hosted: {
      std::unique_ptr<Component> component = platform.createComponent(design.componentClass);
      // No dispatch is running yet, so this error leaves the form's constructor.
      if (!component) throw RuntimeError("Cannot create object " + std::string(design.componentClass));
      return std::make_unique<HostedControl>(form, design, std::move(component));
    }
  }
  throw RuntimeError("Unknown control kind");
}

}  // namespace

// The design gives the client area, while the form holds the outer window: kFramePx is added on
// each side, and clientSize takes it off again.
Form::Form(Platform& platform, const FormDesign& design)
    : platform_(platform),
      design_(design),
      picture_(design.picture.empty() ? Picture{} : decodeBitmap(design.picture)),
      iconImages_(design.icon.empty() ? std::vector<Picture>{} : decodeIconImages(design.icon)),
      leftPx_(pixelsFromTwips(design.clientLeft) - kFramePx),
      topPx_(pixelsFromTwips(design.clientTop) - kFramePx),
      widthPx_(pixelsFromTwips(design.clientWidth) + 2 * kFramePx),
      heightPx_(pixelsFromTwips(design.clientHeight) + 2 * kFramePx),
      systemSize_{widthPx_, heightPx_} {
  // The controls exist before the window is created, so the peer finds them all when it is handed
  // the form.
  for (const ControlDesign& control : design.controls) controls_.push_back(makeControl(*this, platform, control));
  ForeignCall call;
  peer_ = platform.createWindow(*this);
}

Form::~Form() = default;

template <class Call>
void Form::dispatch(Call&& call) {
  if (unloaded_ || failed_) return;
  // A handler that sets off another event runs it directly. Flags are not cleared again, which
  // would hide a fault of the outer handler, and an error travels up to the outermost dispatch.
  if (dispatchDepth_ > 0) {
    call();
    return;
  }
  ++dispatchDepth_;
  try {
    clearArithmeticFaults();
    call();
    // Catches a fault whose result never reached the run time, such as a division by zero the
    // handler kept to itself.
    requireSoundArithmetic();
    --dispatchDepth_;
  } catch (const RuntimeError& error) {
    dispatchDepth_ = 0;
    // Set before the report, so events that arrive while the message is shown run no handler.
    failed_ = true;
    ForeignCall foreign;
    platform_.reportError(error.what());
    platform_.quitLoop();
  }
}

void Form::requireLoaded() const {
  if (unloaded_) throw RuntimeError("Object was unloaded");
}

void Form::load() {
  if (design_.load) dispatch([this] { design_.load(*this); });
}

void Form::show() {
  if (unloaded_ || failed_) return;
  {
    ForeignCall call;
    peer_->show();
  }
  // Set after the peer has shown the window: sizes reported during that call are stored without
  // raising Resize, and one Resize follows here.
  shown_ = true;
  raiseResize();
}

void Form::raiseResize() {
  if (shown_ && design_.resize) dispatch([this] { design_.resize(*this); });
}

// The held height, which may be asked for and not yet granted, so a handler reads back what it has
// just set.
Twips Form::height() const {
  requireLoaded();
  return twipsFromPixels(heightPx_);
}

Twips Form::width() const {
  requireLoaded();
  return twipsFromPixels(widthPx_);
}

Twips Form::left() const {
  requireLoaded();
  return twipsFromPixels(leftPx_);
}

Twips Form::top() const {
  requireLoaded();
  return twipsFromPixels(topPx_);
}

void Form::setHeight(Twips height) {
  requireLoaded();
  requireValidLength(height);
  if (height < 0) throw RuntimeError("Invalid property value");
  requestSize({widthPx_, pixelsFromTwips(height)});
}

void Form::setWidth(Twips width) {
  requireLoaded();
  requireValidLength(width);
  if (width < 0) throw RuntimeError("Invalid property value");
  requestSize({pixelsFromTwips(width), heightPx_});
}

void Form::requestSize(PixelSize size) {
  const PixelSize current{widthPx_, heightPx_};
  if (size == current) return;
  // A minimized or maximized window keeps the size the system gives it; the
  // set returns as if granted, and raises nothing that could ask again.
  if (state_ != kNormal) return;
  // The window system already answered this request with the size we have:
  // asking again would only raise Resize again, without end.
  if (refusals_ && refusals_->granted == current && std::ranges::find(refusals_->asked, size) != refusals_->asked.end())
    return;
  // Stored before asking, so the Resize handler sees the new size. If it sets another, the call
  // nests and askSystem queues that one.
  widthPx_ = size.width;
  heightPx_ = size.height;
  askSystem(size);
  raiseResize();
}

void Form::askSystem(PixelSize size) {
  if (askedSize_) {
    // The latest wish wins. With 300x200 outstanding, a wish for 300x250 is queued; going back to
    // 300x200 empties the queue, as that request is already on its way.
    queuedSize_.reset();
    if (size != *askedSize_) queuedSize_ = size;
    return;
  }
  // A window system answers only a request that changes something.
  if (size == systemSize_) return;
  // Set before the call, so an answer that arrives inside resize is matched to its request.
  askedSize_ = size;
  ForeignCall call;
  peer_->resize(size.width, size.height);
}

void Form::move(Twips left, Twips top) {
  requireLoaded();
  requireValidLength(left);
  requireValidLength(top);
  leftPx_ = pixelsFromTwips(left);
  topPx_ = pixelsFromTwips(top);
  ForeignCall call;
  peer_->moveTo(left, top);
}

std::int16_t Form::windowState() const {
  requireLoaded();
  return state_;
}

void Form::setWindowState(std::int16_t state) {
  requireLoaded();
  // Minimizing is the one change of state a handler can ask for.
  if (state != kMinimized) throw RuntimeError("Invalid property value");
  if (state_ == state) return;
  // The state changes when the window system reports it: one that ignores
  // the request leaves the window as it is, and its rules in force.
  ForeignCall call;
  peer_->minimize();
}

std::uint32_t Form::hWnd() const {
  requireLoaded();
  return peer_->handle();
}

void Form::unload() {
  requireLoaded();
  // Set before destroy, so events the closing window sends reach no handler.
  unloaded_ = true;
  pressed_ = nullptr;
  ForeignCall call;
  peer_->destroy();
  platform_.quitLoop();
}

Control& Form::find(std::string_view name, ControlKind kind) {
  requireLoaded();
  for (const auto& control : controls_) {
    // The kind must match as well as the name; the casts in image, label and hosted rely on it.
    if (control->name() == name && control->kind() == kind) return *control;
  }
  throw RuntimeError("Control not found: " + std::string(name));
}

Image& Form::image(std::string_view name) { return static_cast<Image&>(find(name, ControlKind::Image)); }

Label& Form::label(std::string_view name) { return static_cast<Label&>(find(name, ControlKind::Label)); }

HostedControl& Form::hosted(std::string_view name) {
  return static_cast<HostedControl&>(find(name, ControlKind::Hosted));
}

Twips Form::screenWidth() const {
  ForeignCall call;
  return twipsFromPixels(platform_.screenWidthPx());
}

Twips Form::screenHeight() const {
  ForeignCall call;
  return twipsFromPixels(platform_.screenHeightPx());
}

std::u16string Form::appPath() const {
  ForeignCall call;
  return platform_.appPath();
}

PixelSize Form::clientSize() const { return {widthPx_ - 2 * kFramePx, heightPx_ - 2 * kFramePx}; }

Control* Form::controlAt(int clientX, int clientY) const {
  // The list runs from top to bottom, so the first hit is the uppermost control. It hides those
  // below even if it has no handlers.
  for (const auto& control : controls_) {
    if (control->pixelRect().contains(clientX, clientY)) return control.get();
  }
  return nullptr;
}

void Form::systemMoved(int leftPx, int topPx) {
  leftPx_ = leftPx;
  topPx_ = topPx;
}

void Form::systemResized(int widthPx, int heightPx) {
  const PixelSize size{widthPx, heightPx};
  systemSize_ = size;
  if (askedSize_) {
    const PixelSize asked = *askedSize_;
    askedSize_.reset();
    // With 300x200 granted and 300x250 queued, the next request goes out without a Resize, since
    // the handlers have already run for 300x250.
    if (size == asked && queuedSize_) {
      // Granted; the form already holds the size wanted since.
      const PixelSize next = *queuedSize_;
      queuedSize_.reset();
      askSystem(next);
      return;
    }
    if (size != asked) {
      // Asked 300x200 but given 300x180, the form notes the refusal, drops the queue and takes
      // 300x180. The Resize raised below may ask for 300x200 again, and requestSize then stops it.
      // Refusals count for one granted size, so another starts a new list.
      if (!refusals_ || refusals_->granted != size) refusals_ = Refusals{size, {}};
      refusals_->asked.push_back(asked);
      queuedSize_.reset();
    }
  } else if (refusals_ && refusals_->granted != size) {
    // The window changed size unasked, so the old refusals no longer hold.
    refusals_.reset();
  }
  // The first size after a restore raises Resize even if it equals the held one, because
  // systemStateChanged held that event back.
  const bool restored = std::exchange(awaitingRestoredSize_, false);
  if (size == PixelSize{widthPx_, heightPx_} && !restored) return;
  widthPx_ = widthPx;
  heightPx_ = heightPx;
  raiseResize();
}

void Form::systemStateChanged(std::int16_t state) {
  if (state == state_) return;
  // Back from maximized, the size we hold is still the maximized one; the
  // rules must not run on it, or their request would undo the restore.
  awaitingRestoredSize_ = state_ == kMaximized && state == kNormal;
  state_ = state;
  if (!awaitingRestoredSize_) raiseResize();
}

void Form::frameDragged(PixelRect outer) {
  if (unloaded_ || state_ != kNormal) return;
  leftPx_ = outer.x;
  topPx_ = outer.y;
  // A drag is the user's own choice of size, so sizes refused earlier may be asked for again.
  refusals_.reset();
  if (PixelSize{outer.width, outer.height} != PixelSize{widthPx_, heightPx_}) {
    widthPx_ = outer.width;
    heightPx_ = outer.height;
    raiseResize();
  }
  // The Resize handler may have unloaded the window, and then there is nothing left to move.
  if (unloaded_) return;
  {
    ForeignCall call;
    peer_->moveTo(twipsFromPixels(leftPx_), twipsFromPixels(topPx_));
  }
  // Reads the held size afresh, since the Resize handler may have replaced the dragged one.
  askSystem({widthPx_, heightPx_});
}

void Form::mousePressed(int button, int shift, int clientX, int clientY) {
  if (unloaded_ || failed_) return;
  Control* control = controlAt(clientX, clientY);
  // Recorded before the handler runs, so an unload inside it still clears the pointer. Other
  // buttons disarm the click.
  pressed_ = button == kLeftButton ? control : nullptr;
  if (control == nullptr || control->mouseDownHandler() == nullptr) return;
  const MouseArgs args{button, shift, twipsFromPixels(clientX) - control->left(),
                       twipsFromPixels(clientY) - control->top()};
  dispatch([this, control, &args] { control->mouseDownHandler()(*this, args); });
}

void Form::mouseReleased(int button, int clientX, int clientY) {
  if (button != kLeftButton) return;
  Control* pressed = pressed_;
  pressed_ = nullptr;
  // A click needs press and release over the same control, judged by where the controls lie now:
  // one moved away by its mouse-down handler gets none.
  if (pressed == nullptr || controlAt(clientX, clientY) != pressed || pressed->clickHandler() == nullptr) return;
  dispatch([this, pressed] { pressed->clickHandler()(*this); });
}

void Form::controlChanged(const Control& control) {
  // There is no peer until the constructor has made the window.
  if (!peer_) return;
  ForeignCall call;
  peer_->controlChanged(control);
}

}  // namespace forms
