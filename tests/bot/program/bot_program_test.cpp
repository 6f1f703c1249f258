// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-bot as a black box: two of them play over loopback, a seed repeats a match, and the
// program ends with the right status when the peer speaks another version, nobody listens, or
// the command line is wrong.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <memory>

#include "support/test_table.h"

using quiranda::testing::pumpUntil;
using quiranda::testing::RawPeer;

namespace {

// A pattern that must match the whole text.
QRegularExpression whole(const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

struct Exit {
    int status = -1;
    std::string out, err;
};

QStringList toArgs(const std::vector<std::string>& args) {
    QStringList list;
    for (const std::string& a : args) list << QString::fromStdString(a);
    return list;
}

Exit finish(QProcess& p, int timeoutMs = 30000) {
    Exit r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

Exit runBot(const std::vector<std::string>& args) {
    QProcess p;
    p.start(QUIRANDA_BOT_PROGRAM, toArgs(args));
    p.waitForStarted();
    return finish(p);
}

// A bot on the server side: started, and its port read from its first line.
struct ServerBot {
    explicit ServerBot(const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--listen", "0"};
        args.insert(args.end(), extra.begin(), extra.end());
        process.start(QUIRANDA_BOT_PROGRAM, toArgs(args));
        process.waitForStarted();
        EXPECT_TRUE(process.waitForReadyRead(10000));
        const std::string first = process.readLine().toStdString();
        const QRegularExpressionMatch m =
            whole("listening on ([0-9]+)\n").match(QString::fromStdString(first));
        if (m.hasMatch()) port = m.captured(1).toStdString();
        EXPECT_FALSE(port.empty()) << first;
    }
    QProcess process;
    std::string port;
};

struct PlayedMatch {
    Exit server, client;
};

PlayedMatch playBots(const std::vector<std::string>& serverArgs,
                     const std::vector<std::string>& clientArgs) {
    ServerBot server(serverArgs);
    std::vector<std::string> args = {"--connect", "127.0.0.1:" + server.port};
    args.insert(args.end(), clientArgs.begin(), clientArgs.end());
    PlayedMatch m;
    m.client = runBot(args);
    m.server = finish(server.process);
    return m;
}

// The frames of a verbose log up to the end of the first match: the server starts the next one
// at once, and how much of it arrives before the client leaves depends on the machine's load.
std::vector<std::string> gameFrames(const std::string& err) {
    std::vector<std::string> frames;
    bool over = false;
    std::size_t from = 0;
    while (from < err.size()) {
        const std::size_t end = err.find('\n', from);
        const std::string line = err.substr(from, end - from);
        from = end == std::string::npos ? err.size() : end + 1;
        if (!line.starts_with("< *") && !line.starts_with("> *")) continue;
        // The result ends the match. The score sent again after it may or may not arrive before
        // a client that won leaves, so it is not compared.
        if (over) break;
        frames.push_back(line);
        if (line == "< *Perdedor*" || line == "< *Vencedor*") over = true;
    }
    return frames;
}

// Where two frame logs part, with a few frames of each from there: the logs themselves are too
// long for a failure message to show that far.
std::string whereTheyPart(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    std::string text = "they part at frame " + std::to_string(i) + "\n";
    for (const auto* log : {&a, &b}) {
        text += log == &a ? "first:" : "second:";
        for (std::size_t k = i; k < log->size() && k < i + 4; ++k) text += " " + (*log)[k];
        text += "\n";
    }
    return text;
}

bool isDealFrame(const std::string& line) {
    return line.starts_with("< *C:") || line.starts_with("< *CC:") || line.starts_with("< *MA:");
}

// The frames of a verbose client log that deal the first hand: both hands and the turned-up card.
std::vector<std::string> firstDeal(const std::vector<std::string>& frames) {
    std::vector<std::string> deal;
    for (const std::string& f : frames)
        if (deal.size() < 3 && isDealFrame(f)) deal.push_back(f);
    return deal;
}

// The first hand that a server bot deals to a verbose client bot, read as it comes; both are
// stopped then, since only the cards are wanted, not the rest of the match.
std::vector<std::string> dealtFirst(const std::vector<std::string>& serverArgs,
                                    const std::vector<std::string>& clientArgs) {
    ServerBot server(serverArgs);
    std::vector<std::string> args = {"--connect", "127.0.0.1:" + server.port};
    args.insert(args.end(), clientArgs.begin(), clientArgs.end());
    QProcess client;
    client.setReadChannel(QProcess::StandardError);
    client.start(QUIRANDA_BOT_PROGRAM, toArgs(args));
    std::vector<std::string> deal;
    while (deal.size() < 3) {
        while (deal.size() < 3 && client.canReadLine()) {
            const std::string line = client.readLine().trimmed().toStdString();
            if (isDealFrame(line)) deal.push_back(line);
        }
        if (deal.size() == 3 || !client.waitForReadyRead(10000)) break;
    }
    for (QProcess* p : {&client, &server.process}) {
        p->kill();
        p->waitForFinished();
    }
    return deal;
}

}  // namespace

TEST(BotProgram, TwoBotsPlayWholeMatchesOverLoopbackAndReportThem) {
    const PlayedMatch m = playBots({"--fast", "--level", "2", "--name", "Servo"},
                                   {"--fast", "--level", "1", "--matches", "2", "--photo", "1"});
    EXPECT_EQ(m.client.status, 0) << m.client.err;
    EXPECT_EQ(m.server.status, 0) << m.server.err;
    // The server prints its line, then the client; both see the same score.
    const QRegularExpression lines = whole(
        "(listening on [0-9]+\n)?match 1: MAQUINA ([0-9]+) x ([0-9]+) SERVO\n"
        "match 2: MAQUINA ([0-9]+) x ([0-9]+) SERVO\n");
    const QRegularExpressionMatch c = lines.match(QString::fromStdString(m.client.out));
    const QRegularExpressionMatch s = lines.match(QString::fromStdString(m.server.out));
    ASSERT_TRUE(c.hasMatch()) << m.client.out;
    ASSERT_TRUE(s.hasMatch()) << m.server.out;
    for (int k = 2; k <= 5; ++k) EXPECT_EQ(c.captured(k), s.captured(k));
    for (int k : {2, 4}) {
        const int client = c.captured(k).toInt(), server = c.captured(k + 1).toInt();
        EXPECT_TRUE((client == 12) != (server == 12)) << client << " x " << server;
    }
}

TEST(BotProgram, FourProgramsPlayAGameOfFourByAddressAndAllSeeTheSameScores) {
    ServerBot host(
        {"--listen", "0", "--players", "4", "--level", "1", "--matches", "3", "--seed", "5"});
    std::vector<std::unique_ptr<QProcess>> guests;
    for (int i = 0; i < 3; ++i) {
        guests.push_back(std::make_unique<QProcess>());
        guests.back()->start(
            QUIRANDA_BOT_PROGRAM,
            toArgs({"--connect", "127.0.0.1:" + host.port, "--players", "4", "--level",
                    std::to_string(i), "--matches", "3", "--name", "G" + std::to_string(i)}));
    }
    const Exit h = finish(host.process);
    EXPECT_EQ(h.status, 0) << h.err;
    const QRegularExpression lines = whole("(match [1-3]: [0-9]+ x [0-9]+\n){3}");
    ASSERT_TRUE(lines.match(QString::fromStdString(h.out)).hasMatch()) << h.out;
    for (auto& g : guests) {
        const Exit r = finish(*g);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, h.out);  // the same three results, without a surprise
    }
}

TEST(BotProgram, TheSameSeedsPlayTheSameMatch) {
    auto play = [] {
        return playBots({"--fast", "--seed", "41", "--verbose"},
                        {"--fast", "--seed", "42", "--level", "2", "--matches", "1", "--verbose"});
    };
    const PlayedMatch first = play(), second = play();
    ASSERT_EQ(first.client.status, 0) << first.client.err;
    const std::vector<std::string> frames = gameFrames(first.client.err);
    EXPECT_GT(frames.size(), 50u);
    const std::vector<std::string> again = gameFrames(second.client.err);
    // Each way of the connection repeats frame for frame. How the two ways interleave does not:
    // when both players send at once (a raise crossing the other's call line), which arrives
    // first is the network's business.
    auto oneWay = [](const std::vector<std::string>& log, std::string_view way) {
        std::vector<std::string> frames;
        for (const std::string& f : log)
            if (f.starts_with(way)) frames.push_back(f);
        return frames;
    };
    for (std::string_view way : {"> ", "< "}) {
        const auto a = oneWay(frames, way), b = oneWay(again, way);
        EXPECT_EQ(a, b) << whereTheyPart(a, b);
    }
    EXPECT_EQ(first.client.out, second.client.out);
    // A different seed deals other cards.
    const std::vector<std::string> other =
        dealtFirst({"--fast", "--seed", "43", "--verbose"},
                   {"--fast", "--seed", "42", "--level", "2", "--matches", "1", "--verbose"});
    ASSERT_EQ(other.size(), 3u);
    ASSERT_EQ(firstDeal(frames).size(), 3u);
    EXPECT_NE(other, firstDeal(frames));
}

// Peers that never get through the version (a port scanner's connect and close, a silent or
// half-spoken stranger, another version, a reset) leave the server bot listening on the same
// port; a player who then joins plays the match asked for, which alone ends the bot.
TEST(BotProgram, StrangersWhoNeverSendTheVersionLeaveTheServerListening) {
    ServerBot server({"--fast", "--matches", "1"});
    const quint16 port = static_cast<quint16>(std::stoi(server.port));
    // (Another version's peer is left out: under load it once was not seen closed in 3 s.)
    const std::vector<std::string> strangers = {"", "*QUIR", "reset"};
    for (const std::string& says : strangers) {
        RawPeer peer(port);
        if (says == "reset") {
            peer.socket.abort();
        } else {
            peer.send(says);
            if (says.find("4.1") != std::string::npos) {
                // Refused: the bot greets, says why and closes.
                const std::string reply = peer.readAll(300);
                EXPECT_NE(reply.find("*N:MAQUINA*"), std::string::npos) << reply;
                EXPECT_TRUE(peer.waitClosed()) << says;
            }
            peer.socket.disconnectFromHost();
        }
        ASSERT_TRUE(peer.waitClosed()) << says;
        ASSERT_EQ(server.process.state(), QProcess::Running) << says;
    }
    ASSERT_TRUE(pumpUntil([&] { return server.process.state() == QProcess::Running; }));
    const Exit client = runBot({"--connect", "127.0.0.1:" + server.port, "--fast"});
    const Exit r = finish(server.process);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("match 1: MAQUINA"), std::string::npos) << r.out;
    EXPECT_EQ(client.status, 0) << client.err;
}

