/*
 * Holds a window's geometry in pixels between two parties: event handlers, which read and set it
 * in twips, and the window system, which reports through the system methods. A size that a handler
 * sets is stored at once and sent to the peer one request at a time; an answer that differs
 * replaces it and raises Resize again. Handlers run inside dispatch, which turns a RuntimeError
 * into a report and an end of the loop. After unload or a failure, dispatch drops further events.
 */
#include "forms/core/form_window.h"

#include <algorithm>
#include <utility>

#include "forms/core/arithmetic.h"
#include "forms/core/runtime_error.h"
#include "forms/core/sizing_frame.h"

namespace forms {
namespace {

std::unique_ptr<Control> makeControl(FormWindow& form, Platform& platform, const ControlDesign& design) {
  switch (design.kind) {
    case ControlKind::Image: return std::make_unique<Image>(form, design);
    case ControlKind::Label: return std::make_unique<Label>(form, design);
    case ControlKind::Hosted: {
      std::unique_ptr<Component> component = callForeign(&Platform::createComponent, platform, design.componentClass);
      if (!component) throw RuntimeError("Cannot create object " + std::string(design.componentClass));
      return std::make_unique<HostedControl>(form, design, std::move(component));
    }
  }
  throw RuntimeError("Unknown control kind");
}

}  // namespace

// The design gives the client area, so the outer rectangle grows by one frame on each side: a
// client 300 pixels wide makes a window 308 wide that starts 4 pixels further left. The design is
// held by reference and must outlive the window.
FormWindow::FormWindow(Platform& platform, const FormDesign& design)
    : platform_(platform),
      design_(design),
      picture_(design.picture.empty() ? Picture{} : decodeBitmap(design.picture)),
      iconImages_(design.icon.empty() ? std::vector<IconImage>{} : decodeIconImages(design.icon)),
      leftPx_(pixelsFromTwips(design.clientLeft) - kFramePx),
      topPx_(pixelsFromTwips(design.clientTop) - kFramePx),
      widthPx_(pixelsFromTwips(design.clientWidth) + 2 * kFramePx),
      heightPx_(pixelsFromTwips(design.clientHeight) + 2 * kFramePx),
      systemSize_{widthPx_, heightPx_} {
  for (const ControlDesign& control : design.controls) {
    // Design order is kept, and hosted_ points at the same objects; they stay put when controls_
    // grows, because it holds them through unique_ptr.
    controls_.push_back(makeControl(*this, platform, control));
    if (control.kind == ControlKind::Hosted) hosted_.push_back(static_cast<HostedControl*>(controls_.back().get()));
  }
  // Comes last because the platform receives this object as its site and may ask it for controls
  // and sizes. Until then peer_ is null, which controlChanged tests.
  peer_ = toPlatform(&Platform::createWindow, *this);
}

FormWindow::~FormWindow() = default;

template <class Call>
void FormWindow::dispatch(Call&& call) {
  if (unloaded_ || failed_) return;
  // A handler that sets a size raises Resize inside its own event. The nested call has no try of
  // its own, so its error unwinds through both handlers to the outermost dispatch.
  if (dispatchDepth_ > 0) {
    call();
    return;
  }
  ++dispatchDepth_;
  try {
    // The clearing and the check bracket the outermost event, nested ones included; a RuntimeError
    // thrown by the check ends the program just as one thrown by the handler does.
    clearArithmeticFaults();
    call();
    requireSoundArithmetic();
    --dispatchDepth_;
  } catch (const RuntimeError& error) {
    dispatchDepth_ = 0;
    // Set before the platform is called, so that events arriving while the error is shown are
    // dropped.
    failed_ = true;
    toPlatform(&Platform::reportError, error.what());
    toPlatform(&Platform::quitLoop);
  }
}

void FormWindow::requireLoaded() const {
  if (unloaded_) throw RuntimeError("Object was unloaded");
}

void FormWindow::load() {
  if (design_.load) dispatch([this] { design_.load(*this); });
}

void FormWindow::show() {
  if (unloaded_ || failed_) return;
  toPeer(&WindowPeer::show);
  // Set only after the peer's show, so sizes reported during that call raise no Resize; the one
  // raised below then sees the final size.
  shown_ = true;
  raiseResize();
}

void FormWindow::raiseResize() {
  if (shown_ && design_.resize) dispatch([this] { design_.resize(*this); });
}

Twips FormWindow::height() const {
  requireLoaded();
  return twipsFromPixels(heightPx_);
}

Twips FormWindow::width() const {
  requireLoaded();
  return twipsFromPixels(widthPx_);
}

Twips FormWindow::left() const {
  requireLoaded();
  return twipsFromPixels(leftPx_);
}

Twips FormWindow::top() const {
  requireLoaded();
  return twipsFromPixels(topPx_);
}

void FormWindow::setHeight(Twips height) {
  requireLoaded();
  requireValidLength(height);
  // The checks come before any change, so a refused value leaves the size as it was.
  if (height < 0) throw RuntimeError("Invalid property value");
  requestSize({widthPx_, pixelsFromTwips(height)});
}

void FormWindow::setWidth(Twips width) {
  requireLoaded();
  requireValidLength(width);
  if (width < 0) throw RuntimeError("Invalid property value");
  requestSize({pixelsFromTwips(width), heightPx_});
}

void FormWindow::requestSize(PixelSize size) {
  const PixelSize current{widthPx_, heightPx_};
  // Ends the recursion of a handler that enforces a size: at width 150 it sets 200, which raises a
  // nested Resize, where setting 200 again stops here.
  if (size == current) return;
  // A minimized or maximized window keeps the size the system gives it; the
  // set returns as if granted, and raises nothing that could ask again.
  if (state_ != kNormal) return;
  // The window system already answered this request with the size we have:
  // asking again would only raise Resize again, without end.
  if (refusals_ && refusals_->granted == current && std::ranges::find(refusals_->asked, size) != refusals_->asked.end())
    return;
  widthPx_ = size.width;
  heightPx_ = size.height;
  // Asked before Resize is raised, so if the handler sets yet another size while this request is
  // pending, that size queues behind it.
  askSystem(size);
  raiseResize();
}

void FormWindow::askSystem(PixelSize size) {
  if (askedSize_) {
    // Only the latest wish is kept. With 300x200 on its way, a wish for 320x200 is queued; a later
    // wish for 300x200 just empties the queue, since the pending request already covers it.
    queuedSize_.reset();
    if (size != *askedSize_) queuedSize_ = size;
    return;
  }
  // A window system answers only a request that changes something.
  if (size == systemSize_) return;
  // Recorded before the call, as the peer may answer from within it and systemResized must
  // recognise the answer.
  askedSize_ = size;
  toPeer(&WindowPeer::resize, size.width, size.height);
}

void FormWindow::move(Twips left, Twips top) {
  requireLoaded();
  requireValidLength(left);
  requireValidLength(top);
  // The new place counts at once, without waiting for the system; a later systemMoved overwrites
  // it.
  leftPx_ = pixelsFromTwips(left);
  topPx_ = pixelsFromTwips(top);
  toPeer(&WindowPeer::moveTo, leftPx_, topPx_);
}

std::int16_t FormWindow::windowState() const {
  requireLoaded();
  return state_;
}

void FormWindow::setWindowState(std::int16_t state) {
  requireLoaded();
  // Minimizing is the one change of state a handler can ask for.
  if (state != kMinimized) throw RuntimeError("Invalid property value");
  if (state_ == state) return;
  // The state changes when the window system reports it: one that ignores
  // the request leaves the window as it is, and its rules in force.
  toPeer(&WindowPeer::minimize);
}

std::uint32_t FormWindow::hWnd() const {
  requireLoaded();
  return toPeer(&WindowPeer::handle);
}

void FormWindow::unload() {
  requireLoaded();
  // Set first, so that events raised by destroying the window reach no handler. A second unload
  // throws in requireLoaded.
  unloaded_ = true;
  pressed_ = nullptr;
  toPeer(&WindowPeer::destroy);
  toPlatform(&Platform::quitLoop);
}

Control& FormWindow::find(std::string_view name, ControlKind kind) {
  requireLoaded();
  for (const auto& control : controls_) {
    // The kind must match as well as the name; the casts in image, label and hosted rely on it.
    if (control->name() == name && control->kind() == kind) return *control;
  }
  throw RuntimeError("Control not found: " + std::string(name));
}

Image& FormWindow::image(std::string_view name) { return static_cast<Image&>(find(name, ControlKind::Image)); }

Label& FormWindow::label(std::string_view name) { return static_cast<Label&>(find(name, ControlKind::Label)); }

HostedControl& FormWindow::hosted(std::string_view name) {
  return static_cast<HostedControl&>(find(name, ControlKind::Hosted));
}

Twips FormWindow::screenWidth() const { return twipsFromPixels(toPlatform(&Platform::screenWidthPx)); }

Twips FormWindow::screenHeight() const { return twipsFromPixels(toPlatform(&Platform::screenHeightPx)); }

std::u16string FormWindow::appPath() const { return toPlatform(&Platform::appPath); }

PixelSize FormWindow::clientSize() const { return {widthPx_ - 2 * kFramePx, heightPx_ - 2 * kFramePx}; }

void FormWindow::paintClient(Canvas& canvas) const {
  const PixelSize client = clientSize();
  canvas.fill(design_.backColor, client);
  canvas.drawPicture(picture_, {0, 0, client.width, client.height});
  // Bottom to top, so that the topmost lies over the rest.
  for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
    switch ((*control)->kind()) {
      case ControlKind::Image: {
        const auto& image = static_cast<const Image&>(**control);
        canvas.drawPicture(image.picture(), image.pixelRect());
        break;
      }
      case ControlKind::Label: canvas.drawLabel(static_cast<const Label&>(**control)); break;
      // A child window of its own, above everything drawn here.
      case ControlKind::Hosted: break;
    }
  }
}

