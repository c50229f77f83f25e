#include "window/mevo_form.h"

namespace mevo {

void btnClose_Click(forms::Form&) {}

void btnMinimize_Click(forms::Form&) {}

}  // namespace mevo
