// SPDX-License-Identifier: GPL-3.0-or-later
// Every hand begins the same way: the table is cleared, a card back blinks over the pile, the
// server side shuffles and spreads the deck, one player cuts, and the server side deals.
#include <algorithm>
#include <string>

#include "rules/deal.h"
#include "rules/fields.h"
#include "rules/manilha.h"
#include "rules/number.h"
#include "table/card_faces.h"
#include "table/table.h"
#include "view/shown.h"
#include "view/table_layout.h"

namespace quiranda {

namespace {

// The spread for cutting: deck card i in the row, face down.
void spreadForCut(ui::CardView& card, int i, int backIndex, ui::CardAction armed) {
    card.setShow(ui::ShowMode::Back);
    card.setBackIndex(backIndex);
    ui::layout::inCutSpread(card, i);
    card.setSelected(false);
    card.setArmed(armed);
}

// A hand travels in the deal's messages as its three card codes one after another.
using Hand = Slots<CodeText, 3>;

Bytes handCodes(const Hand& hand) {
    return hand[1] + hand[2] + hand[3];
}

void readHand(Hand& hand, std::string_view codes) {
    for (int k = 1; k <= 3; ++k)
        hand[k] = CodeText(field(codes, 1 + 3 * static_cast<std::size_t>(k - 1), 3));
}

// The pile after the cut.
void collapse(ui::CardView& card) {
    ui::layout::cutPile(card);
    card.setShow(ui::ShowMode::Back);
    card.setArmed(std::nullopt);
}

}  // namespace

void Table::clearTrickLabels() {
    for (ui::Control* l : {&view.Label5, &view.Label6, &view.Label7, &view.Label8, &view.Label15,
                           &view.Label16, &view.Label17, &view.Label18})
        l->setCaption("");
}

void Table::StartHand() {
    flow_.handLive = false;
    deal_.betweenHands = true;
    deal_.clientCuts = !deal_.clientCuts;
    deal_.cutDone = false;

    view.Vitoria.setVisible(false);
    for (ui::Control* c : view.victoryPictures()) c->setVisible(false);
    for (ui::CardView* c : view.ownHand()) c->setEnabled(true);

    if (connection_.isServer) SendFrame("EMB");

    startFreshRound();

    for (ui::CardView* c : view.bothHands()) c->setVisible(false);
    lights_.shuffleTicks = 0;

    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        ui::CardView& card = view.deck[i];
        ui::layout::onPile(card);
        card.setShow(ui::ShowMode::Back);
        card.setArmed(std::nullopt);
    }

    view.Luzes.setEnabled(false);
    view.PiscaLuz.setEnabled(false);
    view.M1.setVisible(false);
    view.Em.setEnabled(true);
}

void Table::EmTimer() {
    view.M1.setVisible(false);
    ++lights_.shuffleTicks;
    view.Cart.setVisible(lights_.shuffleTicks % 2 == 1);
    view.Cart.setBackIndex(options_.backIndex);
    if (lights_.shuffleTicks >= 4) {
        view.Em.setEnabled(false);
        if (connection_.isServer) Emb();
    }
}

void Table::Emb() {
    // The hand's state starts afresh.
    deal_.cutDone = false;
    view.EscondeB.setDown(false);
    clearTrickLabels();
    startFreshRound();
    view.Cart.setVisible(false);
    for (int k = 1; k <= 3; ++k) {
        deal_.clientHand[k].clear();
        deal_.serverHand[k].clear();
    }
    for (ui::CardView* c : view.playedCards()) c->setVisible(false);

    // Two passes, each card into a uniformly drawn empty slot. The generator is seeded from the
    // system's random source at every shuffle: a seed taken from the clock would let a peer who
    // knows the time predict the deck.
    const rules::Shuffle shuffled = rules::shuffleDeck(services_.random.seed(), ruleSet());
    for (int k = 1; k <= rules::kDeckSize; ++k)
        deal_.deck[k] = shuffled.deck[static_cast<std::size_t>(k - 1)];

    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        SetCardFromCode(view.deck[i], deal_.deck[i]);
        spreadForCut(view.deck[i], i, options_.backIndex,
                     deal_.clientCuts ? ui::CardAction() : ui::CardAction(rules::ActionKind::Cut));
    }
    leaveOutUnusedDeckCards();

    for (ui::CardView* c : view.opponentHand()) c->setBackIndex(options_.backIndex);
    for (ui::CardView* c : view.bothHands()) c->setVisible(false);
    deal_.dealt = false;

    if (!deal_.clientCuts) {
        ShowStatus(ui::Shown::tr("Corte o Baralho!!!"));
        SendFrame("CORTAR:N");
        SendFrame("ME:" + ui::fill(ui::Shown::tr("Esperando %1, Cortar"), {players_.myName}));
    } else {
        SendFrame("ME:" + ui::Shown::tr("CORTE O BARALHO"));
        SendFrame("CORTAR:S");
        ShowStatus(ui::fill(ui::Shown::tr("Esperando %1, Cortar"), {players_.opponentName}));
    }
}

