// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About window: the program's icon, its name in large lettering and the credit lines, closed
// by its OK button.
#include "view/controls.h"

namespace quiranda::ui {

class AboutBox : public Form {
  public:
    AboutBox();

    Control Panel1, ProgramIcon, ProductName, Version, Copyright, Comments, OKButton;
};

}  // namespace quiranda::ui
