#include "table/dialogs/name_dialog.h"

#include <string>

#include "table/dialogs/connect_dialog.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/dialogs/stored_settings.h"
#include "table/table.h"
#include "ui/model/dialogs/player_name.h"

namespace quiranda::ui {

TForm10::TForm10(Table& owner, const TForm8& photos)
    : Form("TForm10", "NOME", 290, 128),
      Label1(*this, Kind::Label, "Label1", nullptr, 8, 8, 180, 14),
      Edit1(*this, "Edit1", nullptr, 8, 24, 169, 21),
      picker(*this, photos, 188, 8),
      Ok(*this, Kind::Button, "Ok", nullptr, 8, 88, 89, 29),
      BitBtn2(*this, Kind::Button, "BitBtn2", nullptr, 104, 88, 89, 29),
      Timer1(*this, "Timer1", 1),
      owner_(owner),
      photos_(photos) {
    Label1.setCaption("Nome:    (Somente 10 Caracteres)");
    Edit1.upperCase = true;
    Ok.setCaption("Ok");
    BitBtn2.setCaption("Cancelar");

    bindEntryDialog(owner_, *this);
}

void TForm10::FormShow() {
    const Table& t = owner_;
    if (!t.players().myName.empty()) Edit1.setText(t.players().myName);
    picker.show(t.players().myPhoto);
}

void TForm10::Timer1Timer() {
    Ok.setEnabled(acceptableName(Edit1.text()));
}

void TForm10::OkClick() {
    Table& t = owner_;
    // Each side edits only the panel of its own role.
    (t.connection().isServer ? t.view.Image25 : t.view.ADVImage)
        .setPicture(photos_.photo(picker.index()));
    t.setPlayer(playerName(Edit1.text()), static_cast<std::uint8_t>(picker.index()));
    t.SendFrame("N:" + t.players().myName);
    t.SendFrame("FO:" + std::to_string(t.players().myPhoto));
    (t.connection().isServer ? t.view.Label3 : t.view.Label2).setCaption(t.players().myName);
    if (!acceptableName(Edit1.text())) return;
    close();
    // The connection dialogs open with the name and photo last taken here too.
    if (IniFile* file = t.settingsFile())
        storeLastPlayer(*file, t.players().myName, t.players().myPhoto);
}

void TForm10::BitBtn2Click() {
    close();
}

}  // namespace quiranda::ui
