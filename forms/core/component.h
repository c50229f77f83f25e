#pragma once

#include <span>

#include "forms/core/variant.h"

namespace forms {

// A component hosted in a window, such as the web browser. Its own members
// are reached by dispatch id; its place is the container's business.
class Component {
 public:
  virtual ~Component() = default;
  virtual Variant invoke(DispatchId id, std::span<const Variant> args) = 0;
};

}  // namespace forms