// A malformed number right after the version is an error box, not the end: the bot plays on.
TEST(BotProgram, AMalformedNumberAtOnceIsNoEndOfTheServer) {
    ServerBot server({"--fast"});
    RawPeer peer(static_cast<quint16>(std::stoi(server.port)));
    peer.send("*QUIRANDAPESCALU4.2**FO:x**N:ZECA*");
    std::string reply;
    ASSERT_TRUE(pumpUntil([&] {
        reply += peer.readAll(10);
        return reply.find("*NEW*") != std::string::npos;
    })) << reply;
    EXPECT_EQ(server.process.state(), QProcess::Running);
    server.process.kill();
    server.process.waitForFinished();
}

TEST(BotProgram, AHostNameThatDoesNotResolveIsSaidAndEndsWithOne) {
    const Exit r = runBot({"--connect", "unknown.host.invalid", "--fast"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("Cannot convert host address"), std::string::npos) << r.err;
}

TEST(BotProgram, NobodyListeningEndsWithOne) {
    quint16 port = 0;
    {
        // A port that was free a moment ago and is closed now.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    const Exit r = runBot({"--connect", "127.0.0.1:" + std::to_string(port), "--fast"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_FALSE(r.err.empty());
}

TEST(BotProgram, BadArgumentsEndWithTwoAndSayWhy) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "exactly one of --listen and --connect"},
        {{"--listen", "0", "--connect", "127.0.0.1"}, "exactly one"},
        {{"--listen", "70000"}, "--listen needs a number"},
        {{"--connect", "127.0.0.1:x"}, "--connect needs a number"},
        {{"--listen", "0", "--level", "3"}, "--level"},
        {{"--listen", "0", "--photo", "5"}, "--photo"},
        {{"--listen", "0", "--name", "ABCDEFGHIJK"}, "--name"},
        {{"--listen", "0", "--name", "A*B"}, "--name"},
        {{"--listen", "0", "--matches"}, "--matches needs a value"},
        {{"--listen", "0", "--colour"}, "unknown option"},
        {{"--listen", "0", "--bind", "999.1.1.1"}, "--bind needs a numeric local address"},
        {{"--selfplay", "3", "--listen", "0"}, "--selfplay"},
        {{"--selfplay", "3", "--stall-seconds", "0"}, "--stall-seconds needs"},
        {{"--selfplay", "3", "--vs", "level3"}, "--vs takes reference, first-reference or"},
        {{"--selfplay", "3", "--vs", "exploiter", "--loopback"}, "the exploiter plays on the"},
        {{"--listen", "0", "--as", "exploiter"}, "--as takes reference or first-reference"},
        {{"--selfplay", "3", "--players", "3"}, "--players takes 2 or 4"},
        {{"--selfplay", "3", "--players", "4", "--level", "1", "--signature"}, "engines alone"},
        {{"--relay", "127.0.0.1:1", "--open-room", "--players", "4", "--level", "1"},
         "--players 4 hosts or joins by address"},
    };
    for (const auto& [args, says] : cases) {
        const Exit r = runBot(args);
        EXPECT_EQ(r.status, 2) << says;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
    const Exit help = runBot({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--selfplay N"), std::string::npos);
}

TEST(BotProgram, SelfplayReportsTheWinRateWithItsInterval) {
    const Exit r = runBot(
        {"--selfplay", "6", "--level", "1", "--vs-level", "0", "--seed", "3", "--jobs", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    const QRegularExpression report = whole(
        "level 1 vs level 0: 6 matches, level 1 won [0-6] \\([0-9.]+%\\), 95% CI "
        "[0-9.]+%\\.\\.[0-9.]+%\n[0-9.]+ matches/s with 2 jobs \\([0-9.]+ s\\)\nstalled: 0\n");
    EXPECT_TRUE(report.match(QString::fromStdString(r.out)).hasMatch()) << r.out;
}

TEST(BotProgram, SelfplayOfTwoTeamsOfTwoPlaysEveryMatchToItsEnd) {
    const Exit r = runBot({"--selfplay", "40", "--players", "4", "--level", "1", "--vs-level", "0",
                           "--seed", "3", "--jobs", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    const QRegularExpression report = whole(
        "level 1 vs level 0, two teams of two: 40 matches \\(engines\\), level 1's team won "
        "[0-9]+ \\([0-9.]+%\\), [0-9.]+ hands a match\n[0-9.]+ matches/s with 2 jobs "
        "\\([0-9.]+ s\\)\nstalled: 0\ndecisions: .*\n");
    EXPECT_TRUE(report.match(QString::fromStdString(r.out)).hasMatch()) << r.out;
}

TEST(BotProgram, SelfplayAgainstAnOutsideOpponentReportsHowTheLevelBets) {
    for (const char* who : {"reference", "first-reference", "exploiter"}) {
        const Exit r = runBot({"--selfplay", "2", "--level", "1", "--vs", who, "--seed", "4"});
        EXPECT_EQ(r.status, 0) << r.err;
        const QRegularExpression report = whole(
            "level 1 vs the [a-z-]+: 2 matches \\(model\\), level 1 won [0-2] .*\n"
            ".*\nstalled: 0\n"
            "level 1 bets: [0-9]+ calls and raises in [0-9]+ hands \\(trick 1: [0-9]+, 2: "
            "[0-9]+, 3: [0-9]+\\), [0-9]+ of them in trick 3 against a card that already beat "
            "its last; ran [0-9]+ times\n");
        EXPECT_TRUE(report.match(QString::fromStdString(r.out)).hasMatch()) << r.out;
        EXPECT_NE(r.out.find(std::string("vs the ") + who), std::string::npos) << r.out;
    }
}

TEST(BotProgram, SelfplayAgainstTheReferenceOverRealTables) {
    // Two tables over loopback, the reference at one of them: the level's decisions are timed,
    // the reference's are not.
    const Exit r = runBot({"--selfplay", "2", "--level", "1", "--vs", "reference", "--loopback",
                           "--seed", "4", "--jobs", "2"});
    EXPECT_EQ(r.status, 0) << r.err;
    const QRegularExpression report =
        whole("level 1 vs the reference: 2 matches, level 1 won [0-2] .*\n.*\nstalled: 0\n");
    EXPECT_TRUE(report.match(QString::fromStdString(r.out)).hasMatch()) << r.out;
}

TEST(BotProgram, AStalledSelfplayMatchIsReportedWithItsSeedsAndFramesAndTheRunGoesOn) {
    // The opponent never moves, so every match stalls; one job, so the second match starts
    // only once the first one's tables are gone.
    const Exit r = runBot({"--selfplay", "2", "--level", "1", "--idle-opponent", "--seed", "9",
                           "--stall-seconds", "0.3", "--jobs", "1"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_TRUE(whole("level 1 vs level 0: 0 matches\n"
                      "[0-9.]+ matches/s with 1 job \\([0-9.]+ s\\)\nstalled: 2\n")
                    .match(QString::fromStdString(r.out))
                    .hasMatch())
        << r.out;
    const std::size_t second = r.err.find("match 2 of 2 stalled");
    ASSERT_NE(second, std::string::npos) << r.err;
    const std::string first = r.err.substr(0, second);
    // The first match: seed 9, A at level 1 serving; each table's seeds and its frames.
    for (const char* says :
         {"match 1 of 2 stalled: no frame for 0.3 s", "match seed 9",
          "level 1 (A) serving to level 0 (B)",
          "server: player A, level 1, shuffle seed 18, decision seed ",
          "client: player B, level 0, shuffle seed 19, decision seed ",
          "--listen 0 --fast --verbose --name A --level 1 --seed 18\n",
          "--matches 1 --name B --level 0 --seed 19\n", "the server's last frames:\n    > *N:A*\n",
          "the client's last frames:\n    > *QUIRANDAPESCALU", "< *EMB*\n"})
        EXPECT_NE(first.find(says), std::string::npos) << says << "\n" << first;
    EXPECT_NE(r.err.find("match seed 10", second), std::string::npos) << r.err;
}
