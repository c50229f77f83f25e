#include "forms/core/run.h"

#include <memory>

#include "forms/core/form.h"
#include "forms/core/runtime_error.h"

namespace forms {

int run(Platform& platform, const FormDesign& design) {
  std::unique_ptr<Form> form;
  try {
    form = std::make_unique<Form>(platform, design);
  } catch (const RuntimeError& error) {
    platform.reportError(error.what());
    return 1;
  }
  form->load();
  form->show();
  if (form->loaded() && !form->failed()) platform.runLoop();
  return form->failed() ? 1 : 0;
}

}  // namespace forms
