#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace forms {

// The two kinds of argument that reach a hosted control: VT_R4 and VT_BSTR.
using Variant = std::variant<float, std::u16string>;

// A hosted control's members are called by dispatch id.
using DispatchId = std::int32_t;

}  // namespace forms
