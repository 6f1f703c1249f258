// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options dialog: the card back design, the pause after each judged trick, and the doors to
// the background chooser and the message editor. It is created once at start and lives as long
// as the table, so its scroll bar keeps the design last chosen even when it was closed without
// "Ok"; the pause field starts from the table's pause at every opening.
#include "settings/settings.h"
#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

class TForm2 : public Form {
  public:
    // `stored`: the settings as the file holds them, which the dialog starts from.
    TForm2(Table& table, const Settings& stored);

    RangeView Scroll;
    Control Label1;
    CardView Card, Card1;
    Control ToolbarButton971, ToolbarButton972;
    Control Label2;
    RangeView SpinEdit2;
    Control Label3;
    Control WFundo;
    // The meeting server for rooms on the internet, "host:port".
    Control Label4;
    EditView Encontro;

    void FormCreate(const Settings& stored);
    void FormShow();
    void FormPaint();
    void ScrollChange();
    void WFundoClick();
    void ToolbarButton972Click();
    void ToolbarButton971Click();

  private:
    Table& table_;
};

}  // namespace quiranda::ui
