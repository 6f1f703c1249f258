// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/photo_picker.h"

#include "table/dialogs/connect_dialog.h"

namespace quiranda::ui {

// The handlers capture `this`, so the picker has to stay at one address while its buttons live.
// The store is held by reference and must outlast it.
PhotoPicker::PhotoPicker(Form& form, const TForm8& store, int left, int top)
    : Image1(form, Kind::Image, "Image1", nullptr, left, top, 80, 80),
      SpinButton1Up(form, Kind::Button, "SpinButton1Up", nullptr, left + 82, top, 16, 40),
      SpinButton1Down(form, Kind::Button, "SpinButton1Down", nullptr, left + 82, top + 40, 16, 40),
      store_(store) {
    SpinButton1Up.setCaption("+");
    SpinButton1Down.setCaption("-");
    SpinButton1Up.onClick = [this] { SpinButton1UpClick(); };
    SpinButton1Down.onClick = [this] { SpinButton1DownClick(); };
}

// Takes n unchecked: the caller keeps it within 1 to kPhotos, the range the two steps hold to.
void PhotoPicker::show(int n) {
    index_ = n;
    Image1.setPicture(store_.photo(index_));
}

void PhotoPicker::SpinButton1UpClick() {
    // At the last photo the index stays put and the same picture is set again.
    if (index_ < TForm8::kPhotos) ++index_;
    Image1.setPicture(store_.photo(index_));
}

void PhotoPicker::SpinButton1DownClick() {
    if (index_ > 1) --index_;
    Image1.setPicture(store_.photo(index_));
}

}  // namespace quiranda::ui
