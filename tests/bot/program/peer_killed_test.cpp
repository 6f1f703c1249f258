// SPDX-License-Identifier: GPL-3.0-or-later
// The other player's program dies in the middle of a hand: the survivor must reach the
// not-connected controls and be able to open a new game for the next player.
#include <gtest/gtest.h>

#include <QProcess>
#include <algorithm>

#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

void joinWithBot(QProcess& bot, quint16 port) {
    bot.start(QUIRANDA_BOT_PROGRAM,
              {"--connect", QString("127.0.0.1:%1").arg(port), "--fast", "--level", "0"});
    ASSERT_TRUE(bot.waitForStarted(10000));
}

}  // namespace

TEST(PeerKilled, TheSurvivorReachesTheNotConnectedControlsAndCanHostAgain) {
    TestTable server("SERVIDOR");
    ScriptedPlayer player(server);
    Table& t = server.table;
    // A table without the way back to a match: the close ends it (the wait for a player who
    // comes back has tests of its own).
    t.rejoinOffered = false;
    QProcess first;
    joinWithBot(first, server.openServer());
    ASSERT_TRUE(pumpUntil(
        [&] { return t.connection().connected && t.players().opponentName == "MAQUINA"; }, 10000));
    t.view.Novob.click();
    ASSERT_TRUE(pumpUntil([&] { return has(server.sent, "NJ:2"); }, 10000));

    first.kill();  // no goodbye: the process is gone
    ASSERT_TRUE(first.waitForFinished(10000));
    ASSERT_TRUE(pumpUntil([&] { return !t.connection().connected; }, 10000));
    EXPECT_FALSE(t.flow().handLive);
    // A hand that had just started is not dealt against nobody.
    pumpFor(100);
    EXPECT_FALSE(t.flow().handLive);
    EXPECT_EQ(t.view.deck[1].armed(), ui::CardAction());
    EXPECT_TRUE(t.view.Listen.enabled());
    EXPECT_TRUE(t.view.Connect.enabled());
    EXPECT_FALSE(t.view.CloseB.enabled());
    EXPECT_FALSE(t.view.Desconectar.enabled());
    EXPECT_FALSE(t.view.Sua1.visible());

    server.sent.clear();
    QProcess second;
    joinWithBot(second, server.openServer());
    ASSERT_TRUE(pumpUntil(
        [&] { return t.connection().connected && t.players().opponentName == "MAQUINA"; }, 10000));
    t.view.Novob.click();
    ASSERT_TRUE(pumpUntil([&] { return has(server.sent, "EMB"); }, 10000));
    second.kill();
    second.waitForFinished(10000);
}
