#include "window/mevo_form.h"

namespace mevo {

std::u16string startPagePath(const std::u16string& appFolder) {
  // An empty folder is caught first, since size() - 1 would wrap around and substr would throw.
  const std::u16string last = appFolder.empty() ? u"" : appFolder.substr(appFolder.size() - 1);
  if (last == u"\\") return appFolder + u"MEVODATA\\index.html";
  return appFolder + u"\\MEVODATA\\index.html";
}

}  // namespace mevo
