#pragma once

#include <windows.h>

#include <string>

namespace forms {

// The system's own text for an error code, without its line break.
std::string systemMessage(DWORD code);

}  // namespace forms
