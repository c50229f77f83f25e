#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "forms/core/control.h"
#include "forms/core/twips.h"

namespace forms {

// Window states as the handlers see them.
inline constexpr std::int16_t kNormal = 0;
inline constexpr std::int16_t kMinimized = 1;
inline constexpr std::int16_t kMaximized = 2;

// A window as its handlers see it: what a handler may read and set, in
// twips. What the window system did reaches the window by another way.
class Form {
 public:
  virtual Twips height() const = 0;
  virtual void setHeight(Twips height) = 0;
  virtual Twips width() const = 0;
  virtual void setWidth(Twips width) = 0;
  virtual Twips left() const = 0;
  virtual Twips top() const = 0;
  // Moves the window, keeping its size.
  virtual void move(Twips left, Twips top) = 0;
  virtual std::int16_t windowState() const = 0;
  virtual void setWindowState(std::int16_t state) = 0;
  virtual std::uint32_t hWnd() const = 0;
  virtual void unload() = 0;

  virtual Image& image(std::string_view name) = 0;
  virtual Label& label(std::string_view name) = 0;
  virtual HostedControl& hosted(std::string_view name) = 0;

  virtual Twips screenWidth() const = 0;
  virtual Twips screenHeight() const = 0;
  virtual std::u16string appPath() const = 0;

 protected:
  ~Form() = default;
};

}  // namespace forms
