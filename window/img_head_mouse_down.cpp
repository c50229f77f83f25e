#include "window/mevo_form.h"

namespace mevo {

void imgHead_MouseDown(forms::Form&, const forms::MouseArgs&) {}

}  // namespace mevo
