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

namespace quiranda {

namespace {

// The spread for cutting: deck card i at Left 40 + 8i, face down.
void spreadForCut(ui::CardView& card, int i, int backIndex, ui::CardHandler handler) {
    card.setShow(ui::ShowMode::Back);
    card.setBackIndex(backIndex);
    card.setLeft(40 + 8 * i);
    card.setSelected(false);
    card.setTop(10);
    card.setHandler(handler);
}

// A hand travels in the deal's messages as its three card codes one after another, the first
// from character `first` of the message.
using Hand = Slots<CodeText, 3>;

Bytes handCodes(const Hand& hand) {
    return hand[1] + hand[2] + hand[3];
}

void readHand(Hand& hand, std::string_view frame, std::size_t first) {
    for (int k = 1; k <= 3; ++k)
        hand[k] = CodeText(field(frame, first + 3 * static_cast<std::size_t>(k - 1), 3));
}

// The pile after the cut.
void collapse(ui::CardView& card) {
    card.setLeft(39);
    card.setShow(ui::ShowMode::Back);
    card.setHandler(ui::CardHandler::None);
}

}  // namespace

void Table::clearTrickLabels() {
    for (ui::Control* l : {&view.Label5, &view.Label6, &view.Label7, &view.Label8, &view.Label15,
                           &view.Label16, &view.Label17, &view.Label18})
        l->setCaption("");
}

void Table::StartHand() {
    handLive = false;
    betweenHands = true;
    clientCuts = !clientCuts;
    cutDone = false;

    for (ui::Control* c :
         {&view.Vitoria, &view.Image38, &view.Image39, &view.Image40, &view.Image41, &view.Image42})
        c->setVisible(false);
    for (ui::CardView* c : view.ownHand()) c->setEnabled(true);

    if (isServer) SendFrame("EMB");

    startFreshRound();

    for (ui::CardView* c : view.bothHands()) c->setVisible(false);
    shuffleTicks = 0;

    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        ui::CardView& card = view.deck[i];
        card.setLeft(40);
        card.setTop(10);
        card.setShow(ui::ShowMode::Back);
        card.setHandler(ui::CardHandler::None);
    }

    view.Luzes.setEnabled(false);
    view.PiscaLuz.setEnabled(false);
    view.M1.setVisible(false);
    view.Em.setEnabled(true);
}

void Table::EmTimer() {
    view.M1.setVisible(false);
    ++shuffleTicks;
    view.Cart.setVisible(shuffleTicks % 2 == 1);
    view.Cart.setBackIndex(backIndex);
    if (shuffleTicks >= 4) {
        view.Em.setEnabled(false);
        if (isServer) Emb();
    }
}

void Table::Emb() {
    // The hand's state starts afresh.
    cutDone = false;
    hiddenOnTable = false;
    view.EscondeB.setDown(false);
    clearTrickLabels();
    startFreshRound();
    view.Cart.setVisible(false);
    cardsOnTable = 0;
    trickNumber = 1;
    for (int k = 1; k <= 3; ++k) {
        clientHand[k].clear();
        serverHand[k].clear();
        trickResult[k] = kNotPlayed;
    }
    for (ui::CardView* c : {&view.M1, &view.M2, &view.M3, &view.S1, &view.S2, &view.S3})
        c->setVisible(false);

    // Two passes, each card into a uniformly drawn empty slot. The generator is seeded from the
    // system's random source at every shuffle: a seed taken from the clock would let a peer who
    // knows the time predict the deck.
    const rules::Shuffle shuffled = rules::shuffleDeck(services_.random.seed());
    for (int k = 1; k <= rules::kDeckSize; ++k)
        deck[k] = shuffled.deck[static_cast<std::size_t>(k - 1)];

    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        SetCardFromCode(view.deck[i], deck[i]);
        spreadForCut(view.deck[i], i, backIndex,
                     clientCuts ? ui::CardHandler::None : ui::CardHandler::Seleciona);
    }

    for (ui::CardView* c : view.opponentHand()) c->setBackIndex(backIndex);
    for (ui::CardView* c : view.bothHands()) c->setVisible(false);
    dealt = false;

    if (!clientCuts) {
        ShowStatus("Corte o Baralho!!!");
        SendFrame("CORTAR:N");
        SendFrame("ME:Esperando " + myName + ", Cortar");
    } else {
        SendFrame("ME:CORTE O BARALHO");
        SendFrame("CORTAR:S");
        ShowStatus("Esperando " + opponentName + ", Cortar");
    }
}

