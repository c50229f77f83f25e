#pragma once

#include <cstdint>

namespace user32 {

// A press of the left button outside the client area, on the caption: what
// the window sends, and what our SendMessageA takes.
inline constexpr std::int32_t WM_NCLBUTTONDOWN = 0xA1;
inline constexpr std::int32_t HTCAPTION = 2;

}  // namespace user32
