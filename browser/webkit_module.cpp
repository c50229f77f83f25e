#include "browser/webkit_module.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "browser/webkit_module_entry.h"
#include "forms/core/runtime_error.h"
#include "forms/posix/executable_folder.h"

namespace browser {
namespace {

bool somethingPreloaded() {
  const char* preload = std::getenv("LD_PRELOAD");
  struct stat preloadList;
  return (preload != nullptr && *preload != '\0') ||
         (stat("/etc/ld.so.preload", &preloadList) == 0 && preloadList.st_size > 0);
}

// WebKit's libraries bind to each other first rather than through everything
// the program has loaded: about a third less time to load them. A preloaded
// allocator would then be bypassed by them and not by the rest, and
// sanitizers refuse it, so not then.
int loadFlags() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return RTLD_NOW | RTLD_LOCAL;
#else
  return RTLD_NOW | RTLD_LOCAL | (somethingPreloaded() ? 0 : RTLD_DEEPBIND);
#endif
}

}  // namespace

std::unique_ptr<forms::gtk::GtkComponent> loadWebBrowser() {
  const std::string path = (forms::posix::executableFolder() / kWebKitModule).string();
  // Stays loaded: the program ends with the view.
  void* module = dlopen(path.c_str(), loadFlags());
  if (module == nullptr) throw forms::RuntimeError(std::string("Cannot load the web browser: ") + dlerror());
  auto* create = reinterpret_cast<CreateWebBrowserEntry*>(dlsym(module, kCreateWebBrowserEntry));
  if (create == nullptr) throw forms::RuntimeError(std::string("Cannot load the web browser: ") + dlerror());
  return std::unique_ptr<forms::gtk::GtkComponent>(create());
}

}  // namespace browser