void Table::dealFrom(int cut) {
    const rules::DealPositions at = rules::dealPositions(cut);
    for (int k = 1; k <= 3; ++k) {
        serverHand[k] = deck[at.serverHand[static_cast<std::size_t>(k - 1)]];
        clientHand[k] = deck[at.clientHand[static_cast<std::size_t>(k - 1)]];
    }
    turnedUpPosition_ = at.turnedUp;
}

void Table::showOwnHandDealt() {
    for (ui::CardView* c : view.opponentHand()) {
        c->setVisible(true);
        c->setShow(ui::ShowMode::Back);
    }
    const bool dark = serverPoints == 11 && clientPoints == 11;
    for (ui::CardView* c : view.ownHand()) {
        c->setVisible(true);
        // In the dark hand (11 to 11) both players play their own cards blind.
        c->setShow(dark ? ui::ShowMode::Back : ui::ShowMode::Face);
        c->setHandler(ui::CardHandler::None);
    }
}

void Table::showHandFaces() {
    SetCardFromCode(view.Sua1, serverHand[1]);
    SetCardFromCode(view.Sua2, serverHand[2]);
    SetCardFromCode(view.Sua3, serverHand[3]);
    // The opponent's cards lie in reverse order: Minha1 holds its third card.
    SetCardFromCode(view.Minha1, clientHand[3]);
    SetCardFromCode(view.Minha2, clientHand[2]);
    SetCardFromCode(view.Minha3, clientHand[1]);
}

void Table::settleDeal() {
    for (int i = 1; i <= ui::DeckCards::size(); ++i) collapse(view.deck[i]);

    const CodeText& vira = deck[turnedUpPosition_];
    manilhaRank = rules::manilhaRankFor(vira);
    const rules::StrengthTable table = rules::buildStrengthTable(manilhaRank);
    for (int k = 1; k <= 13; ++k) strengthTable[k] = table[static_cast<std::size_t>(k - 1)];

    ui::CardView& turned = view.deck[turnedUpPosition_];
    turned.setShow(ui::ShowMode::Face);
    turned.setTop(40);
    turned.setLeft(75);
    services_.waits.paintNow();
}

void Table::finishDeal(bool afterClientCut) {
    trickNumber = 1;
    betweenHands = false;
    handLive = true;
    // A flag left from an earlier hand of eleven would make this hand worth 3: clear both at
    // every deal, whoever cut.
    serverElevenPlayed = false;
    clientElevenPlayed = false;
    serverLedHand = myTurn;

    if (serverPoints == 11 && clientPoints < 11)
        ServerElevenHand();
    else if (clientPoints == 11 && serverPoints < 11)
        afterClientCut ? ClientElevenHandAfterClientCut() : ClientElevenHandAfterServerCut();
    else if (serverPoints == 11 && clientPoints == 11)
        DarkHand();
    else if (serverPoints < 11 && clientPoints < 11)
        AnnounceTurn();
}

void Table::Seleciona(ui::CardView& card) {
    if (clientCuts) return;
    int cut = 0;
    for (int i = 1; i <= ui::DeckCards::size(); ++i)
        if (&view.deck[i] == &card) cut = i;
    if (cut == 0) return;
    dealt = true;

    showOwnHandDealt();
    if (serverPoints == 11 && clientPoints == 11) SendFrame("escuro");

    dealFrom(cut);
    SendFrame("C:" + handCodes(clientHand));
    SendFrame("CC:" + handCodes(serverHand));
    SendFrame("MA:" + deck[turnedUpPosition_]);
    showHandFaces();
    settleDeal();
    finishDeal(false);
}

