// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmark options make the window do, beyond what a player does.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "driver/bot_player.h"
#include "table/table.h"
#include "ui/widgets/control_widget.h"

namespace quiranda::app {

// The table at rest in a hand: a server on `port` that the bench's peer
// (bench/window/hand_peer) joins; the match starts as the New game button would once the peer
// has a name, and the first card is played as a person would, so the table then waits for the
// opponent.
void serveOneHand(Table& table, SocketService& sockets, const widgets::Guard& guarded, int port);

// The memory bench: the computer plays this window's side against the practice opponent, as
// fast as both can, for `hands` hands; then the player goes and the window rests, its memory
// as a long session leaves it ("autoplay-done" on standard output).
// `askNextMatch`: after each match this side asks for the next one, as the practice opponent
// waits for it; `done` runs once the player has gone.
std::unique_ptr<bot::BotPlayer> playHands(Table& table, bot::BotDialogs& dialogs, int hands,
                                          bool askNextMatch = true,
                                          std::function<void()> done = nullptr);

// The table joins the server at "host:port" as the client side, under the bench's name.
void joinServer(Table& table, SocketService& sockets, const std::string& hostPort);

// How well the window's thread keeps answering: a precise timer asks for a turn of the event
// loop every few milliseconds (a nested loop of the game's pauses turns it too), and the longest
// time between two of its turns is the longest the window could not have painted or taken a
// click. Paint events of every widget are counted beside it.
class LoopGapWatch : public QObject {
  public:
    LoopGapWatch();
    // "loop-gaps: turns N, longest M ms, over 100 ms K, paints P" on standard output.
    void print() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTimer tick_;
    QElapsedTimer clock_;
    qint64 lastNs_ = 0;
    qint64 longestNs_ = 0;
    long turns_ = 0;
    long over100_ = 0;
    long paints_ = 0;
};

}  // namespace quiranda::app