// A smaller deck spreads only its own cards; the rest of the 40 stay out of sight.
void Table::leaveOutUnusedDeckCards() {
    const int size = ruleSet().deckSize();
    if (size == ui::DeckCards::size() && !deal_.deckCardsLeftOut) return;
    deal_.deckCardsLeftOut = size < ui::DeckCards::size();
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        view.deck[i].setVisible(i <= size);
        if (i > size) view.deck[i].setArmed(std::nullopt);
    }
}

bool Table::blindHand() const {
    return rules::atDecidingPoints(score().serverPoints, ruleSet()) &&
           rules::atDecidingPoints(score().clientPoints, ruleSet());
}

void Table::dealFrom(int cut) {
    const rules::DealPositions at = rules::dealPositions(cut, ruleSet().deckSize());
    for (int k = 1; k <= 3; ++k) {
        deal_.serverHand[k] = deal_.deck[at.serverHand[static_cast<std::size_t>(k - 1)]];
        deal_.clientHand[k] = deal_.deck[at.clientHand[static_cast<std::size_t>(k - 1)]];
    }
    turnedUpPosition_ = at.turnedUp;
}

void Table::showOwnHandDealt() {
    for (ui::CardView* c : view.opponentHand()) {
        c->setVisible(true);
        c->setShow(ui::ShowMode::Back);
    }
    const bool dark = blindHand();
    for (ui::CardView* c : view.ownHand()) {
        c->setVisible(true);
        // In the dark hand (11 to 11) both players play their own cards blind.
        c->setShow(dark ? ui::ShowMode::Back : ui::ShowMode::Face);
        c->setArmed(std::nullopt);
    }
}

void Table::showHandFaces() {
    SetCardFromCode(view.Sua1, deal_.serverHand[1]);
    SetCardFromCode(view.Sua2, deal_.serverHand[2]);
    SetCardFromCode(view.Sua3, deal_.serverHand[3]);
    // The opponent's cards lie in reverse order: Minha1 holds its third card.
    SetCardFromCode(view.Minha1, deal_.clientHand[3]);
    SetCardFromCode(view.Minha2, deal_.clientHand[2]);
    SetCardFromCode(view.Minha3, deal_.clientHand[1]);
}

void Table::settleDeal() {
    for (int i = 1; i <= ui::DeckCards::size(); ++i) collapse(view.deck[i]);

    const CodeText& vira = deal_.deck[turnedUpPosition_];
    deal_.manilhaRank = rules::manilhaRankFor(vira, ruleSet());
    const rules::StrengthTable table = rules::strengthTableFor(vira, ruleSet());
    for (int k = 1; k <= 14; ++k) deal_.strengthTable[k] = table[static_cast<std::size_t>(k - 1)];

    // With fixed manilhas the card set apart means nothing, and stays face down.
    ui::CardView& turned = view.deck[turnedUpPosition_];
    turned.setShow(ruleSet().fixedManilhas ? ui::ShowMode::Back : ui::ShowMode::Face);
    ui::layout::turnedUp(turned);
    services_.waits.paintNow();
}

void Table::finishDeal(bool afterClientCut) {
    deal_.betweenHands = false;
    flow_.handLive = true;

    const int deciding = ruleSet().decidingPoints;
    const int server = score().serverPoints, client = score().clientPoints;
    if (server == deciding && client < deciding)
        serverElevenHand();
    else if (client == deciding && server < deciding)
        afterClientCut ? clientElevenHandAfterClientCut() : clientElevenHandAfterServerCut();
    else if (server == deciding && client == deciding)
        darkHand();
    else if (server < deciding && client < deciding)
        AnnounceTurn();
}

void Table::Seleciona(ui::CardView& card) {
    if (deal_.clientCuts) return;
    int cut = 0;
    for (int i = 1; i <= ui::DeckCards::size(); ++i)
        if (&view.deck[i] == &card) cut = i;
    if (cut == 0) return;
    deal_.dealt = true;

    showOwnHandDealt();
    if (blindHand()) SendFrame("escuro");

    dealFrom(cut);
    SendFrame("C:" + handCodes(deal_.clientHand));
    SendFrame("CC:" + handCodes(deal_.serverHand));
    SendFrame("MA:" + deal_.deck[turnedUpPosition_]);
    showHandFaces();
    settleDeal();
    finishDeal(false);
}

