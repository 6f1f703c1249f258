// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identity dialog "NOME": a player changes name and photo during a connection, and the peer
// is told at once.
#include "table/dialogs/name_entry.h"
#include "table/dialogs/photo_picker.h"
#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

class TForm8;

class TForm10 : public Form {
  public:
    TForm10(Table& owner, const TForm8& photos);

    NameEntry name;
    PhotoPicker picker;
    Control Ok;
    Control BitBtn2;
    TimerCtl Timer1;

    void FormShow();
    void Timer1Timer();
    void OkClick();
    void BitBtn2Click();

  private:
    Table& owner_;
    const TForm8& photos_;
};

}  // namespace quiranda::ui
