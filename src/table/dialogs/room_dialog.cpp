// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/room_dialog.h"
#include "view/shown.h"

#include "net/relay_link.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/table.h"

namespace quiranda::ui {

TFormSala::TFormSala(Table& owner, std::string code)
    : Form("TFormSala", Shown::tr("Sala na internet"), 290, 150),
      Label1(*this, Kind::Label, "Label1", nullptr, 8, 8, 274, 14),
      Codigo(*this, Kind::Label, "Codigo", nullptr, 8, 26, 274, 40),
      Label2(*this, Kind::Label, "Label2", nullptr, 8, 70, 274, 32),
      Copiar(*this, Kind::Button, "Copiar", nullptr, 8, 106, 89, 29),
      Ok(*this, Kind::Button, "Ok", nullptr, 104, 106, 89, 29),
      Timer1(*this, "Timer1", 100),
      owner_(owner),
      code_(std::move(code)) {
    Label1.setCaption(Shown::tr("Passe este código ao outro jogador:"_w));
    // Three and three, as one reads a code out; the server takes it with or without the space.
    Codigo.setCaption(code_.substr(0, 3) + " " + code_.substr(3));
    Codigo.font.bold = true;
    Codigo.font.pixelSize = 28;
    Codigo.align = Align::Center;
    // The wait and how long the room keeps, on two lines if need be.
    Label2.wordWrap = true;
    Label2.setCaption(Shown::tr("Aguardando o outro jogador... (a sala espera 10 minutos)"));
    Copiar.setCaption(Shown::tr("Copiar"));
    Ok.setCaption(Shown::tr("Ok"));

    Copiar.onClick = guardedHandler(owner_, *this, &TFormSala::CopiarClick);
    Ok.onClick = guardedHandler(owner_, *this, &TFormSala::OkClick);
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer1.setEnabled(true);
}

void TFormSala::CopiarClick() {
    owner_.services().dialogs.copyText(code_);
    Label2.setCaption(Shown::tr("Código copiado. Aguardando o outro jogador..."_w));
}

void TFormSala::OkClick() {
    close();
}

void TFormSala::Timer1Timer() {
    // The relay is looked up afresh at each tick, and having none counts as nothing left to wait
    // for.
    const RelayLink* relay = owner_.services().relay;
    if (!relay || !relay->waitingForGuest()) close();
}

}  // namespace quiranda::ui
