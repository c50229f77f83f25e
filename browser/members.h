#pragma once

#include "forms/core/variant.h"

namespace browser {

// The web browser's own members, by the dispatch ids its callers use.
inline constexpr forms::DispatchId kNavigate2 = 500;

}  // namespace browser
