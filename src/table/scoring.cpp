// SPDX-License-Identifier: GPL-3.0-or-later
// After each trick: clear it, settle the hand when it is decided, count the points, light the
// tallies, and end the match at 12. Also the refresh tick that keeps buttons and displays right.
#include <string>

#include "rules/hand.h"
#include "rules/number.h"
#include "table/card_faces.h"
#include "table/table.h"
#include "view/shown.h"
#include "view/table_layout.h"

namespace quiranda {

namespace {

// The match's result over the table, for the player of this side.
Bytes wonText(std::string_view name) {
    return ui::fill(ui::Shown::tr("%1, Você Ganhou!!! Parabéns"_w), {name});
}

Bytes lostText(std::string_view name) {
    return ui::fill(ui::Shown::tr("%1, Você Perdeu!!!"_w), {name});
}

Bytes twoDigits(int points) {
    return points < 10 ? "0" + std::to_string(points) : std::to_string(points);
}

// The lit picture of a tally light: green for points 1..4, yellow 5..8, red 9..12.
int litLamp(int point) {
    return point <= 4 ? 1 : point <= 8 ? 3 : 5;
}

}  // namespace

int Table::trickOnTable() const {
    const rules::HandState& hand = engine_.hand();
    switch (engine_.phase()) {
        case rules::MatchPhase::Idle:
            return 0;
        case rules::MatchPhase::TrickDone:
            return hand.trick - 1;  // judged, and still on the table
        default:
            return hand.trick;
    }
}

int Table::cardsOnTable() const {
    const int t = trickOnTable();
    if (t < 1 || t > 3) return 0;
    int down = 0;
    for (const auto& played : engine_.hand().played)
        if (played[static_cast<std::size_t>(t - 1)] != rules::kNoCard) ++down;
    return down;
}

void Table::AfterTrick() {
    nextTrickDue_ = false;
    const int t = trickOnTable();
    if (t >= 1 && t <= 3) {
        flow_.handLive = true;
        view.M1.setVisible(false);
        (t == 1 ? view.S1 : t == 2 ? view.S2 : view.S3).setVisible(false);
        SendFrame("LIMPA");
        setTrickLabels(t);
    }
    if (HandDecided()) return;

    // The engine opens the next trick with this frame.
    SendFrame("NJ:" + std::to_string(t + 1));
    view.TrucoButton.setEnabled(false);
    view.CorreButton.setEnabled(false);
    view.EscondeB.setEnabled(false);
    ShowStatus(ui::fill(ui::Shown::tr("JOGADA %1"), {std::to_string(trickOnTable())}));
    AnnounceTurn();
}

// No step of the game sends "CONTINUE": the next-trick step it asks for runs only when a judged
// trick waits for it. Obeyed at any other moment, a peer could skip tricks, or have a hand it won
// settled again and again until the match was its own.
void Table::receiveContinue(std::string_view frame) {
    if (!connection_.isServer || !nextTrickDue_) return logUnknown(frame);
    AfterTrick();
}

bool Table::HandDecided() {
    // After the third trick the hand is always decided; after the second when the engine says
    // the first two decided it.
    if (trickOnTable() == 3 ||
        (trickOnTable() == 2 && engine_.hand().phase == rules::Phase::Over)) {
        DecideHand();
        return true;
    }
    return false;
}

void Table::DecideHand() {
    flow_.handLive = false;
    for (ui::CardView* c : view.playedCards()) c->setVisible(false);
    view.TrucoButton.setEnabled(false);
    view.CorreButton.setEnabled(false);
    view.EscondeB.setEnabled(false);

    // The match engine settled the hand with its last card.
    const rules::HandState& hand = engine_.hand();
    if (hand.phase != rules::Phase::Over) return;  // nothing is settled
    if (hand.drawn) return nobodyTakesHand();
    if (hand.taker == rules::Side::Client)
        ClientTakesHand();
    else
        ServerTakesHand();
}

void Table::ClientTakesHand() {
    takeHand(true, score().clientPoints);
}

void Table::ServerTakesHand() {
    takeHand(false, score().serverPoints);
}

// Three tied tricks where the set says nobody scores: the labels say so and the next hand
// is dealt, with no tally and no points.
void Table::nobodyTakesHand() {
    flow_.handLive = false;
    ShowStatus(ui::Shown::tr("EMPATOU"));
    SendFrame("ME:EMPATOU");
    view.Label8.setCaption(ui::Shown::tr("Empate"));
    view.Label18.setCaption(ui::Shown::tr("Empate"));
    SendFrame("=C:Empate");
    SendFrame("=S:Empate");
    for (ui::CardView* c : view.playedCards()) c->setVisible(false);
    deal_.nextStarter = !deal_.nextStarter;
    deal_.serverLeads = deal_.nextStarter;
    deal_.betweenHands = true;
    StartHand();
}

void Table::takeHand(bool clientTakes, int from) {
    int points = from;
    const auto before = static_cast<std::uint8_t>(points);
    flow_.handLive = false;

    if (clientTakes) {
        ShowStatus(ui::fill(ui::Shown::tr("%1, LEVOU..."), {players_.opponentName}));
        SendFrame("ME:" + ui::Shown::tr("VOCE LEVOU..."));
    } else {
        ShowStatus(ui::Shown::tr("VOCE LEVOU..."));
        SendFrame("ME:" + ui::fill(ui::Shown::tr("%1, LEVOU..."), {players_.myName}));
    }
    const Bytes clientWords = clientTakes ? ui::Shown::tr("Ganhou") : ui::Shown::tr("Perdeu");
    const Bytes serverWords = clientTakes ? ui::Shown::tr("Perdeu") : ui::Shown::tr("Ganhou");
    view.Label8.setCaption(clientWords);
    view.Label18.setCaption(serverWords);
    SendFrame("=C:" + clientWords);
    SendFrame("=S:" + serverWords);
    for (ui::CardView* c : view.playedCards()) c->setVisible(false);
    deal_.nextStarter = !deal_.nextStarter;

    // The opponent's accepted hand of eleven is worth 3 to the taker.
    const rules::Side opponent = clientTakes ? rules::Side::Server : rules::Side::Client;
    const bool opponentEleven =
        engine_.hand().elevenPlayed[static_cast<std::size_t>(rules::seat(opponent))];
    const rules::HandValue value =
        rules::handValue(engine_.hand().level, opponentEleven, ruleSet());
    for (int i = 0; i < value.points; ++i) {
        ++points;
        clientTakes ? MarkClientTally(points) : MarkServerTally(points);
    }
    SendFrame((clientTakes ? "LL2" : "LL1") + std::to_string(value.reported) + ":" +
              std::to_string(before));

    deal_.serverLeads = deal_.nextStarter;
    // Sent as counted, 11 + 3 as 14: every receiver clamps to 12.
    SendFrame((clientTakes ? "PA:" : "PB:") + std::to_string(points));

    if (points >= 12) return EndGame(points);
    deal_.betweenHands = true;
    StartHand();
}

void Table::EndGame(int winnerCounted) {
    view.Vitoria.setVisible(true);
    flow_.handLive = false;
    if (score().serverPoints > score().clientPoints) {
        for (ui::Control* c : view.victoryPictures()) c->setVisible(true);
        SendFrame("LIMPA");
        view.Vitoria.setCaption(wonText(players_.myName));
        for (int i = 0; i < 3; ++i) ShowStatus(ui::Shown::tr("Parabens!!!, Voce Ganhou"));
        SendFrame("ME:" + ui::Shown::tr("Voce Perdeu!!!"));
        SendFrame("Perdedor");
    } else {
        SendFrame("LIMPA");
        view.Vitoria.setCaption(lostText(players_.myName));
        SendFrame("ME:" + ui::Shown::tr("Voce Ganhou!!!"));
        SendFrame("Vencedor");
        // The client player's points as counted, as in the tally before.
        SendFrame("PA:" + std::to_string(winnerCounted));
        SendFrame("PB:" + std::to_string(score().serverPoints));
    }
    resetTableAfterMatch();
}

void Table::resetTableAfterMatch() {
    startFreshRound();
    for (ui::Control* c :
         {static_cast<ui::Control*>(&view.TrucoButton), &view.CorreButton, &view.EscondeB})
        c->setEnabled(false);
    if (!connection_.isServer) services_.waits.paintNow();
    for (ui::CardView* c : view.ownHand()) c->setEnabled(false);
    clearTrickLabels();
    for (ui::CardView* c : view.bothHands()) c->setVisible(false);
    for (int i = 1; i <= ui::DeckCards::size(); ++i) {
        ui::CardView& card = view.deck[i];
        SetCardFromCode(card, deal_.deck[i]);
        card.setShow(ui::ShowMode::Back);
        card.setBackIndex(options_.backIndex);
        ui::layout::inMatchEndRow(card, i);
        card.setSelected(false);
        card.setArmed(std::nullopt);
    }
    view.Luzes.setEnabled(true);
}

void Table::MarkServerTally(int k) {
    if (k >= 1 && k <= 12) SetLight(*view.serverTally[static_cast<std::size_t>(k)], litLamp(k));
}

void Table::MarkClientTally(int k) {
    if (k >= 1 && k <= 12) SetLight(*view.clientTally[static_cast<std::size_t>(k)], litLamp(k));
}

void Table::receiveTrickNumber(const Message& message) {
    // The engine has opened the trick; a number that is not a number is an error here.
    decimalField(message.field());
}

void Table::receivePoints(const Message& message) {
    // The engine has taken the points; a field that is no number is an error here.
    decimalField(message.field().substr(0, 2));
    if (message.route == Route::ClientPoints)
        ShowScore(twoDigits(score().clientPoints), ui::kLcdLit, view.PMT);
    else
        ShowScore(twoDigits(score().serverPoints), ui::kLcdLit, view.PST);
}

void Table::receiveTally(const Message& message) {
    std::string_view rest = message.field();
    const bool server = !rest.empty() && rest.front() == '1';
    if (!rest.empty()) rest.remove_prefix(1);
    const auto colon = rest.find(':');
    const std::string_view count = rest.substr(0, colon);
    const std::string_view from =
        colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    const int n = decimalField(count) & 0xFF;
    const long long p = decimalField(from);
    for (int i = 1; i <= n; ++i) {
        const long long k = p + i;
        if (k < 1 || k > 12) continue;
        server ? MarkServerTally(static_cast<int>(k)) : MarkClientTally(static_cast<int>(k));
    }
}

void Table::receiveLost() {
    // Only the server ends a match.
    if (connection_.isServer) return logUnknown("Perdedor");
    view.Placar.setEnabled(false);
    flow_.handLive = false;
    view.Vitoria.setVisible(true);
    view.Vitoria.setCaption(lostText(players_.myName));
    resetTableAfterMatch();
}

void Table::receiveWon() {
    if (connection_.isServer) return logUnknown("Vencedor");
    view.Placar.setEnabled(false);
    flow_.handLive = false;
    for (ui::Control* c : view.victoryPictures()) c->setVisible(true);
    view.Vitoria.setVisible(true);
    view.Vitoria.setCaption(wonText(players_.myName));
    ShowStatus(ui::Shown::tr("Parabens!!!, Voce Ganhou"));
    pauseForFrame(1000);
    resetTableAfterMatch();
}

void Table::PlacarTimer() {
    auto& v = view;
    // Typing always reaches the chat line, unless the player has handed the keyboard to the table.
    if (!v.keysAtTable()) v.setActiveControl(&v.Edit1);
    if (connection_.connected)
        v.Label9.setCaption(connection_.isServer ? ui::Shown::tr("Servidor")
                                                 : ui::Shown::tr("Cliente"));

    // A table that waits for the other player of its match to come back is engaged too, but no
    // new match starts before he is back or the wait is over.
    const bool engaged = connection_.connected || connection_.listening || awaitingRejoin();
    for (ui::Control* c : {&v.Cliente, &v.Servidor, &v.Listen, &v.Connect}) c->setEnabled(!engaged);
    v.Novob.setEnabled(engaged && !awaitingRejoin());
    v.Novo1.setEnabled(engaged && !awaitingRejoin());

    // The truco button names the next call; the lamps show the level the hand in play reached,
    // each named as the set names its call.
    const rules::RuleSet& set = ruleSet();
    const int level =
        engine_.phase() == rules::MatchPhase::Idle ? 0 : std::clamp(engine_.hand().level, 0, 4);
    v.TrucoButton.setCaption(set.buttonCaptions[static_cast<std::size_t>(std::min(level, 3))]);
    ui::Control* lamps[4] = {&v.TRUCOL, &v.SEISL, &v.NOVEL, &v.DOZEL};
    for (std::size_t k = 0; k < 4; ++k) lamps[k]->setCaption(set.callNames[k]);
    ui::Control* lit[5][2] = {{nullptr, nullptr},
                              {&v.TRUCOL, &v.trucol2},
                              {&v.SEISL, &v.seisl2},
                              {&v.NOVEL, &v.novel2},
                              {&v.DOZEL, &v.dozel2}};
    for (ui::Control* lamp : v.trucoLamps()) {
        const bool on = lamp == lit[level][0] || lamp == lit[level][1];
        lamp->setFontColor(on ? ui::kLampLit : ui::kLampDim);
    }

    refreshPlayControls();

    ShowScore(twoDigits(score().clientPoints), ui::kLcdLit, v.PMT);
    ShowScore(twoDigits(score().serverPoints), ui::kLcdLit, v.PST);
}

}  // namespace quiranda
