#pragma once

#include "forms/core/control.h"
#include "forms/core/form.h"

namespace mevo {

// What MevoForm's Resize does, over anything that reads and sets like a
// form, so that the rules can be shown on values no window can hold. Each
// step reads the window afresh: a set of its size runs these rules again,
// nested, before the set returns.
template <class Window>
void applyResizeRules(Window& form) {
  constexpr forms::Twips kNoticeOffset = 480;
  constexpr forms::Twips kBrowserOffset = 3258;
  constexpr forms::Twips kBrowserThreshold = 3600;
  constexpr forms::Twips kMinimumHeight = 3600;
  constexpr forms::Twips kFixedWidth = 14025;

  if (form.windowState() == forms::kMinimized) return;

  form.label("Label2").setTop(form.height() - kNoticeOffset);

  if (form.height() > kBrowserThreshold) {
    form.hosted("WebBrowser").putProperty(forms::kContainerHeight, form.height() - kBrowserOffset);
  }

  if (form.height() < kMinimumHeight) form.setHeight(kMinimumHeight);

  if (form.width() != kFixedWidth) form.setWidth(kFixedWidth);
}

}  // namespace mevo
