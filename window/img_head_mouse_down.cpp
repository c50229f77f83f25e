#include <cstdint>

#include "window/mevo_form.h"
#include "window/user32_routines.h"

namespace mevo {

// The window has no caption: a press on the banner is handed to the system
// as a press on one, and the system's move loop moves the window.
void imgHead_MouseDown(forms::Form& form, const forms::MouseArgs&) {
  ReleaseCapture();
  const auto hWnd = static_cast<std::int32_t>(form.hWnd());
  SendMessageA(hWnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

}  // namespace mevo
