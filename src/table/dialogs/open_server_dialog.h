// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open-server dialog "Abrindo Servidor": the player's name and photo, the port to listen
// on and the rule set of the games it hosts. Its Ok opens the listening socket and puts the
// table in the listening state.
#include "table/dialogs/name_entry.h"
#include "table/dialogs/photo_picker.h"
#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

class TForm8;

class TForm9 : public Form {
  public:
    TForm9(Table& owner, const TForm8& photos);

    NameEntry name;
    Control Label2;
    EditView Edit2;
    PhotoPicker picker;
    // Which addresses of this computer the server will listen on.
    Control Label3;
    Control Ok;
    Control BitBtn2;
    // The rule set, "Regras: Truco paulista"; each click shows the next one.
    Control RegrasB;
    TimerCtl Timer1;
    // A game for two or for four: shown only where the table can host four.
    Control PlayersCaption, TwoPlayers, FourPlayers;
    int players = 2;
    void offerFour(bool offered);
    void choosePlayers(int n);
    // In room mode: whether the room is shown in the meeting server's list of public rooms,
    // for anyone to join, or known by its code alone.
    Control Publica;
    bool publicRoom = false;
    void PublicaClick();

    // Opens a room on the meeting server instead of listening on a port of this computer.
    void roomMode();
    bool room = false;
    // A room for the quick match: the player's name and photo, and the wait begins.
    void quickMode();
    bool quick = false;

    void FormShow();
    void Timer1Timer();
    void OkClick();
    void BitBtn2Click();
    void RegrasBClick();
    rules::RuleSetId chosenRules = rules::RuleSetId::Paulista;

  private:
    void showRules();
    Table& owner_;
    const TForm8& photos_;
};

}  // namespace quiranda::ui
