#include "browser/webkit_module.h"

#include "browser/webkit_module_entry.h"
#include "forms/core/declared_routine.h"
#include "forms/core/runtime_error.h"

namespace browser {

std::unique_ptr<forms::gtk::GtkComponent> loadWebBrowser() {
  const forms::RoutineLookup entry = forms::findSystemRoutine(kWebKitModule, kCreateWebBrowserEntry);
  if (entry.address == nullptr) throw forms::RuntimeError("Cannot load the web browser: " + entry.failure);
  return std::unique_ptr<forms::gtk::GtkComponent>(reinterpret_cast<CreateWebBrowserEntry*>(entry.address)());
}

}  // namespace browser
