// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The connect dialog "Conexão Com Servidor": the player's name and photo, and the address and
// port of the server to join. It also holds the four player photos (I1 to I4, hidden outside its
// visible area): whoever needs a photo by number makes one without showing it and copies it.
#include <array>

#include "table/dialogs/name_entry.h"
#include "table/dialogs/photo_picker.h"
#include "table/dialogs/public_rooms_panel.h"
#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

class TForm8 : public Form {
  public:
    static constexpr int kPhotos = 4;

    explicit TForm8(Table& owner);

    NameEntry name;
    Control Label2;
    EditView Ipaddr;
    Control Label3;
    EditView Port;
    PhotoPicker picker;
    Control Ok;
    Control BitBtn2;
    Control I1, I2, I3, I4;
    TimerCtl Timer1;
    // In room mode: the public rooms waiting, each joined with a click.
    PublicRoomsPanel publicRooms;

    // Asks for a room's code on the meeting server instead of an address and a port.
    void roomMode();
    bool room = false;

    // Photo n of the store, 1 to 4; no picture for any other number.
    Picture photo(int n) const;

    void FormShow();
    void Timer1Timer();
    void OkClick();
    void BitBtn2Click();

  private:
    bool entriesAcceptable() const;

    Table& owner_;
};

}  // namespace quiranda::ui
