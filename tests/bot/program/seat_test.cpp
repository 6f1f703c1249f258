// SPDX-License-Identifier: GPL-3.0-or-later
// The computer takes the empty seat of a match whose connection was lost: a real quiranda-bot
// joins the table that waits, or becomes the server the waiting client joins, at the match's
// score, and the match plays to its end.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <memory>
#include <optional>

#include "driver/practice.h"
#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

using Score = std::array<int, 2>;  // client, server

// Drops the link from the server's end. The handle is read while the connection still stands,
// because the close handler called last has to be told which session ended. Calling that handler
// here lets the server's table know at once; the client finds out through its own socket, so
// callers pump until it waits for a rejoin.
void loseConnection(TestTable& server) {
    const SocketHandle h = server.sockets.connectedHandle();
    server.sockets.abortConnection();
    server.table.Sockets1SessionClosed(h);
}

// True once the table has stopped waiting and its log holds the resume line with exactly this
// score, client's points first: {3, 1} looks for "Partida retomada: 3 x 1". A match resumed at any
// other score never satisfies it, so the caller's wait times out.
bool resumedAt(TestTable& t, Score s) {
    const std::string text =
        "Partida retomada: " + std::to_string(s[0]) + " x " + std::to_string(s[1]);
    return !t.table.awaitingRejoin() && has(t.logTexts(), text);
}

// Reads the rules engine rather than the table's displayed score, in the client-then-server order
// that Score and the resume line share.
Score engineScore(const Table& t) {
    return {t.engine().points(rules::Side::Client), t.engine().points(rules::Side::Server)};
}

// The seat is taken when the player presses the button; the computer plays fast and at level 0.
std::unique_ptr<bot::PracticeOpponent> pressComputer(TestTable& t) {
    // Filled by the hook while click() runs, so a null return means the press started no opponent;
    // both callers assert on that. The caller owns the opponent and keeps it until the match is
    // over.
    std::unique_ptr<bot::PracticeOpponent> seat;
    t.hooks.continueAgainstComputer = [&] {
        seat = bot::takeEmptySeat(t.table, QUIRANDA_BOT_PROGRAM, 0, {"--fast"});
    };
    // Offered from the start of the wait, now that someone can take the seat.
    t.table.view.Computador.setEnabled(true);
    t.table.view.Computador.click();
    return seat;
}

// Either side may win, so the larger score is the one tested against 12, together with the victory
// sign. A failed ASSERT leaves only this helper: after a timeout the two checks below are skipped
// and the calling test carries on.
void expectPlayedToTheEnd(TestTable& t) {
    ASSERT_TRUE(pumpUntil(
        [&] {
            return t.table.view.Vitoria.visible() &&
                   std::max(t.table.score().clientPoints, t.table.score().serverPoints) >= 12;
        },
        60000));
    // Neither this seat's steps nor those of the computer opposite were refused, so both sides
    // agreed on the state of the match after the resume.
    EXPECT_EQ(t.table.ownStepsRefused(), 0);
    EXPECT_EQ(t.table.peerStepsRefused(), 0);
}

}  // namespace

TEST(Seat, TheComputerTakesTheSeatOfWhicheverSideLeft) {
    for (const bool clientLeft : {true, false}) {
        SCOPED_TRACE(clientLeft ? "the client left" : "the server left");
        TestTable server("SERVIDOR"), client("CLIENTE");
        client.connectTo(server.openServer());
        ASSERT_TRUE(pumpUntil([&] { return server.table.players().opponentName == "CLIENTE"; }));
        TestTable& stays = clientLeft ? server : client;
        ScriptedPlayer sp(server), cp(client);
        // Shared by both scripted players. While it is true they make no move, so the score cannot
        // change between being read and being compared with the resumed one.
        bool holding = false;
        sp.holdWhen = cp.holdWhen = [&] { return holding; };
        server.table.view.Placar.setEnabled(true);
        server.table.guarded([&] { server.table.newClick(NewGameSender::Novo1); });
        // Waits for a point on either side, so that a resume at the settled score cannot be
        // confused with a new match starting at 0 x 0.
        ASSERT_TRUE(pumpUntil(
            [&] { return engineScore(server.table)[0] + engineScore(server.table)[1] > 0; },
            20000));
        holding = true;
        const Score settled = engineScore(server.table);
        // The connection is broken from the server's end in both rounds; clientLeft only decides
        // which of the two tables goes on with the computer.
        loseConnection(server);
        ASSERT_TRUE(pumpUntil([&] { return client.table.awaitingRejoin(); }));

        auto seat = pressComputer(stays);
        ASSERT_TRUE(seat);
        ASSERT_TRUE(pumpUntil([&] { return resumedAt(stays, settled); }, 10000)) << [&] {
            std::string all;
            for (const auto& l : stays.logTexts()) all += l + "\n";
            for (const auto& l : stays.received) all += "< " + l + "\n";
            return all;
        }();
        EXPECT_EQ(stays.table.score().clientPoints, settled[0]);
        EXPECT_EQ(stays.table.score().serverPoints, settled[1]);
        EXPECT_EQ(stays.table.players().opponentName, "MAQUINA");
        // Lifted before the poke, so that the player who stayed finds the hold gone when it is
        // prompted to move.
        holding = false;
        (clientLeft ? sp : cp).poke();
        expectPlayedToTheEnd(stays);
    }
}

TEST(Seat, AServerKilledOutrightLeavesTheClientToGoOnAgainstTheComputer) {
    QProcess serverBot;
    // Port 0 lets the system pick a free port, so the real one has to be read from the program's
    // first line of output.
    serverBot.start(QUIRANDA_BOT_PROGRAM, {"--listen", "0", "--bind", "127.0.0.1", "--fast",
                                           "--level", "0", "--wait-for-new-game"});
    ASSERT_TRUE(serverBot.waitForStarted());
    ASSERT_TRUE(serverBot.waitForReadyRead(10000));
    const QByteArray first = serverBot.readLine().trimmed();
    ASSERT_TRUE(first.startsWith("listening on "));
    // Skips the 13 characters of "listening on ": from "listening on 40123" it takes 40123.
    const auto port = static_cast<quint16>(first.mid(13).toUInt());

    TestTable client("CLIENTE");
    ScriptedPlayer player(client);
    bool holding = false;
    player.holdWhen = [&] { return holding; };
    client.connectTo(port);
    ASSERT_TRUE(pumpUntil(
        [&] {
            // The kill must come after the client holds a rejoin token as well as after the first
            // point.
            return client.table.rejoinToken() &&
                   client.table.score().clientPoints + client.table.score().serverPoints > 0;
        },
        20000));
    // The client is held first, so it plays nothing more on its own while the server dies. SIGKILL
    // cannot be caught: the server sends no farewell, and the client has only the broken
    // connection to go by.
    holding = true;
    ::kill(static_cast<pid_t>(serverBot.processId()), SIGKILL);
    ASSERT_TRUE(serverBot.waitForFinished(5000));
    ASSERT_TRUE(pumpUntil([&] { return client.table.awaitingRejoin(); }));
    const Score settled = client.table.awaitedScore();
    // The score the client offers to resume from must be the one its own engine reached.
    EXPECT_EQ(settled, engineScore(client.table));

    auto seat = pressComputer(client);
    ASSERT_TRUE(seat);
    ASSERT_TRUE(pumpUntil([&] { return resumedAt(client, settled); }, 10000));
    EXPECT_EQ(client.table.score().clientPoints, settled[0]);
    EXPECT_EQ(client.table.score().serverPoints, settled[1]);
    holding = false;
    player.poke();
    expectPlayedToTheEnd(client);
}
