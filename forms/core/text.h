#pragma once

#include <string>
#include <string_view>

namespace forms {

// The run time's texts are wide (UTF-16), like the platform it stands in for.
std::u16string utf16FromUtf8(std::string_view utf8);
std::string utf8FromUtf16(std::u16string_view utf16);

// Captions are stored in the design in Windows-1252.
std::u16string utf16FromWindows1252(std::string_view bytes);

}  // namespace forms
