// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player learns, over the hands of one match, of how the other side bets: how often it
// calls when it could (by trick and by which card is down), how it answers our calls, what its
// calls that were accepted and played out came to, and what cards it showed in the hands it let
// pass without a call. Everything read here lies on the table for both players (the actions
// taken and the cards played face up), so the other side can know the same profile of itself.
//
// A few hands say little: every share is read together with a prior worth a fixed number of
// hands, chosen so that a profile of no hands reads a call as a player without one does.
#include <array>
#include <optional>

#include "bot/players.h"

namespace quiranda::bot {

struct OpponentProfile {
    // The side whose betting is watched.
    Side watched = Side::Client;

    struct Share {
        int chances = 0, taken = 0;
        // The share, read as if `weight` more chances had gone at `prior`.
        double read(double prior, double weight) const {
            return (taken + prior * weight) / (chances + weight);
        }
    };
    // Where a call can come, seen from the caller: the trick (1..3) and which card is down in it
    // (none, the caller's own, the other side's).
    static constexpr int kSpots = 9;
    static int spotOf(const HandState& s, Side caller);

    std::array<Share, kSpots>
        calls{};  // its calls on its own turn, among its turns a call was open
    std::array<Share, kSpots> shown{};  // its calls we accepted that were played out: those it took
    Share accepts;                      // its answers to our calls: accepted or raised
    // The cards it showed face up in hands in which it could have called and did not: the sum
    // of their strengths (the share of the deck each beats) and their number.
    double quietStrength = 0;
    int quietCards = 0;
    int hands = 0;  // hands seen to the end
    // The evidence, in natural log odds, that the watched side is a careful caller (one that
    // calls only hands that will likely take the hand, and never bluffs) rather than a loose one
    // (one that calls as often again, with any hand): from where it called and did not, and the
    // cards of its quiet hands.
    double carefulLogOdds = 0;

    // A step of either side: the hand just before it (only what both players see is read), the
    // action, and the hand just after it.
    void see(const HandState& before, Action a, const HandState& after);

    // The share of its turns at `spot` in which it calls, read with the prior.
    double callShare(int spot) const;

    // How loosely it calls, 0..1, from the cards of the hands it let pass: a player who calls
    // only with strong hands lets weak ones pass (0), one who calls with any hand alike lets
    // pass hands like any other (1).
    double looseness() const;

    // How likely the watched side is a careful caller, 0..1, by the evidence and an even prior.
    double careful() const;

    // The least chance of taking the hand (handChance, by the caller's view) that the watched
    // side is guessed to hold after its call in the observed hand; nothing when it has not
    // called (or raised a call of ours, which is read as before).
    std::optional<double> callerFloor(const Observation& o, Rng& rng) const;

  private:
    // In the hand in play: the spot of its last call, the spot of its call we accepted, and
    // whether a call was ever open to it.
    int callSpot_ = -1;
    int shownSpot_ = -1;
    bool mightHaveCalled_ = false;
};

}  // namespace quiranda::bot
