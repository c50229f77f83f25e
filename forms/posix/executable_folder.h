#pragma once

#include <filesystem>

namespace forms::posix {

// The executable's folder, from the kernel's link to it; empty if unknown.
std::filesystem::path executableFolder();

}  // namespace forms::posix
