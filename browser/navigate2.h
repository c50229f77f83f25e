#pragma once

#include <span>
#include <string>

#include "browser/members.h"
#include "forms/core/variant.h"

namespace browser {

// The path that a call of the view's one method asks it to open; the call
// that is not Navigate2 with one text raises the run-time error.
const std::u16string& navigate2Path(forms::DispatchId id, std::span<const forms::Variant> args);

}  // namespace browser
