// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Practice against the computer: the opponent runs as a child process (quiranda-bot listening on
// a free port of this machine), so that its waits never hold up the window, and the window's
// table connects to it as the client side. The opponent starts the match as soon as the
// player's name arrives; it ends when the connection does, and at the latest when this object
// goes (with the window).
#include <QProcess>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

#include "table/table.h"

namespace quiranda::bot {

class PracticeOpponent {
  public:
    // `program`: the quiranda-bot executable; `level` 0..2; `extra`: further options for it.
    PracticeOpponent(QString program, int level, QStringList extra = {});
    ~PracticeOpponent();
    PracticeOpponent(const PracticeOpponent&) = delete;
    PracticeOpponent& operator=(const PracticeOpponent&) = delete;

    // Starts the opponent and waits until it listens; its port, or 0 when it did not start.
    quint16 start(int timeoutMs = 10000);
    // Starts it with these options instead (it joins a table); whether it started.
    bool startJoining(const QStringList& options, int timeoutMs = 10000);
    // Written to its standard input as soon as it has started: a secret that must not be seen
    // on its command line.
    QByteArray input;
    bool running() const { return process_.state() != QProcess::NotRunning; }
    QProcess& process() { return process_; }

  private:
    QString program_;
    int level_;
    QStringList extra_;
    QProcess process_;
};

// The opponent's program for practice: quiranda-bot beside the running program first (the build
// folder, or the bin/ folder of an install, so a window always gets the bot built with it), then
// the first executable one in the folders of `searchPath` (a PATH value). Empty when neither has
// one. The first form looks beside this process and on its PATH.
QString findBotProgram();
QString findBotProgram(const QString& besideDir, const QString& searchPath);

// Connects the table to the opponent as the client side under the player's name ("JOGADOR"
// when there is none). False when the opponent could not be started.
bool startPractice(Table& table, PracticeOpponent& opponent, std::string_view playerName);

// Practice as the window's --practice starts it: against `program` (findBotProgram(), empty when
// there is none) at `level`, under the table's player name. The opponent, or none after a box
// has told the player plainly why: no quiranda-bot found, or it did not start.
// `extra`: further options for the opponent.
std::unique_ptr<PracticeOpponent> beginPractice(Table& table, const QString& program, int level,
                                                QStringList extra = {});

// "Continuar contra o computador": the computer takes the empty seat of the match this table
// waits on. When the client side left, it joins this table's server with the match's token;
// when the server side left, it listens with the match's score and token, and this table joins
// it at once. The opponent, or none after a box has said why.
std::unique_ptr<PracticeOpponent> takeEmptySeat(Table& table, const QString& program, int level,
                                                QStringList extra = {});

}  // namespace quiranda::bot
