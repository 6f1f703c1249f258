// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The identity part of the three connection dialogs (connect, open server, name): the name
// entry at their top left, and what their "Ok" takes of it and of the photo picker. The picker
// stands apart (photo_picker.h): the connect and open-server dialogs create their own entries
// between the two, and a dialog's controls take the keyboard's focus in the order they were made.
#include "table/dialogs/photo_picker.h"
#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

class NameEntry {
  public:
    explicit NameEntry(Form& form);

    Control Label1;
    // Shown in upper case, as the name travels.
    EditView Edit1;

    // Whether "Ok" may take what is typed (see player_name.h).
    bool acceptable() const;
};

// The typed name and the picked photo become the player's.
void takeIdentity(Table& table, const NameEntry& name, const PhotoPicker& photo);

}  // namespace quiranda::ui
