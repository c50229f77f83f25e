/*
 * Closes by unloading the form; minimising sets a state that applyResizeRules leaves alone.
 */
#include "window/mevo_form.h"

namespace mevo {

void btnClose_Click(forms::Form& form) { form.unload(); }

void btnMinimize_Click(forms::Form& form) { form.setWindowState(forms::kMinimized); }

}  // namespace mevo
