// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// quiranda-bot --players 4 with --listen or --connect: the program hosts a game of four and
// waits for three guests (its own seat and any seat left empty are the computer's), or joins
// one as a guest; it plays --matches matches and reports each.
#include "driver/bot_session.h"

namespace quiranda::bot {

// The exit status: 0 when the matches were played, 1 when the game could not be hosted or
// joined, or stalled (no frame for `stallSeconds`).
int playFour(const SessionOptions& options, double stallSeconds);

}  // namespace quiranda::bot
