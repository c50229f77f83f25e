#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// The one error of the run time. Handlers never catch it: the dispatcher
// that raised the outermost event reports it and the program ends.
class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace forms
