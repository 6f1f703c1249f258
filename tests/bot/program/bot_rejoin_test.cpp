// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-bot as the client of a match whose connection is lost: it calls again the server it
// played, on that server's own address and port, and the match goes on.
#include <gtest/gtest.h>

#include <QProcess>

#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

TEST(BotRejoin, AClientBotCallsItsOwnServerAgainAndTheMatchGoesOn) {
    TestTable server("SERVIDOR");
    ScriptedPlayer player(server);
    bool holding = false;
    player.holdWhen = [&] { return holding; };
    // Any port but the game's usual one: the call again must go where the first call went.
    const quint16 port = server.openServer();
    ASSERT_NE(port, 5000);
    QProcess bot;
    bot.start(QUIRANDA_BOT_PROGRAM,
              {"--connect", QString("127.0.0.1:%1").arg(port), "--fast", "--level", "0"});
    ASSERT_TRUE(bot.waitForStarted(10000));
    Table& t = server.table;
    ASSERT_TRUE(pumpUntil([&] { return t.players().opponentName == "MAQUINA"; }, 10000));
    t.view.Placar.setEnabled(true);
    t.guarded([&] { t.newClick(NewGameSender::Novo1); });
    ASSERT_TRUE(pumpUntil(
        [&] {
            return t.engine().points(rules::Side::Client) + t.engine().points(rules::Side::Server) >
                   0;
        },
        20000));
    holding = true;
    const std::array<int, 2> settled = {t.engine().points(rules::Side::Client),
                                        t.engine().points(rules::Side::Server)};
    // The connection breaks under both tables (a reset), and the server's table waits.
    const SocketHandle h = server.sockets.connectedHandle();
    server.sockets.abortConnection();
    t.Sockets1SessionClosed(h);
    ASSERT_TRUE(t.awaitingRejoin());

    const std::string resumed =
        "Partida retomada: " + std::to_string(settled[0]) + " x " + std::to_string(settled[1]);
    ASSERT_TRUE(pumpUntil([&] { return has(server.logTexts(), resumed); }, 15000));
    EXPECT_FALSE(t.awaitingRejoin());
    holding = false;
    player.poke();
    bot.kill();
    bot.waitForFinished(5000);
}
