// SPDX-License-Identifier: GPL-3.0-or-later
// Turns and card play: the server side announces whose turn it is and arms the hand of the player
// to move.
#include <algorithm>
#include <string>

#include "rules/manilha.h"
#include "rules/number.h"
#include "table/card_faces.h"
#include "table/table.h"
#include "view/shown.h"

namespace quiranda {

namespace {

constexpr WText kMiau = ui::Shown::tr("MIAUUU!!!!....MIAU!!!!....MIAU!!!!");

// The slot of a hand card from its name: "Sua1" is 1.
int slotOf(const ui::CardView& card) {
    const std::string& name = card.name();
    return name.empty() ? 0 : name.back() - '0';
}

// The opponent's cards lie in reverse order: its slot 1 is Minha3.
ui::CardView* opponentCard(ui::TableView& v, int slot) {
    switch (slot) {
        case 1:
            return &v.Minha3;
        case 2:
            return &v.Minha2;
        case 3:
            return &v.Minha1;
        default:
            return nullptr;
    }
}

}  // namespace

bool Table::movesNext() const {
    const rules::HandState& hand = engine_.hand();
    const bool cardDown = std::any_of(hand.played.begin(), hand.played.end(), [](const auto& p) {
        return std::any_of(p.begin(), p.end(), [](rules::Card c) { return c != rules::kNoCard; });
    });
    // Before the first card the server side leads as it chose; then the engine knows.
    if (connection_.isServer && !cardDown) return deal_.serverLeads;
    return engine_.hand().toMove == seat();
}

void Table::AnnounceTurn() {
    if (!deal_.dealt || trickOnTable() > 3 || deal_.betweenHands) return;
    PlacarTimer();
    if (trickOnTable() == 1) view.EscondeB.setEnabled(false);
    if (cardsOnTable() >= 2) return JudgeTrick();

    if (movesNext()) {
        SendFrame("VcJoga:1");
        if (flow_.handLive) {
            ShowStatus(ui::Shown::tr("SUA VEZ..."));
            SendFrame("ME:" + ui::fill(ui::Shown::tr("Esperando %1, Jogar"), {players_.myName}));
        }
        const bool trickOpen = trickOnTable() >= 1 && trickOnTable() <= 3;
        for (ui::CardView* c : view.ownHand())
            c->setArmed(trickOpen ? ui::CardAction(rules::ActionKind::Play) : ui::CardAction());
    } else {
        SendFrame("VcJoga:0");
        ShowStatus(ui::fill(ui::Shown::tr("Esperando %1, Jogar..."), {players_.opponentName}));
        SendFrame("ME:" + ui::Shown::tr("SUA VEZ..."));
        for (ui::CardView* c : view.ownHand()) c->setArmed(std::nullopt);
        SendFrame("JOGUE");
    }
}

void Table::playServerCard(ui::CardView& card, ui::CardView& playedSlot) {
    const int t = trickOnTable();
    const int n = slotOf(card);
    if (t < 1 || t > 3 || n < 1 || n > 3) return;
    PlacarTimer();
    // One card per turn: the hand stays disarmed until the next turn is announced.
    for (ui::CardView* c : view.ownHand()) c->setArmed(std::nullopt);

    playedSlot.setVisible(true);
    copyFace(card, playedSlot);
    card.setVisible(false);

    CodeText played;
    if (view.EscondeB.down()) {
        // Face down: the card's code never leaves this side.
        played = CodeText(kHiddenCard);
        playedSlot.setShow(ui::ShowMode::Back);
        view.EscondeB.setDown(false);
    } else {
        playedSlot.setShow(ui::ShowMode::Face);
        played = deal_.serverHand[n];
        if (played == deal_.strengthTable[1]) {
            // The strongest manilha, the strongest card of the hand. Its status is shown while
            // pending events run: the peer may have gone meanwhile, and with it the hand.
            const std::uint32_t round = deal_.handRound;
            ShowStatus(kMiau);
            services_.waits.processEvents();
            if (deal_.handRound != round) return;
        }
    }

    SendFrame(std::to_string(n) + "M:" + played);
    if (cardsOnTable() == 2)
        JudgeTrick();
    else
        AnnounceTurn();
}

void Table::Jogar(ui::CardView& card) {
    playServerCard(card, view.S1);
}

void Table::Jogar2(ui::CardView& card) {
    playServerCard(card, view.S2);
}

void Table::Jogar3(ui::CardView& card) {
    playServerCard(card, view.S3);
}

void Table::BeginClientTurn() {
    flow_.handLive = true;
    ShowStatus(ui::Shown::tr("SUA VEZ..."));
    for (ui::CardView* c : view.ownHand()) {
        c->setEnabled(true);
        c->setArmed(rules::ActionKind::Play);
    }
}

void Table::CJogar(ui::CardView& card) {
    const int n = slotOf(card);
    if (n < 1 || n > 3) return;
    PlacarTimer();
    view.M1.setVisible(true);
    copyFace(card, view.M1);
    card.setVisible(false);

    CodeText text;
    if (view.EscondeB.down()) {
        text = CodeText(kHiddenCard);
        view.M1.setShow(ui::ShowMode::Back);
        view.EscondeB.setDown(false);
    } else {
        view.M1.setShow(ui::ShowMode::Face);
        text = deal_.clientHand[n];
    }
    SendFrame(std::to_string(n) + "J:" + text);

    for (ui::CardView* c : view.ownHand()) c->setArmed(std::nullopt);
    flow_.handLive = false;
}

void Table::receiveClientCard(const Message& message) {
    // The match engine let through only a card of the client player's turn: one it was dealt,
    // from a slot not played yet, face up as dealt or face down where the rules allow it.
    const int n = decimalField(message.lead());
    const std::string_view card = message.field().substr(0, 3);
    const bool faceDown = card.starts_with(kHiddenCard);
    if (n < 1 || n > 3) return logUnknown(message.text);
    opponentCard(view, n)->setVisible(false);

    // Whether this player may answer face down is the engine's to say, once the turn is
    // announced; over a face-down card nobody may.
    if (faceDown) {
        view.M1.setShow(ui::ShowMode::Back);
        view.EscondeB.setDown(false);
        view.EscondeB.setEnabled(false);
    } else {
        view.M1.setShow(ui::ShowMode::Face);
    }
    view.M1.setVisible(true);
    SetCardFromCode(view.M1, card);

    AnnounceTurn();
}

void Table::receiveServerCard(const Message& message) {
    const int n = decimalField(message.lead());
    const std::string_view card = message.field().substr(0, 3);
    SetCardFromCode(view.S1, card);
    if (ui::CardView* c = opponentCard(view, n)) c->setVisible(false);
    // Whether this player may answer face down is the engine's to say (never in the first
    // trick, never over a face-down card).
    if (card.starts_with(kHiddenCard)) {
        view.S1.setShow(ui::ShowMode::Back);
        view.EscondeB.setDown(false);
        view.EscondeB.setEnabled(false);
    } else {
        view.S1.setShow(ui::ShowMode::Face);
    }
    view.S1.setVisible(true);
}

void Table::receiveWhoPlays(std::string_view) {
    // The engine has taken whose turn it is.
}

}  // namespace quiranda