// The first hosted control in the tab order; windowless controls never take
// the keyboard.
HostedControl* FormWindow::keyboardControl() const {
  HostedControl* first = nullptr;
  for (HostedControl* control : hosted_) {
    // The strict comparison lets the earlier control in design order win a tie. A negative tab
    // index keeps a control out, and the result is null if none is left.
    if (control->tabIndex() >= 0 && (first == nullptr || control->tabIndex() < first->tabIndex())) first = control;
  }
  return first;
}

Control* FormWindow::controlAt(int clientX, int clientY) const {
  // Walks front to back, the reverse of paintClient, so the control found is the one painted last
  // at that point.
  for (const auto& control : controls_) {
    if (control->pixelRect().contains(clientX, clientY)) return control.get();
  }
  return nullptr;
}

void FormWindow::systemMoved(int leftPx, int topPx) {
  leftPx_ = leftPx;
  topPx_ = topPx;
}

void FormWindow::systemResized(int widthPx, int heightPx) {
  const PixelSize size{widthPx, heightPx};
  systemSize_ = size;
  // While a request is pending, the next report is taken as its answer. If 100x50 was asked and
  // 120x50 comes back, 100x50 is noted as refused, the form takes 120x50 and raises Resize, and a
  // handler asking for 100x50 again is stopped in requestSize.
  if (askedSize_) {
    const PixelSize asked = *askedSize_;
    // Cleared before askSystem below, which would otherwise queue the next size instead of sending
    // it.
    askedSize_.reset();
    if (size == asked && queuedSize_) {
      // Granted; the form already holds the size wanted since.
      const PixelSize next = *queuedSize_;
      queuedSize_.reset();
      askSystem(next);
      return;
    }
    if (size != asked) {
      if (!refusals_ || refusals_->granted != size) refusals_ = Refusals{size, {}};
      refusals_->asked.push_back(asked);
      queuedSize_.reset();
    }
  } else if (refusals_ && refusals_->granted != size) {
    // An unasked change to another size forgets the refusals, so those sizes may be requested
    // again.
    refusals_.reset();
  }
  // After a restore, Resize is raised even if the size is unchanged, because systemStateChanged
  // held it back.
  const bool restored = std::exchange(awaitingRestoredSize_, false);
  if (size == PixelSize{widthPx_, heightPx_} && !restored) return;
  widthPx_ = widthPx;
  heightPx_ = heightPx;
  raiseResize();
}

