#pragma once
// What the benchmark options make the window do, beyond what a player does.
#include <memory>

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
std::unique_ptr<bot::BotPlayer> playHands(Table& table, bot::BotDialogs& dialogs, int hands);

}  // namespace quiranda::app
