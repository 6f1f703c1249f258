// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A dialog's handlers run the way the table's own do: an error (a settings file that cannot be
// written) abandons the handler at that point and reaches the application's error box, and the
// dialog stays as the handler left it.
#include <functional>

#include "table/table.h"

namespace quiranda::ui {

template <class Dialog>
std::function<void()> guardedHandler(Table& table, Dialog& dialog, void (Dialog::*handler)()) {
    return [&table, &dialog, handler] { table.guarded([&] { (dialog.*handler)(); }); };
}

// The three connection dialogs (connect, open server, name) work alike: their show, "Ok" and
// "Cancelar" steps run as table handlers, and `Timer1` keeps "Ok" enabled only while the entries
// are acceptable — checked on every tick and also at once when an entry changes, so "Ok" is
// never a tick behind what the player has just typed.
template <class Dialog>
void bindEntryDialog(Table& table, Dialog& d) {
    d.onShow = guardedHandler(table, d, &Dialog::FormShow);
    d.Ok.onClick = guardedHandler(table, d, &Dialog::OkClick);
    d.BitBtn2.onClick = guardedHandler(table, d, &Dialog::BitBtn2Click);
    d.Timer1.onTimer = [&d] { d.Timer1Timer(); };
    d.Timer1.setEnabled(true);
    d.addListener([&d](Control& c, Prop p) {
        if (p == Prop::Text && c.kind() == Kind::Edit) d.Timer1Timer();
    });
    d.Timer1Timer();
}

}  // namespace quiranda::ui
