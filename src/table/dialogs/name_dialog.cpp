// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/name_dialog.h"
#include "view/shown.h"

#include <string>

#include "table/dialogs/connect_dialog.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/table.h"

namespace quiranda::ui {

// Lets a player change name and photo while a connection is up. FormShow loads the identity in
// use, and OkClick updates the player's own panel, hands the identity to the table, sends it to
// the peer as an N: and an FO: frame, then closes and stores it. Cancelling just closes the
// dialog.
TForm10::TForm10(Table& owner, const TForm8& photos)
    : Form("TForm10", Shown::tr("NOME"), 290, 128),
      name(*this),
      picker(*this, photos, 188, 8),
      Ok(*this, Kind::Button, "Ok", nullptr, 8, 88, 89, 29),
      BitBtn2(*this, Kind::Button, "BitBtn2", nullptr, 104, 88, 89, 29),
      Timer1(*this, "Timer1", 1),
      owner_(owner),
      photos_(photos) {
    Ok.setCaption(Shown::tr("Ok"));
    BitBtn2.setCaption(Shown::tr("Cancelar"));

    bindEntryDialog(owner_, *this);
}

void TForm10::FormShow() {
    const Table& t = owner_;
    // With no name set yet, the field keeps what it held.
    if (!t.players().myName.empty()) name.Edit1.setText(t.players().myName);
    picker.show(t.players().myPhoto);
}

void TForm10::Timer1Timer() {
    Ok.setEnabled(name.acceptable());
}

void TForm10::OkClick() {
    Table& t = owner_;
    // Each side edits only the panel of its own role.
    (t.connection().isServer ? t.view.Image25 : t.view.ADVImage)
        .setPicture(photos_.photo(picker.index()));
    takeIdentity(t, name, picker);
    // Both frames are built from the table's players, so takeIdentity must have run before them.
    t.SendFrame("N:" + t.players().myName);
    t.SendFrame("FO:" + std::to_string(t.players().myPhoto));
    (t.connection().isServer ? t.view.Label3 : t.view.Label2).setCaption(t.players().myName);
    if (!name.acceptable()) return;
    close();
    // The connection dialogs open with the name and photo last taken here too.
    if (IniFile* file = t.settingsFile())
        storeLastPlayer(*file, t.players().myName, t.players().myPhoto);
}

void TForm10::BitBtn2Click() {
    close();
}

}  // namespace quiranda::ui
