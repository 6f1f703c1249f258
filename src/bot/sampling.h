// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tools of the sampling players: guesses of the unseen cards weighed by what the opponent's
// calls and answers say, the value of a guessed hand when both sides play the rest of their
// cards as well as they can with every card in view (the double-dummy value), and the match
// equity a finished hand leaves.
#include <vector>

#include "bot/players.h"

namespace quiranda::bot {

// How likely a player is to call, raise or accept with a hand of a given chance (its own
// estimate, handChance). A smooth step around `centre`; `floor` is the share of calls made with
// anything at all (bluffs), so that no hand is ever ruled out.
struct Inclination {
    double centre = 0.6, width = 0.08, floor = 0.1;
    double at(double chance) const;
};

// What a player reads into the other side's calls and answers.
struct Reading {
    Inclination call{0.62, 0.08, 0.15};
    Inclination accept{0.4, 0.08, 0.15};
    // A raise over a call of ours says more than a first call.
    Inclination raise{0.7, 0.06, 0.1};
    // The weight of a guess in which a card the opponent played is not the one the rules of
    // thumb would have played from that hand (1 reads nothing into its cards).
    double offPattern = 1;
};

// One guess of the complete hand and how well it fits what the opponent did.
struct Guess {
    HandState state;
    double weight = 1;
};

// A complete hand with the unseen cards drawn uniformly from those the observer has not seen.
HandState dealUnseen(const Observation& o, Rng& rng);

// `count` guesses, each weighed by the likelihood of the opponent's calls and answers of this
// hand under `reading`.
void guessHands(const Observation& o, const Reading& reading, int count, Rng& rng,
                std::vector<Guess>& out);

// Whether `me` takes the hand when both sides play their remaining cards perfectly, seeing all
// of them, and nobody calls any more. `s` is in the play phase.
bool takesPlayedOut(const HandState& s, Side me);

// The worth of playing on from guesses that all show `me` the same table, summed over guesses by
// weight: by the card `me` plays next (slots 1..3). Choosing the best card of the sums, not the
// best card of each guess, keeps the search from playing as if it saw the opponent's cards in
// the very next trick. `won` and `lost` are the worths of a hand `me` takes and of one it loses.
struct Onward {
    std::array<double, 3> bySlot{};
    void add(const HandState& s, Side me, double weight, double won, double lost);
    // The best card's sum, among the slots that `hand` still holds.
    double best(const std::array<Card, 3>& hand) const;
};

// The match equity for `me` after `taker` takes the hand `s` at its current truco level.
double equityIfTaken(const HandState& s, Side me, Side taker);

}  // namespace quiranda::bot
