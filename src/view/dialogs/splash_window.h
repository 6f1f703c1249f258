// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window shown while the program starts: the artwork, the version in gold lettering,
// the credit line and the progress bar Bar1, which the start-up advances step by step.
#include "view/controls.h"

namespace quiranda::ui {

class SplashWindow : public Form {
  public:
    SplashWindow();

    Control Image1, Label1, Label2;
    RangeView Bar1;
    Control ico;

    // The bar never passes its maximum, although the steps of the start-up add up to 110.
    void advance(int by);
};

}  // namespace quiranda::ui
