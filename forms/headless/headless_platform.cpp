/*
 * Stands in for a window system without showing anything: windows, components and the platform
 * write their calls as text into one log. What the system would answer comes from the platform's
 * settable fields and its grant. Resizes are answered through a queue that processEvents empties,
 * while minimizing is answered on the spot.
 */
#include "forms/headless/headless_platform.h"

#include <cfenv>
#include <sstream>

#include "forms/core/runtime_error.h"
#include "forms/core/text.h"

namespace forms::headless {
namespace {

// Numbers print with the stream's default six digits, so 1234567 is logged as 1.23457e+06.
std::string describe(const Variant& value) {
  if (const float* number = std::get_if<float>(&value)) {
    std::ostringstream out;
    out << *number;
    return out.str();
  }
  return utf8FromUtf16(std::get<std::u16string>(value));
}

}  // namespace

class HeadlessWindow : public WindowPeer {
 public:
  explicit HeadlessWindow(HeadlessPlatform& platform) : platform_(platform) {}

  void show() override { platform_.record("show"); }

  void resize(int widthPx, int heightPx) override {
    platform_.record("resize " + std::to_string(widthPx) + "x" + std::to_string(heightPx));
    const PixelSize granted = platform_.grant({widthPx, heightPx});
    // Queued, not delivered, so the caller finishes before the site hears the granted size. The
    // event points to this window, which must live until the queue has run.
    platform_.events_.push_back([this, granted] { platform_.site().systemResized(granted.width, granted.height); });
  }

  void moveTo(int leftPx, int topPx) override {
    platform_.record("move " + std::to_string(leftPx) + "," + std::to_string(topPx));
  }

  void minimize() override {
    platform_.record("minimize");
    // Reported inside the call, unlike a resize, so the site must cope with being entered again
    // here.
    if (platform_.grantsMinimize) platform_.site().systemStateChanged(kMinimized);
  }
  void destroy() override { platform_.record("destroy"); }

  void controlChanged(const Control& control) override {
    std::ostringstream out;
    out << "place " << control.name() << " " << control.left() << "," << control.top() << " " << control.width() << "x"
        << control.height();
    platform_.record(out.str());
  }

  std::uint32_t handle() const override {
    platform_.record("handle");
    return HeadlessPlatform::kWindowHandle;
  }

 private:
  HeadlessPlatform& platform_;
};

class HeadlessComponent : public Component {
 public:
  HeadlessComponent(HeadlessPlatform& platform, std::string className)
      : platform_(platform), className_(std::move(className)) {}

  Variant invoke(DispatchId id, std::span<const Variant> args) override {
    std::string entry = "invoke " + className_ + " " + std::to_string(id);
    for (const Variant& arg : args) entry += " " + describe(arg);
    platform_.record(entry);
    return Variant{0.0f};
  }

 private:
  HeadlessPlatform& platform_;
  std::string className_;
};

// The shared path of logged calls, where a failure can be staged: failingCall is matched as a
// prefix, so "resize" fails each resize and "resize 10x" only some. Empty, it matches nothing.
void HeadlessPlatform::record(std::string entry) {
  if (raisesFloatFlags) std::feraiseexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID);
  const bool fails = !failingCall.empty() && entry.starts_with(failingCall);
  // Logged before the throw, so the failing call is in the log too.
  log.push_back(std::move(entry));
  if (fails) throw RuntimeError("Failed: " + log.back());
}

void HeadlessPlatform::processEvents() {
  while (!events_.empty()) {
    // Taken off the queue before it runs, since an event may queue others; the loop goes on until
    // those are done as well.
    auto event = std::move(events_.front());
    events_.pop_front();
    event();
  }
}

std::unique_ptr<WindowPeer> HeadlessPlatform::createWindow(WindowSite& site) {
  // One site is kept, so queued events and state reports go to the window created last.
  site_ = &site;
  return std::make_unique<HeadlessWindow>(*this);
}

std::unique_ptr<Component> HeadlessPlatform::createComponent(std::string_view className) {
  return std::make_unique<HeadlessComponent>(*this, std::string(className));
}

int HeadlessPlatform::screenWidthPx() {
  record("screenWidth");
  return screenWidth;
}

int HeadlessPlatform::screenHeightPx() {
  record("screenHeight");
  return screenHeight;
}

std::u16string HeadlessPlatform::appPath() {
  record("appPath");
  return appFolder;
}

void HeadlessPlatform::quitLoop() { loopQuit = true; }

void HeadlessPlatform::reportError(const std::string& message) { errors.push_back(message); }

}  // namespace forms::headless
