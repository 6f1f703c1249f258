// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-bot as the server whose client's program dies in the middle of a match: with
// --stand-in it lets the computer take the lost seat once it has waited that long, and with
// --events it says each hand's score and what its table told about the connection.
#include <gtest/gtest.h>
#include <signal.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <string>
#include <vector>

namespace {

// The lines a program has printed so far, read as they come.
struct Lines {
    explicit Lines(QProcess& p) : process(p) {}
    // Reads until `done` holds for the lines so far, at most `timeoutMs`.
    template <class Done>
    bool until(Done done, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (!done(all)) {
            if (clock.elapsed() > timeoutMs) return false;
            process.waitForReadyRead(200);
            while (process.canReadLine()) all.push_back(process.readLine().trimmed().toStdString());
            if (process.state() == QProcess::NotRunning && !process.canReadLine()) return done(all);
        }
        return true;
    }
    QProcess& process;
    std::vector<std::string> all;
};

int count(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const auto& l : lines) n += l.starts_with(start) ? 1 : 0;
    return n;
}

}  // namespace

TEST(StandIn, TheComputerTakesTheSeatOfAClientWhoseProgramDiedAndTheMatchEnds) {
    QProcess server;
    // Fixed seeds: at random a match may be raised to twelve and end in its first hand.
    server.start(QUIRANDA_BOT_PROGRAM,
                 {"--listen", "0", "--bind", "127.0.0.1", "--fast", "--level", "0", "--matches",
                  "1", "--events", "--stand-in", "1", "--seed", "11"});
    ASSERT_TRUE(server.waitForStarted());
    Lines out(server);
    ASSERT_TRUE(out.until([](auto& l) { return count(l, "listening on ") == 1; }, 10000));
    const std::string port = out.all.front().substr(13);

    // The client plays at the game's pace, so that its death falls in the middle of a hand.
    QProcess client;
    client.start(QUIRANDA_BOT_PROGRAM, {"--connect", QString::fromStdString("127.0.0.1:" + port),
                                        "--level", "0", "--seed", "12"});
    ASSERT_TRUE(client.waitForStarted());
    ASSERT_TRUE(out.until([](auto& l) { return count(l, "hand 1: ") >= 2; }, 30000));
    ::kill(static_cast<pid_t>(client.processId()), SIGKILL);
    ASSERT_TRUE(client.waitForFinished(5000));
    // The score as the interrupted hand was dealt is the last one settled on the wire.
    std::string settled;
    for (const auto& l : out.all)
        if (l.starts_with("hand 1: ")) settled = l.substr(8);

    ASSERT_TRUE(server.waitForFinished(60000));
    out.until([](auto&) { return false; }, 0);
    std::string all;
    for (const auto& l : out.all) all += l + "\n";
    EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.exitCode(), 0) << all;
    EXPECT_EQ(count(out.all, "hand 1: 0 x 0"), 1) << all;
    EXPECT_EQ(count(out.all, "table: Conexão perdida - aguardando MAQUINA (2:00)"), 1) << all;
    // Said once, however often the table trims its log.
    EXPECT_EQ(count(out.all, "table: Partida retomada: " + settled), 1) << all;
    EXPECT_TRUE(QRegularExpression("match 1: MAQUINA \\d+ x \\d+ MAQUINA\n$")
                    .match(QString::fromStdString(all))
                    .hasMatch())
        << all;
}