void FormWindow::systemStateChanged(std::int16_t state) {
  if (state == state_) return;
  // Back from maximized, the size we hold is still the maximized one; the
  // rules must not run on it, or their request would undo the restore.
  awaitingRestoredSize_ = state_ == kMaximized && state == kNormal;
  // Replaced only after the test above, which needs the old state.
  state_ = state;
  if (!awaitingRestoredSize_) raiseResize();
}

void FormWindow::systemFrameDragged(PixelRect outer) {
  if (unloaded_ || state_ != kNormal) return;
  leftPx_ = outer.x;
  topPx_ = outer.y;
  // A drag starts afresh: sizes refused earlier may be asked for again by the Resize handler
  // below.
  refusals_.reset();
  if (PixelSize{outer.width, outer.height} != PixelSize{widthPx_, heightPx_}) {
    widthPx_ = outer.width;
    heightPx_ = outer.height;
    raiseResize();
  }
  // The Resize handler may have unloaded the form, and its window is then destroyed.
  if (unloaded_) return;
  toPeer(&WindowPeer::moveTo, leftPx_, topPx_);
  // Sends what the handler left, not what was dragged: if it turned a dragged width of 150 into
  // 200, 150 is never requested, and this repeat of 200 is dropped while the first is pending.
  askSystem({widthPx_, heightPx_});
}

void FormWindow::systemPressed(int button, int shift, int clientX, int clientY) {
  if (unloaded_ || failed_) return;
  Control* control = controlAt(clientX, clientY);
  // Remembered even without a mouse-down handler, since systemReleased needs it for the click.
  // Pressing another button cancels a pending click.
  pressed_ = button == kLeftButton ? control : nullptr;
  if (control == nullptr || control->mouseDownHandler() == nullptr) return;
  // Handlers get the point relative to the control: 1500 twips into the client area, on a control
  // whose left is 1200, gives 300.
  const MouseArgs args{button, shift, twipsFromPixels(clientX) - control->left(),
                       twipsFromPixels(clientY) - control->top()};
  dispatch([this, control, &args] { control->mouseDownHandler()(*this, args); });
}

void FormWindow::systemReleased(int button, int clientX, int clientY) {
  if (button != kLeftButton) return;
  Control* pressed = pressed_;
  // Cleared before the handler runs, so one press yields at most one click; the release must also
  // land on the control that was pressed.
  pressed_ = nullptr;
  if (pressed == nullptr || controlAt(clientX, clientY) != pressed || pressed->clickHandler() == nullptr) return;
  dispatch([this, pressed] { pressed->clickHandler()(*this); });
}

void FormWindow::systemClosed() {
  // The system may report the close of a window that unload has already destroyed; a second unload
  // would throw here, outside any dispatch.
  if (loaded()) unload();
}

void FormWindow::controlChanged(const Control& control) {
  if (peer_) toPeer(&WindowPeer::controlChanged, control);
}

}  // namespace forms
