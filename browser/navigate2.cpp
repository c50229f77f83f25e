/*
 * Checks the id, the argument count and the type in that order, so args[0] is read only when it
 * exists.
 */
#include "browser/navigate2.h"

#include "forms/core/runtime_error.h"

namespace browser {

const std::u16string& navigate2Path(forms::DispatchId id, std::span<const forms::Variant> args) {
  if (id != kNavigate2) throw forms::RuntimeError("Object doesn't support this property or method");
  if (args.size() != 1) throw forms::RuntimeError("Wrong number of arguments");
  const auto* path = std::get_if<std::u16string>(&args[0]);
  if (path == nullptr) throw forms::RuntimeError("Type mismatch");
  // Refers into args, so it is valid only while they live.
  return *path;
}

}  // namespace browser
