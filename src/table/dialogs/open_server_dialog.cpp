// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/open_server_dialog.h"
#include "view/shown.h"

#include <string>

#include "net/relay_link.h"
#include "table/dialogs/connect_dialog.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/dialogs/stored_settings.h"
#include "table/table.h"
#include "view/dialogs/player_name.h"
#include "view/shown.h"

namespace quiranda::ui {

// Opens the hosting side of a match, either on a local port or as a room on the meeting server.
// roomMode or quickMode has to be called before showing, because they rearrange the controls and
// set the flags that FormShow and OkClick branch on. FormShow loads identity, port and rule set,
// and RegrasBClick steps through the rules. OkClick starts listening, puts the table in the server
// state, hands over identity and rules, then closes and stores them.
TForm9::TForm9(Table& owner, const TForm8& photos)
    : Form("TForm9", Shown::tr("Abrindo Servidor"), 290, 188),
      name(*this),
      Label2(*this, Kind::Label, "Label2", nullptr, 8, 52, 60, 14),
      Edit2(*this, "Edit2", nullptr, 8, 68, 73, 21),
      picker(*this, photos, 188, 8),
      Label3(*this, Kind::Label, "Label3", nullptr, 8, 98, 274, 14),
      Ok(*this, Kind::Button, "Ok", nullptr, 8, 120, 89, 29),
      BitBtn2(*this, Kind::Button, "BitBtn2", nullptr, 104, 120, 89, 29),
      RegrasB(*this, Kind::Button, "RegrasB", nullptr, 8, 156, 274, 25),
      Timer1(*this, "Timer1", 1),
      PlayersCaption(*this, Kind::Label, "PlayersCaption", nullptr, 92, 52, 88, 14),
      TwoPlayers(*this, Kind::ToolButton, "TwoPlayers", nullptr, 92, 68, 42, 21),
      FourPlayers(*this, Kind::ToolButton, "FourPlayers", nullptr, 138, 68, 42, 21),
      Publica(*this, Kind::Button, "Publica", nullptr, 8, 120, 274, 24),
      owner_(owner),
      photos_(photos) {
    Publica.setVisible(false);
    Publica.onClick = guardedHandler(owner_, *this, &TForm9::PublicaClick);
    Label2.setCaption(Shown::tr("Porta:"));
    Edit2.setText("5000");
    Ok.setCaption(Shown::tr("Conectar"));
    Ok.defaultButton = true;
    BitBtn2.setCaption(Shown::tr("Cancelar"));
    RegrasB.onClick = [this] { RegrasBClick(); };

    PlayersCaption.setCaption(Shown::tr("Jogadores:"));
    TwoPlayers.setCaption("2");
    FourPlayers.setCaption("4");
    for (Control* b : {&TwoPlayers, &FourPlayers}) b->allowToggle = true;
    TwoPlayers.onClick = [this] { choosePlayers(2); };
    FourPlayers.onClick = [this] { choosePlayers(4); };
    choosePlayers(2);
    offerFour(false);

    bindEntryDialog(owner_, *this);
}

void TForm9::offerFour(bool offered) {
    for (Control* c : {&PlayersCaption, &TwoPlayers, &FourPlayers}) c->setVisible(offered);
    // Withdrawing the offer also undoes a choice of four, which the player could no longer see or
    // change.
    if (!offered) choosePlayers(2);
}

void TForm9::choosePlayers(int n) {
    players = n;
    // Both buttons are set from n, so choosing one releases the other, whatever toggling the click
    // itself did.
    TwoPlayers.setDown(n == 2);
    FourPlayers.setDown(n == 4);
}

void TForm9::showRules() {
    RegrasB.setCaption(ui::fill(Shown::tr("Regras: %1"), {ruleSetNameOf(chosenRules)}));
}

void TForm9::RegrasBClick() {
    // The modulo wraps from the last rule set to the first: with three sets, 2 would be followed
    // by 0. This needs ids numbered from 0 without gaps. The table learns of the choice in
    // OkClick.
    chosenRules =
        static_cast<rules::RuleSetId>((static_cast<int>(chosenRules) + 1) % rules::kRuleSetCount);
    showRules();
}

void TForm9::roomMode() {
    room = true;
    setCaption(Shown::tr("Abrir sala na internet"));
    Label2.setVisible(false);
    Edit2.setVisible(false);
    Ok.setCaption(Shown::tr("Abrir sala"));
    Publica.setVisible(owner_.services().relay != nullptr);
    // PublicaClick flips the flag and writes the caption, so starting from true leaves the room
    // private with a matching caption.
    publicRoom = true;
    PublicaClick();
    // Publica runs from 120 to 144, so Ok and BitBtn2 move from 120 to 152 and end at 181, clear
    // of it and of the rules button at 188.
    Ok.setTop(152);
    BitBtn2.setTop(152);
    // The rule set's button goes below the buttons.
    RegrasB.setTop(188);
    setClientSize(clientWidth(), 220);
}

void TForm9::quickMode() {
    // roomMode comes first, since it sets the captions and the visibility of Publica that are
    // replaced here.
    roomMode();
    quick = true;
    setCaption(Shown::tr("Jogo rápido"_w));
    Publica.setVisible(false);
    Ok.setCaption(Shown::tr("Procurar"));
}

void TForm9::PublicaClick() {
    publicRoom = !publicRoom;
    Publica.setCaption(publicRoom ? Shown::tr("Sala pública, na lista do servidor: sim"_w)
                                  : Shown::tr("Sala pública, na lista do servidor: não"_w));
}

void TForm9::FormShow() {
    Table& t = owner_;
    const LastConnection last = lastConnection(t);
    // The name in use wins over the stored one, but for the photo it is the other way round: a
    // stored number other than 0 comes first.
    name.Edit1.setText(t.players().myName.empty() ? last.name : t.players().myName);
    picker.show(last.photo ? last.photo : t.players().myPhoto);
    if (!room && !last.serverPort.empty()) Edit2.setText(last.serverPort);
    // Starting from the table's host rules drops a set that was clicked through in an earlier
    // opening and then cancelled.
    chosenRules = t.hostRuleSet().id;
    showRules();
    Label3.setCaption(room ? fill(Shown::tr("Servidor de encontro: %1"), {t.relayAddress})
                           : fill(Shown::tr("Escuta em: %1"), {t.Sockets1.listenAddresses()}));
}

void TForm9::Timer1Timer() {
    // The port takes no part: a port that cannot be opened is the socket's error to report.
    Ok.setEnabled(name.acceptable());
}

void TForm9::OkClick() {
    Table& t = owner_;
    // The photo comes from the picker here, as takeIdentity has not yet run.
    t.view.Image25.setPicture(photos_.photo(picker.index()));

    if (room) {
        // The room's code comes from the meeting server in a moment, in a box of its own.
        t.view.Memo1.addLine(
            quick ? fill(Shown::tr("Procurando parceiro no servidor de encontro %1"),
                         {t.relayAddress})
                  : fill(Shown::tr("Abrindo sala no servidor de encontro %1"), {t.relayAddress}));
        // The relay has to be given the public room's details before listen is called.
        if (publicRoom && !quick && t.services().relay)
            t.services().relay->openPublicRoomNext({"", 2, std::string(t.hostRuleSet().key),
                                                    picker.index(), playerName(name.Edit1.text())});
        t.Sockets1.listen();
    } else {
        t.Sockets1.Port = Edit2.text();
        const SocketHandle h = t.Sockets1.listen();
        t.view.Memo1.addLine(fill(Shown::tr("Listando no mastersocket(%1)"), {std::to_string(h)}));
        t.view.Memo1.addLine(fill(Shown::tr(" Port=%1"), {t.Sockets1.localPort(h)}));
        t.view.Memo1.addLine(fill(Shown::tr(" IP=%1"), {t.localAddressShown()}));
    }

    // A listen that failed has shown its box; the table still shows the listening state, and
    // CloseB brings it back.
    t.takeServerSide(true);
    t.view.Novob.setEnabled(false);
    t.showConnectionButtons(true);

    takeIdentity(t, name, picker);
    t.chooseRuleSet(rules::ruleSet(chosenRules));
    t.view.Memo1.setCurrentColor(kLogSilver);
    t.view.Label3.setCaption(t.players().myName);
    t.view.Luzes.setEnabled(true);
    if (!name.acceptable()) return;
    close();
    // Storing waits until the dialog is closed, so a failed write leaves the table's listening
    // state and the new identity in place.
    if (IniFile* file = t.settingsFile()) {
        storeLastPlayer(*file, t.players().myName, t.players().myPhoto);
        if (!room) storeLastServerPort(*file, Edit2.text());
        storeRuleSet(*file, chosenRules);
    }
}

void TForm9::BitBtn2Click() {
    Table& t = owner_;
    // Puts the name in use back, so a cancelled edit does not linger in the field.
    name.Edit1.setText(t.players().myName);
    t.view.Luzes.setEnabled(true);
    close();
}

}  // namespace quiranda::ui
