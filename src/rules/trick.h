// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who takes a trick: the card whose strength key sits higher in the hand's strength table.
// Equal positions tie: two cards of one ordinary rank, or two face-down cards. A face-up card
// always beats a face-down one, which ranks below everything.
#include <cstdint>
#include <string_view>

#include "rules/manilha.h"

namespace quiranda::rules {

// The server side pauses after judging each trick so both players see the cards: this many
// milliseconds at most, and at least none. The options dialog offers that range, and a pause
// read from the settings file or asked for by the peer is brought into it, so nobody can freeze
// the other's table.
inline constexpr int kLongestTrickPause = 999;

// Who took a trick, for the hand engine, the table and the computer player alike.
enum TrickResult : std::uint8_t { ClientWon = 0, ServerWon = 1, Tie = 2, NotPlayed = 3 };

TrickResult trickOutcome(int clientPosition, int serverPosition);

// The same from the client's card as received and the server's key as recorded at its play.
TrickResult judgeTrick(const StrengthTable& table, std::string_view clientCard,
                       std::string_view serverKey);

}  // namespace quiranda::rules
