// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Level 2's cards. Every card at hand (face up, or face down where the table allows it) is tried
// on the same guesses of the unseen cards, so that the differences between them are the cards'
// own and not the luck of the guesses. After the card, each guess is played out with the
// trained betting of both sides, as in the search, while both sides play their cards as ones
// who see every card: the rest of a hand is at most three cards a side, so that play is exact
// and cheap, and it judges a card by what it can still lead to rather than by the rules of
// thumb. The card whose playouts leave the best match equity in total is played.
#include "bot/players.h"

namespace quiranda::bot {

// The card a side that sees every card plays in the complete hand `s`: the weakest that still
// takes the hand, else the weakest of all.
Action seeingCard(const HandState& s);

}  // namespace quiranda::bot
