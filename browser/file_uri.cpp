/*
 * Turns the path into bytes, puts the current folder before a relative one, then escapes byte by
 * byte behind the scheme.
 */
#include "browser/file_uri.h"

#include "forms/core/text.h"

namespace browser {
namespace {

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

std::string fileUriFromPath(const std::u16string& path, const std::string& currentFolder) {
  std::string file = forms::fileNameFromText(path);
  if (!file.starts_with('/')) file = currentFolder + "/" + file;

  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  // Unsigned, so that a byte from 0x80 up still indexes within kHex: 0xC3 becomes %C3, a space
  // %20.
  for (unsigned char c : file) {
    if (isUnreserved(c) || c == '/') {
      uri.push_back(static_cast<char>(c));
    } else {
      uri.push_back('%');
      uri.push_back(kHex[c >> 4]);
      uri.push_back(kHex[c & 0xF]);
    }
  }
  return uri;
}

}  // namespace browser
