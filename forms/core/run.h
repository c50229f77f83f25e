#pragma once

#include "forms/core/design.h"
#include "forms/core/platform.h"

namespace forms {

// The program's start: builds the window from its design, raises Load,
// shows it and runs the loop until it is unloaded. Returns the exit status.
int run(Platform& platform, const FormDesign& design);

}  // namespace forms
