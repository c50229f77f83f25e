#pragma once

#include <string>
#include <string_view>

namespace forms {

// The run time's texts are wide (UTF-16), like the platform it stands in for.
std::u16string utf16FromUtf8(std::string_view utf8);
std::string utf8FromUtf16(std::u16string_view utf16);

// A POSIX file name or path as the run time's text, losslessly: a byte that
// is no part of a UTF-8 character, and a backslash, which the run time's
// paths join with, are carried as the lone surrogate U+DC00 + byte.
std::u16string textFromFileName(std::string_view name);
// The file name such a text stands for; the path's own backslashes become '/'.
std::string fileNameFromText(std::u16string_view text);

// Captions are stored in the design in Windows-1252.
std::u16string utf16FromWindows1252(std::string_view bytes);

}  // namespace forms
