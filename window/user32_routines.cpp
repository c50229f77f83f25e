/*
 * Defines both routines once, so their users share the same objects and bound state.
 */
#include "window/user32_routines.h"

namespace mevo {

forms::DeclaredRoutine<std::int32_t()> ReleaseCapture{"user32", "ReleaseCapture"};
forms::DeclaredRoutine<std::int32_t(std::int32_t, std::int32_t, std::int32_t, std::int32_t)> SendMessageA{
    "user32", "SendMessageA"};

}  // namespace mevo
