/*
 * Takes one form from construction to exit status; errors while building are reported here, later
 * handler errors inside FormWindow.
 */
#include "forms/core/run.h"

#include <memory>

#include "forms/core/form_window.h"
#include "forms/core/runtime_error.h"

namespace forms {

int run(Platform& platform, const FormDesign& design) {
  std::unique_ptr<FormWindow> form;
  try {
    form = std::make_unique<FormWindow>(platform, design);
  } catch (const RuntimeError& error) {
    callForeign(&Platform::reportError, platform, error.what());
    return 1;
  }
  form->load();
  form->show();
  // A Load or Resize handler may already have unloaded the form.
  if (form->loaded() && !form->failed()) callForeign(&Platform::runLoop, platform);
  return form->failed() ? 1 : 0;
}

}  // namespace forms
