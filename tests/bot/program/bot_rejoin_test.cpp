// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-bot as the client of a match whose connection is lost: it calls again the server it
// played, on that server's own address and port, and the match goes on.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <QProcess>

#include "driver/bot_session.h"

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

namespace {

// This process's own end of the connection between 127.0.0.1:`localPort` and a peer.
int connectedSocketAt(quint16 localPort) {
    for (int fd = 3; fd < 1024; ++fd) {
        sockaddr_storage mine{}, peer{};
        socklen_t n = sizeof mine, m = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&mine), &n) != 0 ||
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &m) != 0)
            continue;
        quint16 port = 0;
        if (mine.ss_family == AF_INET)
            port = ntohs(reinterpret_cast<sockaddr_in*>(&mine)->sin_port);
        else if (mine.ss_family == AF_INET6)
            port = ntohs(reinterpret_cast<sockaddr_in6*>(&mine)->sin6_port);
        if (port == localPort) return fd;
    }
    return -1;
}

}  // namespace

// The connection goes after a match has ended and before the next one was asked for: the match
// comes back at its final score, and the server's side asks for the next one as after any match
// (both sides used to wait for each other for ever).
TEST(BotRejoin, AMatchLostBetweenItsEndAndTheNextOneIsFollowedByTheNext) {
    bot::SessionOptions server;
    server.port = 0;
    server.bind = "127.0.0.1";
    server.fast = true;
    server.seed = 31;
    server.level = 0;
    bot::SessionOptions client = server;
    client.server = false;
    client.seed = 32;
    client.matches = 2;
    bot::BotSession s(server);
    ASSERT_TRUE(s.start());
    client.port = s.listeningPort();
    bot::BotSession c(client);
    bool cut = false;
    s.onMatch = [&](const bot::MatchLine& line) {
        if (line.number != 1) return;
        const int fd = connectedSocketAt(s.listeningPort());
        ASSERT_GE(fd, 0);
        ::shutdown(fd, SHUT_RDWR);
        // The server's table takes the loss in before the session would start the next match.
        cut = pumpUntil([&] { return s.table().awaitingRejoin(); }, 10000);
    };
    std::vector<std::string> resumed;
    c.onNotice = [&](const std::string& text) {
        if (text.starts_with("Partida retomada")) resumed.push_back(text);
    };
    int matches = 0;
    c.onMatch = [&](const bot::MatchLine&) { ++matches; };
    bool done = false;
    int status = -1;
    c.onFinished = [&](int st, const std::string&) {
        done = true;
        status = st;
    };
    c.start();
    ASSERT_TRUE(pumpUntil([&] { return done; }, 60000)) << "the second match never came";
    EXPECT_TRUE(cut);
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_NE(resumed.front().find("12"), std::string::npos) << resumed.front();
    EXPECT_EQ(matches, 2);
    EXPECT_EQ(status, 0);
}
