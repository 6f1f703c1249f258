// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The computer's three strengths. Each decides for the side that acts in a hand, from what that
// side may know: its own cards, the turned-up card, the cards on the table, the points and the
// calls. The opponent's cards are never looked at; the search guesses them.
#include "bot/hand_model.h"

namespace quiranda::bot {

struct OpponentProfile;

// What one player knows about the hand: the state with every card it cannot see as kUnseen (the
// opponent's hand, and its own in the dark hand); of the cards played face down it keeps only
// its own.
struct Observation {
    HandState state;
    Side me = Side::Server;
    // What the table offers right now: a button that is not enabled takes its actions away.
    bool mayCall = true, mayRun = true, mayHide = true, mayRaise = true;
    // What the match so far has shown of the other side's betting, and what it has shown the
    // other side of ours: both are read from the table alone. Null when nobody keeps them.
    const OpponentProfile* profile = nullptr;
    const OpponentProfile* profileOfMe = nullptr;
    // The least chance (handChance) an opponent who has called is guessed to hold.
    double callerFloor = 0.55;
    // How likely the opponent is a careful caller, one that calls only with hands that will
    // likely take the hand and never bluffs, and the least chance such a caller holds: a share
    // `carefulCaller` of the guesses of a caller's hand are drawn as the careful kind's.
    double carefulCaller = 0, carefulFloor = 0.85;
};

// The legal actions that the table offers.
Actions available(const Observation& o);

// The observation of `me` from a complete hand (selfplay): the hidden parts are blanked out.
Observation observe(const HandState& full, Side me);

// A complete hand consistent with the observation: the unseen cards drawn from those the
// observer has not seen. When the opponent has called, hands it would not have called with are
// redrawn a few times, so that a call says something about the caller's cards.
HandState determinize(const Observation& o, Rng& rng);

// The cards the observer has not seen (neither in its hand, nor turned up, nor on the table).
int unseenCards(const HandState& s, Side me, std::array<Card, 40>& out);
// Fills every unseen card of `s` from the first `n` of `pool`, drawn at random (the pool is
// shuffled in place as it goes); a view that shows more cards than a deck holds leaves the rest
// unknown.
void dealFromPool(HandState& s, std::array<Card, 40>& pool, int n, Rng& rng);

// The player's own estimate of its chance to take the hand, 0..1, from its cards and the
// unseen ones; reads nothing of the other hand.
double handChance(const HandState& s, Side me);

// Level 0: a uniformly random legal action.
Action randomAction(const HandState& s, Rng& rng);
// Level 1: plain rules of thumb, choosing among `allowed` (the legal actions by default).
Action heuristicAction(const HandState& s, Rng& rng);
Action heuristicAction(const HandState& s, const Actions& allowed, Rng& rng);

// Level 2: a search over many guesses of the unseen cards (determinized Monte Carlo). Each
// playout draws a guess, takes one of the actions at hand (chosen by UCB1, so that promising
// ones get more playouts) and plays the hand out for both sides with the trained betting of
// betting.h and the cards by the rules of thumb; the score of a playout is the match equity
// after the hand. The action with the most playouts is
// taken. No call or raise is made with a last card already beaten on the table. Stops after
// `iterations` playouts or `millis` milliseconds, whichever comes first.
struct SearchLimits {
    int iterations = 1500;
    double millis = 40.0;
};
Action searchAction(const Observation& o, Rng& rng, SearchLimits limits = {});
// The card to play (face up or down), for a player whose betting is decided elsewhere: each card
// is tried on the same guesses, which are played out with the trained betting and the cards by
// sight of all of them (card_play.h); the same budget. A hand is never given up: running is
// never better than playing on and refusing the next call.
Action searchCard(const Observation& o, Rng& rng, SearchLimits limits = {});

// The chance to win the match from a score, for the player with `mine` points (a table built
// once from the usual spread of hand values).
double matchEquity(int mine, int theirs, const rules::RuleSet& rules = rules::paulista());

// Decides for the observer at a level 0, 1 or 2. Level 2 bets by the trained policy of
// betting.h and plays its cards by the search.
Action decide(int level, const Observation& o, Rng& rng, SearchLimits limits = {});

}  // namespace quiranda::bot
