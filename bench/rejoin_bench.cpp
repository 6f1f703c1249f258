// SPDX-License-Identifier: GPL-3.0-or-later
// From the client's call again after a lost connection to the first cards of the resumed match
// on its table, over loopback: the way back's frames, the score, the new hand's shuffle, cut and
// deal. The wait's 2 s between calls is not counted: the clock starts at the call.
//
//   rejoin_bench [ROUNDS]
//
// Two runs: with the game's own timers and pauses at their design lengths (the shuffle blink
// lasts 60 ms of it; the cut is clicked as soon as it is offered), and with them off. A third,
// with them off, through a room of a real quiranda-relay: from the guest's lost connection to
// "Partida retomada" on it, both tables calling the meeting server again at once.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "relay/relay_process.h"
#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

struct Figures {
    std::vector<double> resumedMs, dealtMs;
};

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

long count(const std::vector<std::string>& frames, bool (*is)(const std::string&)) {
    return std::count_if(frames.begin(), frames.end(), is);
}

bool isClientHand(const std::string& f) {
    return f.starts_with("C:");
}
bool isResumed(const std::string& f) {
    return f.starts_with(rules::kRejoinResumed);
}

Figures run(int rounds, bool designTimes) {
    TestTable server("SERVIDOR"), client("CLIENTE");
    for (TestTable* t : {&server, &client}) {
        if (designTimes) {
            t->timers.setScale(1.0);
            t->waits.instant = false;
        }
        t->timers.setScale("Volta", 1e3);  // the calls again are made by hand below
    }
    ScriptedPlayer sp(server), cp(client);
    sp.stopBeforeTrick = cp.stopBeforeTrick = 1;  // they cut, and never play
    const quint16 port = server.openServer();
    const rules::RejoinToken token{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};
    server.table.awaitRejoin(token, {3, 4});
    client.table.awaitRejoin(token, {3, 4});
    client.connectTo(port);

    Figures f;
    QElapsedTimer clock;
    for (int r = 0; r < rounds; ++r) {
        if (!pumpUntil([&] { return count(client.received, isClientHand) > r; }, 10000)) {
            std::fprintf(stderr, "round %d: no deal reached the client\n", r);
            std::exit(1);
        }
        const long resumedBefore = count(client.received, isResumed);
        const SocketHandle h = server.sockets.connectedHandle();
        server.sockets.abortConnection();
        server.table.Sockets1SessionClosed(h);
        if (!pumpUntil([&] { return client.table.awaitingRejoin(); })) std::exit(1);

        // The second second of the wait: the client calls again.
        client.table.view.Volta.tick();
        clock.start();
        client.table.view.Volta.tick();
        pumpUntil([&] { return count(client.received, isResumed) > resumedBefore; }, 10000);
        f.resumedMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        pumpUntil([&] { return count(client.received, isClientHand) > r + 1; }, 10000);
        f.dealtMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return f;
}

Figures runThroughARoom(int rounds) {
    RelayProcess relay;
    TestTable host("SERVIDOR"), guest("CLIENTE");
    for (TestTable* t : {&host, &guest}) t->table.relayAddress = "127.0.0.1:" + relay.portText();
    ScriptedPlayer sp(host), gp(guest);
    sp.stopBeforeTrick = gp.stopBeforeTrick = 1;
    std::string code;
    host.dialogs.scripts["TForm9"].push_back([](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText("SERVIDOR");
        f["Ok"].click();
    });
    host.dialogs.scripts["TFormSala"].push_back([&code](ui::Form& f) {
        code = f["Codigo"].caption();
        f["Ok"].click();
    });
    host.table.view.AbrirSala.click();
    if (!pumpUntil([&] { return !code.empty(); })) {
        std::fprintf(stderr, "the room was not opened\n");
        std::exit(1);
    }
    guest.dialogs.scripts["TForm8"].push_back([&code](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText("CLIENTE");
        f.get<ui::EditView>("Ipaddr").setText(code);
        f["Ok"].click();
    });
    guest.table.view.EntrarSala.click();
    if (!pumpUntil([&] { return host.table.players().opponentName == "CLIENTE"; })) {
        std::fprintf(stderr, "the guest did not come\n");
        std::exit(1);
    }
    host.table.view.Placar.setEnabled(true);
    host.table.guarded([&] { host.table.newClick(NewGameSender::Novo1); });

    Figures f;
    QElapsedTimer clock;
    for (int r = 0; r < rounds; ++r) {
        if (!pumpUntil([&] { return count(guest.received, isClientHand) > r; }, 10000)) {
            std::fprintf(stderr, "round %d: no deal reached the guest\n", r);
            std::exit(1);
        }
        const long resumedBefore = count(guest.received, isResumed);
        clock.start();
        const SocketHandle h = guest.sockets.connectedHandle();
        guest.sockets.abortConnection();
        guest.table.Sockets1SessionClosed(h);
        pumpUntil([&] { return count(guest.received, isResumed) > resumedBefore; }, 10000);
        f.resumedMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        pumpUntil([&] { return count(guest.received, isClientHand) > r + 1; }, 10000);
        f.dealtMs.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return f;
}

void print(const char* title, const Figures& f) {
    std::printf("%s (%zu rounds)\n", title, f.dealtMs.size());
    std::printf(
        "  call to \"Partida retomada\" on the client: p50 %.2f ms, p90 %.2f ms, max %.2f ms\n",
        percentile(f.resumedMs, 0.5), percentile(f.resumedMs, 0.9), percentile(f.resumedMs, 1.0));
    std::printf(
        "  call to the client's first cards dealt:  p50 %.2f ms, p90 %.2f ms, max %.2f ms\n",
        percentile(f.dealtMs, 0.5), percentile(f.dealtMs, 0.9), percentile(f.dealtMs, 1.0));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    print("The game's timers and pauses at their design lengths", run(rounds, true));
    print("Timers and pauses off", run(rounds, false));
    print("Through a room, from the lost connection, timers and pauses off",
          runThroughARoom(rounds));
    return 0;
}
