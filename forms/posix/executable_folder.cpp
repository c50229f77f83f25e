/*
 * Resolves the /proc/self/exe link through an error_code instead of exceptions, so a failed read
 * yields an empty path.
 */
#include "forms/posix/executable_folder.h"

namespace forms::posix {

std::filesystem::path executableFolder() {
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
}

}  // namespace forms::posix
