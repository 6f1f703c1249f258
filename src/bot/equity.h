// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match equity of the computer at a table of four: the chance to win the match from a score.
// Beside the usual spread of hand values it knows how a match ends from 11: the team at 11 sees
// its cards and plays the hand for three points or gives the other team one, so every hand from
// there on is one of those two, and a team at 11 against 0 still needs four lost hands to lose.
// The plain table of matchEquity (players.h), which spreads those hands like any other, stays
// with two players: there this one gained a little against the reference and lost more against
// the exploiter (docs/computer-player.md).
namespace quiranda::bot {

double elevenAwareEquity(int mine, int theirs);

}  // namespace quiranda::bot
