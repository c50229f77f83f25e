/*
 * Turns a failed lookup into a RuntimeError that names the routine, its library and the cause.
 */
#include "forms/core/declared_routine.h"

#include "forms/core/runtime_error.h"

namespace forms {

void failBinding(std::string_view library, std::string_view routine, const std::string& failure) {
  throw RuntimeError("Cannot call " + std::string(routine) + " of " + std::string(library) + ": " + failure);
}

}  // namespace forms
