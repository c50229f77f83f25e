/*
 * Hands the form's Resize to applyResizeRules, which may set the size and so re-enter here.
 */
#include "window/mevo_form.h"
#include "window/resize_rules.h"

namespace mevo {

void MevoForm_Resize(forms::Form& form) { applyResizeRules(form); }

}  // namespace mevo
