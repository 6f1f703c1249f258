// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The message editor: the texts shown for the four calls and the victory, and the five quick
// messages of the chat panel. It works on a copy of the table's texts; only "Ok" keeps them.
#include "table/match_state.h"
#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

class TForm11 : public Form {
  public:
    explicit TForm11(Table& table);

    Control Label1, Label2, Label3, Label4, Label5;
    EditView Edit1, Edit2, Edit3, Edit4, Edit5;
    Control Label6, Label7, Label8, Label9, Label10;
    EditView Edit6, Edit7, Edit8, Edit9, Edit10;
    Control ToolbarButton973, ToolbarButton971, ToolbarButton974;

    Slots<Bytes, 10> EditedTexts;

    EditView& field(int k);  // Edit1..Edit10 by text number 1..10
    void FormShow();
    void ToolbarButton973Click();
    void ToolbarButton971Click();
    void ToolbarButton974Click();

  private:
    Table& table_;
};

// Creates an editor, shows it modally, frees it once it has closed; then, while connected, the
// quick-message buttons follow the texts that came out of it.
void showMessageEditor(Table& table);

}  // namespace quiranda::ui
