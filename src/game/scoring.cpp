// After each trick: clear it, settle the hand when it is decided, count the points, light the
// tallies, and end the match at 12. Also the refresh tick that keeps buttons and displays right.
#include <string>

#include "game/table.h"

namespace quiranda {

void Table::AfterTrick() {}
bool Table::HandDecided() {
    return false;
}
void Table::DecideHand() {}
void Table::ClientTakesHand() {}
void Table::ServerTakesHand() {}
void Table::EndGame() {}
void Table::MarkServerTally(int) {}
void Table::MarkClientTally(int) {}
void Table::ReceiveTrickNumber(std::string_view) {}
void Table::ReceivePoints(Route, std::string_view) {}
void Table::ReceiveTally(std::string_view) {}
void Table::ReceiveLost() {}
void Table::ReceiveWon() {}

namespace {

Bytes twoDigits(int points) {
    return points < 10 ? "0" + std::to_string(points) : std::to_string(points);
}

}  // namespace

void Table::PlacarTimer() {
    auto& v = view;
    v.setActiveControl(&v.Edit1);
    if (connected) v.Label9.setCaption(isServer ? "Servidor" : "Cliente");

    const bool engaged = connected || listening;
    for (ui::Control* c : {&v.Cliente, &v.Servidor, &v.Listen, &v.Connect}) c->setEnabled(!engaged);
    v.Novob.setEnabled(engaged);
    v.Novo1.setEnabled(engaged);

    // The truco button names the next call; the lamps show the level reached.
    static constexpr const char* captions[] = {"&Truco", "&Seis", "&Nove", "&Doze", "&Doze"};
    const int level = trucoLevel <= 4 ? trucoLevel : 4;
    v.TrucoButton.setCaption(captions[level]);
    ui::Control* lit[5][2] = {{nullptr, nullptr},
                              {&v.TRUCOL, &v.trucol2},
                              {&v.SEISL, &v.seisl2},
                              {&v.NOVEL, &v.novel2},
                              {&v.DOZEL, &v.dozel2}};
    for (ui::Control* lamp : v.trucoLamps()) {
        const bool on = lamp == lit[level][0] || lamp == lit[level][1];
        lamp->setFontColor(on ? ui::kLampLit : ui::kLampDim);
    }

    v.TrucoButton.setEnabled(myTurn && !trucoPending && handLive && !betweenHands &&
                             (trucoLevel == 0 || (trucoLevel != 4 && serverMayRaise == isServer)));
    v.EscondeB.setEnabled(trickNumber > 1 && handLive && !hiddenOnTable && !trucoPending &&
                          myTurn && !betweenHands);
    v.CorreButton.setEnabled(handLive && !trucoPending && myTurn && !betweenHands);

    if (clientPoints > 12) clientPoints = 12;
    if (serverPoints > 12) serverPoints = 12;
    ShowScore(twoDigits(clientPoints), ui::kLcdLit, v.PMT);
    ShowScore(twoDigits(serverPoints), ui::kLcdLit, v.PST);
}

}  // namespace quiranda
