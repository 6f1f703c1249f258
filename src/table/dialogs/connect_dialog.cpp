// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/connect_dialog.h"
#include "view/shown.h"

#include "net/relay_link.h"
#include "relay/protocol/room_protocol.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/dialogs/stored_settings.h"
#include "table/table.h"

namespace quiranda::ui {

// Builds the dialog through which a player joins a server or a room, and keeps the four player
// photos that other dialogs copy by number. FormShow fills the entries from the last confirmed
// connection, Timer1Timer enables Ok while they pass, and OkClick points the connection at its
// target, starts it, takes the identity and stores it after closing. A caller that wants a room
// calls roomMode before showing the dialog, since FormShow reads that flag.
TForm8::TForm8(Table& owner)
    : Form("TForm8", Shown::tr("Conexão Com Servidor"_w), 290, 196),
      name(*this),
      Label2(*this, Kind::Label, "Label2", nullptr, 8, 52, 180, 14),
      Ipaddr(*this, "Ipaddr", nullptr, 8, 68, 169, 21),
      Label3(*this, Kind::Label, "Label3", nullptr, 8, 96, 60, 14),
      Port(*this, "Port", nullptr, 8, 112, 73, 21),
      picker(*this, *this, 188, 8),
      Ok(*this, Kind::Button, "Ok", nullptr, 8, 152, 89, 29),
      BitBtn2(*this, Kind::Button, "BitBtn2", nullptr, 104, 152, 89, 29),
      I1(*this, Kind::Image, "I1", nullptr, 310, 8, 80, 80),
      I2(*this, Kind::Image, "I2", nullptr, 310, 96, 80, 80),
      I3(*this, Kind::Image, "I3", nullptr, 400, 8, 80, 80),
      I4(*this, Kind::Image, "I4", nullptr, 400, 96, 80, 80),
      Timer1(*this, "Timer1", 1),
      publicRooms(*this, 100),
      owner_(owner) {
    Label2.setCaption(Shown::tr("Endereço IP ou Host a Conectar"_w));
    Ipaddr.setText("127.0.0.1");
    Label3.setCaption(Shown::tr("Porta"));
    Port.setText("5000");
    Port.hint = {
        Shown::tr("Port number of 'listening' partner to connect to or port to 'listen' on")};
    Ok.setCaption(Shown::tr("Conectar"));
    Ok.defaultButton = true;
    BitBtn2.setCaption(Shown::tr("Cancelar"));
    Control* store[] = {&I1, &I2, &I3, &I4};
    for (int n = 1; n <= kPhotos; ++n) {
        store[n - 1]->setPicture({Picture::Kind::Photo, n});
        store[n - 1]->setVisible(false);
    }

    // Bound last because binding runs Timer1Timer at once, which reads the entries filled above.
    bindEntryDialog(owner_, *this);
}

// Photo n sits at index n - 1, so 4 reads I4, while 0 or 5 gives an empty Picture instead of
// reading past the array.
Picture TForm8::photo(int n) const {
    const Control* store[] = {&I1, &I2, &I3, &I4};
    if (n < 1 || n > kPhotos) return {};
    return store[n - 1]->picture();
}

void TForm8::roomMode() {
    room = true;
    setCaption(Shown::tr("Entrar numa sala"));
    Label2.setCaption(Shown::tr("Código da sala (6 letras)"_w));
    Ipaddr.setText("");
    Ipaddr.upperCase = true;
    Label3.setVisible(false);
    Port.setVisible(false);
    Ok.setCaption(Shown::tr("Entrar"));
    // The public rooms stand where the port was, and the buttons go below them.
    const int buttons = publicRooms.bottom() + 8;
    Ok.setTop(buttons);
    BitBtn2.setTop(buttons);
    setClientSize(clientWidth(), buttons + 29 + 12);
    // A click on a public room fills in its code and goes straight through OkClick, whose own
    // check still refuses it while the name is not acceptable.
    publicRooms.start(owner_, [this](const std::string& code) {
        Ipaddr.setText(code);
        OkClick();
    });
    Timer1Timer();
}

bool TForm8::entriesAcceptable() const {
    // OkClick dereferences the normalised code without testing it again, so this check has to hold
    // in room mode.
    if (room) return name.acceptable() && relay::normaliseCode(Ipaddr.text());
    return name.acceptable() && !Ipaddr.text().empty() && !Port.text().empty();
}

void TForm8::FormShow() {
    // The dialog opens as it was last confirmed, so joining the same friend again is one Enter.
    const LastConnection last = lastConnection(owner_);
    // A name already in the field wins over the stored one. A stored photo of 0 counts as none and
    // gives way to connectPhoto.
    if (name.Edit1.text().empty()) name.Edit1.setText(last.name);
    picker.show(last.photo ? last.photo : owner_.players().connectPhoto);
    if (room) return;
    if (!last.address.empty()) Ipaddr.setText(last.address);
    if (!last.port.empty()) Port.setText(last.port);
}

void TForm8::Timer1Timer() {
    Ok.setEnabled(entriesAcceptable());
}

void TForm8::OkClick() {
    if (!entriesAcceptable()) return;
    Table& t = owner_;
    t.introducePlayerOnConnect();
    t.view.Listen.setEnabled(false);

    // The attempt only starts here; its outcome is an event handled after the dialog has closed.
    if (room && t.services().relay) {
        t.services().relay->joinRoomNext(*relay::normaliseCode(Ipaddr.text()));
    } else {
        t.Sockets1.IPAddr = Ipaddr.text();
        t.Sockets1.Port = Port.text();
    }
    // Both branches meet here, so the room, or the address and port, must be set before this call.
    t.Sockets1.connect();

    t.view.Connect.setEnabled(false);
    t.view.Novob.setEnabled(true);
    t.view.Servidor.setEnabled(false);
    t.view.Cliente.setEnabled(false);
    t.view.Desconectar.setEnabled(true);

    takeIdentity(t, name, picker);
    // Picture and caption are read back from the table's players, so takeIdentity has to come
    // first.
    t.view.ADVImage.setPicture(photo(t.players().myPhoto));
    t.view.Label2.setCaption(t.players().myName);
    t.view.Luzes.setEnabled(true);
    close();

    // Last, as a file that cannot be written shows its box and must not stop the connection.
    if (IniFile* file = t.settingsFile()) {
        storeLastPlayer(*file, t.players().myName, t.players().myPhoto);
        // A room's code is good for one meeting only.
        if (!room) storeLastServer(*file, Ipaddr.text(), Port.text());
    }
}

// Cancelling makes both Connect and Listen available again, so the player can still choose either
// role.
void TForm8::BitBtn2Click() {
    Table& t = owner_;
    t.view.Luzes.setEnabled(true);
    t.view.Novob.setEnabled(false);
    t.view.Connect.setEnabled(true);
    t.view.Listen.setEnabled(true);
    t.view.CloseB.setEnabled(false);
    close();
}

}  // namespace quiranda::ui
