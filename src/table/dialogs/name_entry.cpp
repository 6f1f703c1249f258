// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/name_entry.h"
#include "view/shown.h"

#include <cstdint>

#include "table/table.h"
#include "view/dialogs/player_name.h"

namespace quiranda::ui {

// Builds the name field the connection dialogs share, judges the typed text with acceptableName,
// and passes the cleaned name and the picked photo's number to the table when Ok is taken.
NameEntry::NameEntry(Form& form)
    : Label1(form, Kind::Label, "Label1", nullptr, 8, 8, 180, 14),
      Edit1(form, "Edit1", nullptr, 8, 24, 169, 21) {
    Label1.setCaption(Shown::tr("Nome:    (Somente 10 Caracteres)"));
    Edit1.upperCase = true;
}

bool NameEntry::acceptable() const {
    return acceptableName(Edit1.text());
}

void takeIdentity(Table& table, const NameEntry& name, const PhotoPicker& photo) {
    table.setPlayer(playerName(name.Edit1.text()), static_cast<std::uint8_t>(photo.index()));
}

}  // namespace quiranda::ui