void Table::DealAfterClientCut(const Message& message) {
    // The match engine let through only a cut the server is waiting for, from a position of the
    // deck; only the server deals.
    const std::string_view position = message.field().substr(0, 2);
    const int cut = isDecimal(position) ? decimalField(position) : 0;
    if (!connection_.isServer || cut < 1 || cut > ruleSet().deckSize())
        return logUnknown(message.text);
    deal_.dealt = true;

    showOwnHandDealt();
    dealFrom(cut);
    // The client's cut sends the deal in the reverse order of the server's.
    SendFrame("MA:" + deal_.deck[turnedUpPosition_]);
    SendFrame("CC:" + handCodes(deal_.serverHand));
    SendFrame("C:" + handCodes(deal_.clientHand));
    showHandFaces();
    settleDeal();
    finishDeal(true);
}

void Table::cSeleciona(ui::CardView& card) {
    card.setSelected(true);
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        if (view.deck[i].selected()) {
            SendFrame("CA:" + std::to_string(i));
            break;
        }
    }
    for (ui::CardView* c : view.opponentHand()) {
        c->setVisible(true);
        c->setShow(ui::ShowMode::Back);
    }
    const bool dark = blindHand();
    for (ui::CardView* c : view.ownHand()) {
        c->setShow(dark ? ui::ShowMode::Back : ui::ShowMode::Face);
        c->setArmed(std::nullopt);
    }
    if (dark) SendFrame("escuro");
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        collapse(view.deck[i]);
        view.deck[i].setSelected(false);
    }
}

void Table::receiveHandStart() {
    startFreshRound();
    clearTrickLabels();
    // A face-down card of the last hand says nothing about this one.
    view.Placar.setEnabled(true);
    StartHand();
}

void Table::receiveCutRequest(const Message& message) {
    // The own blink is still running: keep the loop turning until it ends. The frames that came
    // after this one wait for it (the deal must not be shown before the deck is spread).
    while (view.Em.enabled()) services_.waits.waitForEvents();
    const bool cutsHere = message.field() == "S";
    for (int i = 1; i <= ui::DeckCards::size() && !deal_.cutDone; ++i) {
        SetCardFromCode(view.deck[i], deal_.deck[i]);
        spreadForCut(view.deck[i], i, options_.backIndex,
                     cutsHere ? ui::CardAction(rules::ActionKind::Cut) : ui::CardAction());
    }
    if (!deal_.cutDone) leaveOutUnusedDeckCards();
}

void Table::receiveClientHand(const Message& message) {
    readHand(deal_.clientHand, message.field());
    SetCardFromCode(view.Sua1, deal_.clientHand[1]);
    SetCardFromCode(view.Sua2, deal_.clientHand[2]);
    SetCardFromCode(view.Sua3, deal_.clientHand[3]);
    showOwnHandDealt();
    // Deck card 10 carries the turned-up card on this side.
    for (int i = 1; i <= ui::DeckCards::size(); ++i)
        if (i != 10) collapse(view.deck[i]);
}

void Table::receiveServerHand(const Message& message) {
    // Only the server deals; a peer cannot tell the server what its own cards are.
    if (connection_.isServer) return logUnknown(message.text);
    readHand(deal_.serverHand, message.field());
    SetCardFromCode(view.Minha1, deal_.serverHand[3]);
    SetCardFromCode(view.Minha2, deal_.serverHand[2]);
    SetCardFromCode(view.Minha3, deal_.serverHand[1]);
}

void Table::receiveTurnedUp(const Message& message) {
    view.Em.setEnabled(false);
    deal_.cutDone = true;
    deal_.betweenHands = false;
    for (int i = 1; i <= ui::DeckCards::size(); ++i) collapse(view.deck[i]);
    const std::string_view vira = message.field().substr(0, 3);
    ui::CardView& turned = view.deck[10];
    SetCardFromCode(turned, vira);
    turned.setVisible(true);
    ui::layout::turnedUp(turned);
    turned.setShow(ruleSet().fixedManilhas ? ui::ShowMode::Back : ui::ShowMode::Face);
    deal_.manilhaRank = CodeText(vira);
    for (ui::CardView* c : view.opponentHand()) c->setVisible(true);
}

}  // namespace quiranda