void Table::DealAfterClientCut(std::string_view frame) {
    // The match engine let through only a cut the server is waiting for, from a position of the
    // deck; only the server deals.
    const std::string_view position = field(frame, 4, 2);
    const int cut = isDecimal(position) ? decimalField(position) : 0;
    if (!isServer || cut < 1 || cut > rules::kDeckSize) return LogUnknown(frame);
    dealt = true;

    showOwnHandDealt();
    dealFrom(cut);
    // The client's cut sends the deal in the reverse order of the server's.
    SendFrame("MA:" + deck[turnedUpPosition_]);
    SendFrame("CC:" + handCodes(serverHand));
    SendFrame("C:" + handCodes(clientHand));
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
    const bool dark = serverPoints == 11 && clientPoints == 11;
    for (ui::CardView* c : view.ownHand()) {
        c->setShow(dark ? ui::ShowMode::Back : ui::ShowMode::Face);
        c->setHandler(ui::CardHandler::None);
    }
    if (dark) SendFrame("escuro");
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        collapse(view.deck[i]);
        view.deck[i].setSelected(false);
    }
}

void Table::ReceiveHandStart() {
    startFreshRound();
    clearTrickLabels();
    // A face-down card of the last hand says nothing about this one.
    hiddenOnTable = false;
    view.Placar.setEnabled(true);
    StartHand();
}

void Table::ReceiveCutRequest(std::string_view frame) {
    // The own blink is still running: keep the loop turning until it ends. The frames that came
    // after this one wait for it (the deal must not be shown before the deck is spread).
    while (view.Em.enabled()) services_.waits.waitForEvents();
    const bool cutsHere = fieldFrom(frame, 8) == "S";
    for (int i = 1; i <= ui::DeckCards::size() && !cutDone; ++i) {
        SetCardFromCode(view.deck[i], deck[i]);
        spreadForCut(view.deck[i], i, backIndex,
                     cutsHere ? ui::CardHandler::cSeleciona : ui::CardHandler::None);
    }
}

void Table::ReceiveClientHand(std::string_view frame) {
    readHand(clientHand, frame, 3);
    SetCardFromCode(view.Sua1, clientHand[1]);
    SetCardFromCode(view.Sua2, clientHand[2]);
    SetCardFromCode(view.Sua3, clientHand[3]);
    showOwnHandDealt();
    // Deck card 10 carries the turned-up card on this side.
    for (int i = 1; i <= ui::DeckCards::size(); ++i)
        if (i != 10) collapse(view.deck[i]);
}

void Table::ReceiveServerHand(std::string_view frame) {
    // Only the server deals; a peer cannot tell the server what its own cards are.
    if (isServer) return LogUnknown(frame);
    readHand(serverHand, frame, 4);
    SetCardFromCode(view.Minha1, serverHand[3]);
    SetCardFromCode(view.Minha2, serverHand[2]);
    SetCardFromCode(view.Minha3, serverHand[1]);
}

void Table::ReceiveTurnedUp(std::string_view frame) {
    view.Em.setEnabled(false);
    cutDone = true;
    betweenHands = false;
    for (int i = 1; i <= ui::DeckCards::size(); ++i) collapse(view.deck[i]);
    const std::string_view vira = field(frame, 4, 3);
    ui::CardView& turned = view.deck[10];
    SetCardFromCode(turned, vira);
    turned.setVisible(true);
    turned.setTop(40);
    turned.setLeft(75);
    turned.setShow(ui::ShowMode::Face);
    manilhaRank = CodeText(vira);
    for (ui::CardView* c : view.opponentHand()) c->setVisible(true);
    trickNumber = 1;
}

}  // namespace quiranda
