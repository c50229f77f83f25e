#pragma once

#include <cstdint>

#include "forms/core/declared_routine.h"
#include "user32/messages.h"

namespace mevo {

// The system routines the window calls itself, bound on their first call.
extern forms::DeclaredRoutine<std::int32_t()> ReleaseCapture;
extern forms::DeclaredRoutine<std::int32_t(std::int32_t hWnd, std::int32_t wMsg, std::int32_t wParam,
                                           std::int32_t lParam)>
    SendMessageA;

using user32::HTCAPTION;
using user32::WM_NCLBUTTONDOWN;

}  // namespace mevo
