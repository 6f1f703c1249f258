// SPDX-License-Identifier: GPL-3.0-or-later
// The hand of eleven (a player at 11 decides whether to play) and the dark hand (11 to 11).
//
// Both run at the end of the server side's deal. While the player at 11 decides, the other
// table is locked: its refresh tick stops, so nothing re-enables its buttons, and its own cards
// cannot be clicked. A table locks and unlocks itself by routing "trava" and "destrava" to its
// own router, the same steps the peer runs on receipt.
#include <initializer_list>
#include <optional>

#include "rules/hand.h"
#include "table/table.h"
#include "view/dialogs/eleven_dialog.h"
#include "view/shown.h"

namespace quiranda {

namespace {

void disablePlay(Table& t) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &t.view.TrucoButton, &t.view.CorreButton, &t.view.EscondeB, &t.view.Sua1, &t.view.Sua2,
             &t.view.Sua3})
        c->setEnabled(false);
}

// Asks this side's player, at 11, whether to play the hand; closing the dialog is a no. No
// answer at all when the hand went while the question was open (the other player started a new
// match): it would decide the new match's first hand.
std::optional<bool> askToPlay(Table& t) {
    ui::ElevenDialog dialog;
    dialog.setCaption(ui::fill(ui::Shown::tr("Mão de %1 "_w), {t.decidingWord(0)}));
    dialog.Label1.setCaption(ui::fill(ui::Shown::tr("Mão de %1 para Você"_w), {t.decidingWord(0)}));
    // Played, the hand is worth three; given away, one goes to the other player.
    const rules::RuleSet& set = t.ruleSet();
    dialog.Stakes.setCaption(t.stakesText(ui::Shown::tr("Jogar"),
                                          rules::handValue(0, true, set).points,
                                          rules::handValue(0, false, set).points));
    if (!t.askAboutHand(dialog)) return std::nullopt;
    return dialog.Accepted;
}

void showOwnCardsFaceDown(Table& t) {
    for (ui::CardView* c : t.view.ownHand()) c->setShow(ui::ShowMode::Back);
}

}  // namespace

void Table::lock() {
    view.Placar.setEnabled(false);
    disablePlay(*this);
}

void Table::unlock() {
    // The buttons follow at the next refresh tick.
    view.Placar.setEnabled(true);
    for (ui::CardView* c : view.ownHand()) c->setEnabled(true);
}

void Table::serverElevenHand() {
    SendFrame("trava");
    ShowStatus(ui::fill(ui::Shown::tr("Mão de %1!!!"_w), {decidingWord(0)}));
    SendFrame("ME:" + ui::fill(ui::Shown::tr("Mão de %1, Aguarde!!!"_w), {decidingWord(0)}));
    const std::optional<bool> play = askToPlay(*this);
    if (!play) return;
    if (!*play) {
        // Refused: the opponent takes the hand without a card being played.
        ClientTakesHand();
        return;
    }
    SendFrame("destrava");
    unlock();
    AnnounceTurn();
}

// After the server player's cut the client's table is locked while its dialog is up. The
// server's own refresh tick stops as well: left running, it would offer the server player truco
// and corre on its turn while the client decides, and the hand could be settled before the
// answer arrives.
void Table::clientElevenHandAfterServerCut() {
    SendFrame("trava");
    ShowStatus(ui::fill(ui::Shown::tr("Mão de %1, Aguarde!!!"_w), {decidingWord(0)}));
    SendFrame("ME:" + ui::fill(ui::Shown::tr("Mão de %1!!!"_w), {decidingWord(0)}));
    view.Placar.setEnabled(false);
    disablePlay(*this);
    SendFrame("onze");
}

// After the client player's cut the server locks its own table instead; the client is not
// sent "trava".
void Table::clientElevenHandAfterClientCut() {
    ShowStatus(ui::fill(ui::Shown::tr("Mão de %1, Aguarde!!!"_w), {decidingWord(0)}));
    SendFrame("ME:" + ui::fill(ui::Shown::tr("Mão de %1!!!"_w), {decidingWord(0)}));
    lock();
    view.Placar.setEnabled(false);
    disablePlay(*this);
    SendFrame("onze");
}

void Table::askEleven() {
    // The question is asked once per hand of eleven, while this player may still decide: a
    // repeated "onze" (or one in any other hand) opens no second dialog.
    if (!engine_.may(seat(), rules::ActionKind::PlayEleven) || !openQuestions_.empty())
        return logUnknown("onze");
    const std::optional<bool> play = askToPlay(*this);
    if (!play) return;
    if (*play) {
        // The server's table is unlocked by the "destrava" before the answer reaches it.
        unlock();
        SendFrame("destrava");
        SendFrame("OR:1");
        return;
    }
    // The client's own table stays locked until the next hand starts.
    SendFrame("OR:0");
}

void Table::receiveElevenAnswer(const Message& message) {
    // The match engine let it through only while the client player at 11 decides about the
    // hand on the table, once: not after a new game, nor in the middle of a hand it chose to play.
    // The question is over: the server's refresh tick runs again whatever the answer.
    view.Placar.setEnabled(true);
    if (message.field() == "0") {
        ServerTakesHand();
        return;
    }
    AnnounceTurn();
}

void Table::darkHand() {
    const Bytes call = ui::fill(ui::Shown::tr("%1!!!"), {cp1252::fromUtf8(ruleSet().blindCall)});
    ShowStatus(call);
    SendFrame("ME:" + call);
    // Both players get a moment to take in that they play blind before the first turn.
    pause(2000);
    AnnounceTurn();
}

void Table::receiveDark() {
    showOwnCardsFaceDown(*this);
}

}  // namespace quiranda
