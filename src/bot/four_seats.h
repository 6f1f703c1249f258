// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer at a table of four: two teams, partners opposite, play going round in seat
// order. Each seat decides for itself, among what the table offers it, for its team: it takes
// the trick for the team, not for itself, and never spends a card on a trick its partner already
// holds unless that wins something. Which seat may answer a call is the table's word; a seat is
// asked only when it may.
#include "bot/players.h"

namespace quiranda::bot {

// The partner of a seat at four.
constexpr Side partnerOf(Side s) {
    return rules::seatAt((seat(s) + 2) % 4);
}

// The cards `me` has not seen at a table of four: neither in its hand (nor its partner's when
// shown), nor turned up, nor on the table.
int unseenAtFour(const HandState& s, Side me, std::array<Card, 40>& out);

// The chance `me` gives its team to take the hand, by rules of thumb from its own cards (and its
// partner's when shown) against the unseen ones: reads nothing of a hand it cannot see.
double teamChance(const HandState& s, Side me);

// The strongest card in the trick in play and the seat that played it first (kNoCard while the
// trick is empty), and whether a card of the other team ties it.
struct TrickTop {
    Card card = kNoCard;
    Side by = Side::Client;
    bool tied = false;
};
TrickTop trickTop(const HandState& s);

// A complete hand of four consistent with the observation. The unseen cards are dealt to the
// other seats; a seat that called is dealt a hand it would have called with, and a partner who
// let an opponent's card take a trick is dealt no card that would have beaten it (the team plays
// to win a trick when it can), each redrawn a few times at most.
HandState determinizeAtFour(const Observation& o, Rng& rng);

// Level 1 at four: rules of thumb among `allowed`.
Action heuristicAtFour(const HandState& s, Side me, const Actions& allowed, Rng& rng);
// Level 2 at four: a search over guesses of the unseen cards, each played out by every seat
// seeing all of them, scored by the team's match equity after the hand.
Action searchAtFour(const Observation& o, Rng& rng, SearchLimits limits = {});

// Decides for the observer at a table of four, at a level 0, 1 or 2.
Action decideAtFour(int level, const Observation& o, Rng& rng, SearchLimits limits = {});

}  // namespace quiranda::bot
