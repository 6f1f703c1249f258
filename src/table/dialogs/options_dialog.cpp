// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/options_dialog.h"
#include "view/shown.h"

#include <algorithm>
#include <string>

#include "rules/trick.h"
#include "settings/settings.h"
#include "table/dialogs/background_dialog.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/dialogs/messages_dialog.h"
#include "table/table.h"

namespace quiranda::ui {

namespace {

constexpr int kPauseStep = 10;

// Every card component of the table, the shuffle blink included, takes the new design at once.
void giveEveryCardTheBack(TableView& view, int back) {
    for (int i = 1; i <= DeckCards::size(); ++i) view.deck[i].setBackIndex(back);
    for (CardView* c :
         {&view.Sua1, &view.Sua2, &view.Sua3, &view.Minha1, &view.Minha2, &view.Minha3, &view.M1,
          &view.M2, &view.M3, &view.S1, &view.S2, &view.S3, &view.Cart})
        c->setBackIndex(back);
}

}  // namespace

TForm2::TForm2(Table& table, const Settings& stored)
    : Form("TForm2", Shown::tr("Opções"_w), 326, 262),
      // Left half: the back design and its two previews.
      Scroll(*this, Kind::ScrollBar, "Scroll", nullptr, 8, 182, 145, 17, 1, 10),
      Label1(*this, Kind::Label, "Label1", nullptr, 8, 6, 145, 16),
      Card(*this, "Card", nullptr, 24, 28),
      Card1(*this, "Card1", nullptr, 58, 60),
      // Right half, from the top.
      ToolbarButton971(*this, Kind::ToolButton, "ToolbarButton971", nullptr, 176, 8, 142, 25),
      ToolbarButton972(*this, Kind::ToolButton, "ToolbarButton972", nullptr, 176, 37, 142, 25),
      Label2(*this, Kind::Label, "Label2", nullptr, 176, 68, 142, 14),
      SpinEdit2(*this, Kind::SpinEdit, "SpinEdit2", nullptr, 176, 84, 80, 22, 0,
                rules::kLongestTrickPause),
      Label3(*this, Kind::Label, "Label3", nullptr, 166, 112, 153, 14),
      WFundo(*this, Kind::Panel, "WFundo", nullptr, 166, 128, 153, 73),
      Label4(*this, Kind::Label, "Label4", nullptr, 8, 212, 310, 14),
      Encontro(*this, "Encontro", nullptr, 8, 228, 310, 21),
      table_(table) {
    Label1.setCaption(Shown::tr("BARALHO"));
    Label1.font.bold = true;
    Label1.font.pixelSize = 13;
    Label1.align = Align::Center;
    for (CardView* c : {&Card, &Card1}) c->setShow(ShowMode::Back);
    ToolbarButton971.setCaption(Shown::tr("Ok"));
    ToolbarButton972.setCaption(Shown::tr("Mensagens"));
    Label2.setCaption(Shown::tr("Tempo de Pausa"));
    SpinEdit2.step = kPauseStep;
    for (Control* pause : {&Label2, static_cast<Control*>(&SpinEdit2)})
        pause->hint = linesOf(
            Shown::tr("Em milissegundos (0 a 999): a pausa do jogo depois de cada vaza "
                      "julgada,\nantes da próxima; o outro jogador recebe o mesmo tempo."_w));
    Label3.setCaption(Shown::tr("Fundo:"));
    WFundo.transparent = false;
    WFundo.handCursor = true;
    Label4.setCaption(Shown::tr("Servidor de encontro (endereço:porta):"_w));
    Encontro.hint = {Shown::tr("Para abrir uma sala na internet ou entrar numa")};

    onShow = guardedHandler(table, *this, &TForm2::FormShow);
    Scroll.onChange = guardedHandler(table, *this, &TForm2::ScrollChange);
    WFundo.onClick = guardedHandler(table, *this, &TForm2::WFundoClick);
    ToolbarButton972.onClick = guardedHandler(table, *this, &TForm2::ToolbarButton972Click);
    ToolbarButton971.onClick = guardedHandler(table, *this, &TForm2::ToolbarButton971Click);
    FormCreate(stored);
}

void TForm2::FormCreate(const Settings& stored) {
    // The dialog starts from the file rather than from the table's fields.
    Scroll.setPosition(stored.backIndex);
    SpinEdit2.setPosition(stored.pauseTime);
    ScrollChange();
}

void TForm2::FormShow() {
    // The pause may have changed since the last opening: the peer sends its choice with "T:".
    SpinEdit2.setPosition(table_.options().pauseTime);
    Encontro.setText(table_.relayAddress);
    FormPaint();
}

void TForm2::FormPaint() {
    WFundo.setPicture(table_.view.PAPEL.picture());
}

void TForm2::ScrollChange() {
    Card.setBackIndex(Scroll.position());
    Card1.setBackIndex(Scroll.position());
}

void TForm2::WFundoClick() {
    // The preview stays sunken while its chooser is open.
    WFundo.setDown(true);
    showBackgroundChooser(table_);
    WFundo.setDown(false);
    FormPaint();
}

void TForm2::ToolbarButton972Click() {
    showMessageEditor(table_);
}

void TForm2::ToolbarButton971Click() {
    const int back = Scroll.position();
    const int pause = std::clamp(SpinEdit2.position(), SpinEdit2.min, SpinEdit2.max);
    // A write that fails ends the step here: nothing applied, the dialog still open.
    Bytes relay = Encontro.text();
    while (!relay.empty() && relay.back() == ' ') relay.pop_back();
    while (!relay.empty() && relay.front() == ' ') relay.erase(0, 1);
    if (IniFile* file = table_.settingsFile()) {
        storeOptions(*file, back, pause);
        storeRelayAddress(*file, relay);
    }
    table_.relayAddress = relay;
    table_.setBackAndPause(back, pause);
    // Only the server side pauses after a trick, so a client player's choice counts once the
    // server has it; the peer takes it for this match without storing it.
    if (table_.connection().connected) table_.SendFrame("T:" + std::to_string(pause));
    giveEveryCardTheBack(table_.view, back);
    close();
}

}  // namespace quiranda::ui
