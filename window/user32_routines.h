#pragma once

#include <cstdint>

#include "forms/core/declared_routine.h"

namespace mevo {

// The system routines the window calls itself, bound on their first call.
extern forms::DeclaredRoutine<std::int32_t()> ReleaseCapture;
extern forms::DeclaredRoutine<std::int32_t(std::int32_t hWnd, std::int32_t wMsg, std::int32_t wParam,
                                           std::int32_t lParam)>
    SendMessageA;

// A press of the left button outside the client area, on the caption.
inline constexpr std::int32_t WM_NCLBUTTONDOWN = 0xA1;
inline constexpr std::int32_t HTCAPTION = 2;

}  // namespace mevo
