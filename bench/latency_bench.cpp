// SPDX-License-Identifier: GPL-3.0-or-later
// From a player's click on a card to the other table showing it, over loopback with the waits
// off: the frame's trip through both tables' event loops, splitters and routers.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    for (TestTable* t : {&pair.server, &pair.client})
        t->dialogs.always["TForm12"] = [](ui::Form& f) { f["Sim"].click(); };

    QElapsedTimer clock;
    clock.start();
    std::vector<double> micros;
    qint64 clickedAt = -1;
    auto startClock = [&](const ScriptedPlayer::Turn&) {
        clickedAt = clock.nsecsElapsed();
        return true;
    };
    server.beforePlay = startClock;
    client.beforePlay = startClock;
    // The played card appears on the other table: S1 on the client, M1 on the server.
    auto stopClock = [&](ui::Control& c, ui::Prop p) {
        if (p != ui::Prop::Visible || !c.visible() || clickedAt < 0) return;
        micros.push_back(static_cast<double>(clock.nsecsElapsed() - clickedAt) / 1000.0);
        clickedAt = -1;
    };
    pair.client.table.view.addListener([&](ui::Control& c, ui::Prop p) {
        if (&c == &pair.client.table.view.S1) stopClock(c, p);
    });
    pair.server.table.view.addListener([&](ui::Control& c, ui::Prop p) {
        if (&c == &pair.server.table.view.M1) stopClock(c, p);
    });

    const int matches = argc > 1 ? std::atoi(argv[1]) : 20;
    for (int m = 0; m < matches; ++m) {
        pair.server.table.newClick(NewGameSender::Novo1);
        pumpUntil([&] { return !pair.client.table.view.Vitoria.visible(); });
        pumpUntil(
            [&] {
                return pair.client.table.view.Vitoria.visible() &&
                       !pair.server.table.flow().handLive;
            },
            60000);
    }
    std::sort(micros.begin(), micros.end());
    if (micros.empty()) return 1;
    auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
    std::printf(
        "cards played: %zu  click to peer's table: median %.1f us, p90 %.1f us, max %.1f us\n",
        micros.size(), at(0.5), at(0.9), micros.back());
    return 0;
}
