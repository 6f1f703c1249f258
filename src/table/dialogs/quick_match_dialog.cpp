// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/quick_match_dialog.h"

#include "net/relay_link.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda::ui {

TFormRapido::TFormRapido(Table& owner, std::string rules)
    : Form("TFormRapido", Shown::tr("Jogo rápido"_w), 290, 110),
      Label1(*this, Kind::Label, "Label1", nullptr, 8, 8, 274, 32),
      Espera(*this, Kind::Label, "Espera", nullptr, 8, 44, 274, 20),
      Cancelar(*this, Kind::Button, "Cancelar", nullptr, 8, 72, 89, 29),
      Timer1(*this, "Timer1", 1000),
      owner_(owner) {
    Label1.wordWrap = true;
    Label1.setCaption(
        fill(Shown::tr("Procurando um parceiro para uma partida de dois, regras %1..."), {rules}));
    Espera.font.bold = true;
    Espera.setCaption(fill(Shown::tr("Esperando há %1"_w), {waited(0)}));
    Cancelar.setCaption(Shown::tr("Cancelar"));
    Cancelar.onClick = guardedHandler(owner_, *this, &TFormRapido::CancelarClick);
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer1.setEnabled(true);
}

std::string TFormRapido::waited(int seconds) {
    const int s = seconds % 60;
    return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void TFormRapido::CancelarClick() {
    // Leaving the queue is closing the room that was never made: the table stops waiting.
    owner_.CloseBClick();
    close();
}

void TFormRapido::Timer1Timer() {
    const RelayLink* relay = owner_.services().relay;
    if (!relay || !relay->inQuickQueue()) {
        close();
        return;
    }
    // The wait shown is the wait in the server's queue: the seconds spent reaching the server
    // are not, so a player told of a wait is one a newcomer will find.
    if (!relay->queuedAtServer()) return;
    ++seconds_;
    Espera.setCaption(fill(Shown::tr("Esperando há %1"_w), {waited(seconds_)}));
}

}  // namespace quiranda::ui
