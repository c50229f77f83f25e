#include "browser/win32/web_browser.h"
#include "forms/core/run.h"
#include "forms/win32/win32_platform.h"
#include "window/mevo_form.h"

int main() {
  forms::win32::Win32Platform platform;
  platform.addComponentClass("SHDocVwCtl.WebBrowser", browser::win32::createWebBrowser);
  return forms::run(platform, mevo::mevoFormDesign());
}
