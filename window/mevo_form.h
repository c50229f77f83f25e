#pragma once

#include <string>

#include "forms/core/design.h"
#include "forms/core/form.h"

namespace mevo {

// The stored design of the program's only window.
const forms::FormDesign& mevoFormDesign();

// Its five handlers.
void MevoForm_Load(forms::Form& form);
void MevoForm_Resize(forms::Form& form);
void imgHead_MouseDown(forms::Form& form, const forms::MouseArgs& args);
void btnClose_Click(forms::Form& form);
void btnMinimize_Click(forms::Form& form);

// The collection's start page under the application's folder.
std::u16string startPagePath(const std::u16string& appFolder);

}  // namespace mevo
