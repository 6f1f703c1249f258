// SPDX-License-Identifier: GPL-3.0-or-later
// A new match without reconnecting, and the frames that clear the table.
#include "table/table.h"
#include "view/shown.h"
#include "view/table_layout.h"

namespace quiranda {

namespace {

// Every tally light off: green lamps for points 1..4, yellow for 5..8, red for 9..12.
void putTalliesOff(Table& t) {
    for (int point = 1; point <= 12; ++point) {
        const int offLamp = point <= 4 ? 0 : point <= 8 ? 2 : 4;
        t.SetLight(*t.view.serverTally[point], offLamp);
        t.SetLight(*t.view.clientTally[point], offLamp);
    }
}

}  // namespace

// A new match on the same connection. The client side resets its own table and asks; the server
// side resets, tells the client and deals. Clearing clientCuts makes the client player cut the
// first hand of every match (the hand start flips it); nextStarter is left alone, so who leads
// later hands carries over from the previous match.
void Table::newClick(NewGameSender sender) {
    if (sender == NewGameSender::Novob && (flow_.handLive || deal_.betweenHands) &&
        !services().dialogs.confirm(ui::Shown::tr("Deseja Finalizar a Partida Atual ? ")))
        return;
    if (!matchMayStart(sender)) return;

    deal_.serverLeads = true;
    deal_.clientCuts = false;
    flow_.handLive = false;

    for (ui::Control* c : {&view.TrucoButton, &view.Novob, &view.EscondeB, &view.CorreButton})
        c->setEnabled(false);
    view.PiscaLuz.setEnabled(false);
    view.Luzes.setEnabled(false);
    // The refresh tick enables Novob again while connected.
    view.Placar.setEnabled(true);

    startFreshRound();
    engine_.newMatch();
    putTalliesOff(*this);

    if (!connection_.isServer) {
        SendFrame("NOVO JOGO");
        return;
    }
    SendFrame("LIMPA");
    for (ui::Control* c : view.victoryPictures()) c->setVisible(false);
    view.Vitoria.setVisible(false);
    SendFrame("NEW");
    // Every match tells the client the token it may come back with.
    giveRejoinToken();
    ShowStatus(ui::Shown::tr("Novo Jogo"));
    StartHand();
}

// The client player asked: the server side's player is not asked.
void Table::receiveNewGameAsked() {
    view.PiscaLuz.setEnabled(false);
    view.Luzes.setEnabled(false);
    view.Placar.setEnabled(true);
    putTalliesOff(*this);
    newClick(NewGameSender::Router);
}

void Table::receiveNewGame() {
    putTalliesOff(*this);
    view.Placar.setEnabled(true);
}

void Table::receiveClearPlayed() {
    view.M1.setVisible(false);
    view.S1.setVisible(false);
}

void Table::receiveClearAll() {
    for (ui::Control* c : {&view.M1, &view.S1, &view.Minha1, &view.Minha2, &view.Minha3, &view.Sua1,
                           &view.Sua2, &view.Sua3})
        c->setVisible(false);
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        ui::CardView& card = view.deck[i];
        card.setShow(ui::ShowMode::Back);
        card.setBackIndex(options_.backIndex);
        ui::layout::inCutSpread(card, i);
        card.setSelected(false);
        card.setArmed(std::nullopt);
    }
    view.Luzes.setEnabled(true);
    dropOpenQuestions();
}

}  // namespace quiranda
