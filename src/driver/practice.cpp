// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/practice.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <string>

#include "rules/shown.h"

namespace quiranda::bot {

PracticeOpponent::PracticeOpponent(QString program, int level, QStringList extra)
    : program_(std::move(program)), level_(level), extra_(std::move(extra)) {}

PracticeOpponent::~PracticeOpponent() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.terminate();
    if (!process_.waitForFinished(2000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

quint16 PracticeOpponent::start(int timeoutMs) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // After a match the player starts the next one with "Novo Jogo", as against a person.
    // Standard input stays a pipe from this process: if this process ends without a word, the
    // opponent sees its input close and ends too.
    process_.start(program_, QStringList{"--listen", "0", "--bind", "127.0.0.1", "--level",
                                         QString::number(level_), "--until-stdin-closes",
                                         "--wait-for-new-game"} +
                                 extra_);
    if (!process_.waitForStarted(timeoutMs)) return 0;
    if (!input.isEmpty()) process_.write(input);
    QElapsedTimer clock;
    clock.start();
    // Its first line names the port it listens on.
    while (!process_.canReadLine()) {
        const int left = timeoutMs - static_cast<int>(clock.elapsed());
        if (left <= 0 || !process_.waitForReadyRead(left)) return 0;
    }
    const QByteArray line = process_.readLine().trimmed();
    constexpr std::string_view prefix = "listening on ";
    if (!line.startsWith(QByteArray(prefix.data(), static_cast<int>(prefix.size())))) return 0;
    bool ok = false;
    const uint port = line.mid(static_cast<int>(prefix.size())).toUInt(&ok);
    // What it prints later (a line per match) is of no use here.
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, &process_,
                     [this] { process_.readAllStandardOutput(); });
    return ok && port > 0 && port <= 65535 ? static_cast<quint16>(port) : 0;
}

bool PracticeOpponent::startJoining(const QStringList& options, int timeoutMs) {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(
        program_,
        QStringList{"--level", QString::number(level_), "--until-stdin-closes"} + options + extra_);
    if (!process_.waitForStarted(timeoutMs)) return false;
    if (!input.isEmpty()) process_.write(input);
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, &process_,
                     [this] { process_.readAllStandardOutput(); });
    return true;
}

QString findBotProgram() {
    return findBotProgram(QCoreApplication::applicationDirPath(), qEnvironmentVariable("PATH"));
}

QString findBotProgram(const QString& besideDir, const QString& searchPath) {
    const QString name = QStringLiteral("quiranda-bot");
    const QFileInfo beside(QDir(besideDir).filePath(name));
    if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
    // An empty or relative entry of PATH names a folder below the current one; the opponent is
    // never taken from wherever the window happened to be started.
    QStringList folders;
    for (const QString& folder : searchPath.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder)) folders << folder;
    // With no folders at all findExecutable would search this process's own PATH instead.
    if (folders.isEmpty()) return {};
    return QStandardPaths::findExecutable(name, folders);
}

bool startPractice(Table& table, PracticeOpponent& opponent, std::string_view playerName) {
    const quint16 port = opponent.start();
    if (port == 0) return false;
    table.setPlayerName(playerName.empty() ? Bytes("JOGADOR") : Bytes(playerName));
    table.takeClientSide();
    // No connect dialog chose a photo: the panel shows the one the computer will be told of,
    // which the name dialog then opens on.
    table.view.ADVImage.setPicture({ui::Picture::Kind::Photo, table.players().myPhoto});
    table.introducePlayerOnConnect();
    table.Sockets1.IPAddr = "127.0.0.1";
    table.Sockets1.Port = std::to_string(port);
    table.Sockets1.connect();
    return true;
}

namespace {

void sayOpponentMissing(Table& table) {
    table.services().dialogs.messageBox(
        kApplicationTitle,
        Shown::tr("O adversário do computador (o programa quiranda-bot) não foi encontrado nem "
                  "ao lado deste programa nem no PATH."_w),
        BoxIcon::Error);
}

void sayOpponentDidNotStart(Table& table) {
    table.services().dialogs.messageBox(
        kApplicationTitle, Shown::tr("Não foi possível iniciar o adversário do computador"_w),
        BoxIcon::Error);
}

}  // namespace

std::unique_ptr<PracticeOpponent> takeEmptySeat(Table& table, const QString& program, int level,
                                                QStringList extra) {
    const auto& token = table.rejoinToken();
    if (!table.awaitingRejoin() || !token) return nullptr;
    if (program.isEmpty()) {
        sayOpponentMissing(table);
        return nullptr;
    }
    // The computer plays on this computer: a room's meeting server is no longer called, and a
    // window started again after a crash has no practice match to come back to.
    table.leaveRoomOfAwaitedMatch();
    table.keepMatchForRestart = false;
    // When the server side left, the computer becomes the server at the match's score.
    if (!table.connection().isServer) {
        const std::array<int, 2> score = table.awaitedScore();
        extra << "--resume" << QString::number(score[0]) + ":" + QString::number(score[1])
              << "--token-stdin";
    }
    auto opponent = std::make_unique<PracticeOpponent>(program, level, std::move(extra));
    opponent->input = QByteArray::fromStdString(rules::tokenText(*token) + "\n");
    bool started = false;
    if (table.connection().isServer) {
        const Bytes port = table.Sockets1.localPort(table.Sockets1.listeningHandle());
        started = opponent->startJoining(
            {"--connect", QString::fromStdString("127.0.0.1:" + port), "--token-stdin"});
    } else if (const quint16 port = opponent->start()) {
        started = true;
        // The calls of this table go to the computer from now on, the first one at once.
        table.Sockets1.IPAddr = "127.0.0.1";
        table.Sockets1.Port = std::to_string(port);
        table.Sockets1.connect();
    }
    if (!started) {
        sayOpponentDidNotStart(table);
        return nullptr;
    }
    return opponent;
}

std::unique_ptr<PracticeOpponent> beginPractice(Table& table, const QString& program, int level,
                                                QStringList extra) {
    if (program.isEmpty()) {
        sayOpponentMissing(table);
        return nullptr;
    }
    auto opponent = std::make_unique<PracticeOpponent>(program, level, std::move(extra));
    if (!startPractice(table, *opponent, table.players().myName)) {
        sayOpponentDidNotStart(table);
        return nullptr;
    }
    return opponent;
}

}  // namespace quiranda::bot
