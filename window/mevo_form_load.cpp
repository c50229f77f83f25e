/*
 * Sizes and centres the window, lines up banner and browser, then navigates to the start page.
 */
#include "browser/members.h"
#include "window/mevo_form.h"

namespace mevo {

void MevoForm_Load(forms::Form& form) {
  // Comes before the reads below: setting the size runs the resize rules, which may change the
  // width that the centring uses.
  form.setHeight(10380);

  const forms::Twips screenWidth = form.screenWidth();
  const forms::Twips width = form.width();
  const forms::Twips screenHeight = form.screenHeight();
  const forms::Twips height = form.height();
  form.move((screenWidth - width) / 2.0f, (screenHeight - height) / 2.0f);

  forms::Image& imgHead = form.image("imgHead");
  imgHead.setLeft(93);
  imgHead.setTop(93);

  forms::HostedControl& webBrowser = form.hosted("WebBrowser");
  webBrowser.putProperty(forms::kContainerWidth, 13700.0f);
  webBrowser.putProperty(forms::kContainerLeft, 93.0f);
  // The banner now ends at 93 + 2550 = 2643, so the browser starts 15 twips below it.
  webBrowser.putProperty(forms::kContainerTop, 2658.0f);

  const forms::Variant path{startPagePath(form.appPath())};
  webBrowser.invoke(browser::kNavigate2, {&path, 1});
}

}  // namespace mevo
