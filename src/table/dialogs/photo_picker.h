// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The photo preview of the three connection dialogs: the picture Image1 and the spin button
// SpinButton1 beside it, which steps through the four photos of the store and stops at both ends.
// The spin button's two halves are two controls, SpinButton1Up and SpinButton1Down, so a click
// on either reaches its own step.
#include "view/controls.h"

namespace quiranda::ui {

class TForm8;

class PhotoPicker {
  public:
    PhotoPicker(Form& form, const TForm8& store, int left, int top);

    Control Image1;
    Control SpinButton1Up;
    Control SpinButton1Down;

    int index() const { return index_; }
    // Shows photo n (the dialog's starting photo).
    void show(int n);
    void SpinButton1UpClick();
    void SpinButton1DownClick();

  private:
    const TForm8& store_;
    int index_ = 1;
};

}  // namespace quiranda::ui
