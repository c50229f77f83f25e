#pragma once

#include <string>

namespace browser {

// The file URI of a plain path as the window hands it over: a backslash is a
// separator, a file name's own bytes come back as forms::fileNameFromText
// gives them, a relative path is taken from the current folder, and every byte
// that is not unreserved is percent-escaped, so that '#', '%', '?' or spaces
// in a folder name stay part of the name.
std::string fileUriFromPath(const std::u16string& path, const std::string& currentFolder);

}  // namespace browser
