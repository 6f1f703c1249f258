// SPDX-License-Identifier: GPL-3.0-or-later
// Two quiranda-bot programs meet in a room of a quiranda-relay program, as a script would
// start them: the opener prints the code, the other joins with it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "relay_process.h"

using namespace quiranda::testing;

namespace {

// The relay must already be running, as its port is known only after it starts. The arguments of
// each bot follow the shared ones.
QStringList botArgs(const RelayProcess& relay, QStringList more) {
    return QStringList{"--relay", QString::fromStdString("127.0.0.1:" + relay.portText()), "--fast",
                       "--level", "1"} +
           more;
}

// Gives -1 both for a program that had to be killed after a minute and for one that crashed, so
// neither can pass for an exit code the tests expect.
int finished(QProcess& p) {
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Two programs that play each other are waited for together, and the output of both is read
// all the while. Waiting for one alone would leave the other's pipes unread, and
// a program whose pipe is full stops in the middle of its match, and its peer with it.
std::pair<int, int> bothFinished(QProcess& a, QProcess& b) {
    const auto ended = [](const QProcess& p) { return p.state() == QProcess::NotRunning; };
    pumpUntil([&] { return ended(a) && ended(b); }, 60000);
    const auto status = [&](QProcess& p) {
        if (!ended(p)) return finished(p);
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    return {status(a), status(b)};
}

// What a bot's table said about its connection, for a failure's message.
std::string connectionNews(const QByteArray& out) {
    std::string news;
    for (const QByteArray& line : out.split('\n'))
        if (line.startsWith("table: ")) news += line.toStdString() + "\n";
    return news;
}

}  // namespace

TEST(RelayBots, TwoBotProgramsMeetInARoomAndPlayTheirMatches) {
    RelayProcess relay;
    QProcess host, guest;
    host.start(QUIRANDA_BOT_PROGRAM, botArgs(relay, {"--open-room", "--matches", "2"}));
    // The guest cannot start before this line is out, since the code in it is its only way into
    // the room.
    ASSERT_TRUE(pumpUntil([&] { return host.canReadLine(); }, 10000));
    const QString line = host.readLine().trimmed();
    // The whole line must match: "room K7M2QX" yields K7M2QX, while a code with a 0 or a 1 fails.
    const auto m = QRegularExpression("^room ([2-9A-Z]{6})$").match(line);
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    guest.start(QUIRANDA_BOT_PROGRAM, botArgs(relay, {"--join", m.captured(1), "--name", "OUTRO"}));
    EXPECT_EQ(finished(host), 0) << host.readAllStandardError().toStdString();
    EXPECT_EQ(finished(guest), 0) << guest.readAllStandardError().toStdString();
    const QString played = host.readAllStandardOutput();
    // The guest's name comes first and the score is left open, as in "match 1: OUTRO 12 x 7
    // MAQUINA".
    EXPECT_TRUE(played.contains(QRegularExpression("match 1: OUTRO \\d+ x \\d+ MAQUINA")))
        << played.toStdString();
    EXPECT_TRUE(played.contains("match 2: ")) << played.toStdString();
    EXPECT_TRUE(guest.readAllStandardOutput().contains("match 2: "));
}

TEST(RelayBots, BotsInTheQuickMatchPlayTheNextWhoWantsTheSameRules) {
    RelayProcess relay;
    QProcess other, first, second;
    other.start(QUIRANDA_BOT_PROGRAM,
                botArgs(relay, {"--quick", "--rules", "mineiro", "--name", "MINEIRO"}));
    ASSERT_TRUE(pumpUntil(
        [&] { return relay.counters().find("in the quick queue 1") != std::string::npos; }, 10000));
    first.start(QUIRANDA_BOT_PROGRAM,
                botArgs(relay, {"--quick", "--matches", "2", "--name", "UM"}));
    second.start(QUIRANDA_BOT_PROGRAM,
                 botArgs(relay, {"--quick", "--matches", "2", "--name", "DOIS"}));
    EXPECT_EQ(finished(first), 0) << first.readAllStandardError().toStdString();
    EXPECT_EQ(finished(second), 0) << second.readAllStandardError().toStdString();
    const QString played = first.readAllStandardOutput() + second.readAllStandardOutput();
    // Whichever waited longer was the server side; both name the two of them.
    EXPECT_EQ(played.count(QRegularExpression("match 2: (UM|DOIS) \\d+ x \\d+ (UM|DOIS)")), 2)
        << played.toStdString();
    // The one who wants another rule set is still waiting, untouched.
    EXPECT_EQ(other.state(), QProcess::Running);
    EXPECT_FALSE(other.readAllStandardOutput().contains("match"));
    other.kill();
    other.waitForFinished();
}

TEST(RelayBots, AJoinWithAWrongCodeEndsTheBotWithTheServersWords) {
    RelayProcess relay;
    QProcess guest;
    // No room was opened on this relay, so no code can match one.
    guest.start(QUIRANDA_BOT_PROGRAM, botArgs(relay, {"--join", "ab3-def"}));
    EXPECT_EQ(finished(guest), 1);
    EXPECT_TRUE(guest.readAllStandardError().contains("Sala não encontrada"));
}

// Two bots in a room know they are: when the meeting server goes in the middle of a match,
// neither falls back to the direct way back (the opener listening on the game's port, the
// guest calling port 5000 of its own computer with the match's token). They come back through
// the room once the server is up again, and play their matches to the end.
TEST(RelayBots, ARoomPairComesBackThroughTheRestartedServerAndNeverCallsDirectly) {
    // Whatever calls 127.0.0.1:5000 meanwhile is heard; the bots are known by their names.
    QTcpServer catcher;
    if (!catcher.listen(QHostAddress::LocalHost, 5000)) GTEST_SKIP() << "port 5000 is taken";
    std::string heard;
    QObject::connect(&catcher, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = catcher.nextPendingConnection())
            QObject::connect(s, &QTcpSocket::readyRead, [s, &heard] { heard += s->readAll(); });
    });
    const auto calledDirectly = [&] { return heard.find("N:SALA") != std::string::npos; };
    auto relay = std::make_unique<RelayProcess>();
    const int port = relay->port();
    QProcess host, guest;
    host.start(QUIRANDA_BOT_PROGRAM, botArgs(*relay, {"--open-room", "--matches", "200", "--name",
                                                      "SALAUM", "--events"}));
    ASSERT_TRUE(pumpUntil([&] { return host.canReadLine(); }, 10000));
    const QString code = host.readLine().trimmed().mid(5);
    guest.start(QUIRANDA_BOT_PROGRAM, botArgs(*relay, {"--join", code, "--matches", "200", "--name",
                                                       "SALADOIS", "--events"}));
    const auto aMatchPlayed = [&] {
        while (host.canReadLine())
            if (host.readLine().startsWith("match ")) return true;
        return false;
    };
    ASSERT_TRUE(pumpUntil(aMatchPlayed, 10000)) << "no match was played";
    relay->stop();  // it tells its tables it restarts, and closes the room
    const std::string before = relay->log();
    relay.reset();
    pumpFor(4500);  // more than two of the tables' calls again
    EXPECT_FALSE(calledDirectly()) << "a bot called 127.0.0.1:5000";
    RelayProcess again(RelayStart{{"--log-level", "debug"}, port});
    const auto [hostStatus, guestStatus] = bothFinished(host, guest);
    const QByteArray hostOut = host.readAllStandardOutput();
    const QByteArray guestOut = guest.readAllStandardOutput();
    EXPECT_EQ(hostStatus, 0) << host.readAllStandardError().toStdString()
                             << connectionNews(hostOut);
    EXPECT_EQ(guestStatus, 0) << guest.readAllStandardError().toStdString()
                              << connectionNews(guestOut);
    EXPECT_TRUE(hostOut.contains("match 200: "));
    again.stop();
    EXPECT_NE(again.log().find("paired again"), std::string::npos) << "before the restart:\n"
                                                                   << before << "after it:\n"
                                                                   << again.log();
    EXPECT_FALSE(calledDirectly());
}
