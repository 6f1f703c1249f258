// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/seated_match.h"

#include <algorithm>

namespace quiranda::rules {

namespace {
// Runs a match hand by hand on top of the hand engine: a deal builds the hand state, each step is
// checked and then applied to it, and a finished hand is settled into the team score. Steps are
// refused unless a hand is in play. Once there is a winner, further deals do nothing.
constexpr std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}
}  // namespace

SeatDeal dealAround(const Deck& deck, int cut, Side first, int seats, int deckSize) {
    SeatDeal d;
    int position = cut;
    auto next = [&] {
        const Card c = cardOf(deck[at(position - 1)]);
        // Positions count from 1: in a deck of 40, position 40 wraps to 40 % 40 + 1 = 1.
        position = position % deckSize + 1;
        return c;
    };
    for (int round = 0; round < 3; ++round)
        for (int n = 0; n < seats; ++n) d.hands[at((seat(first) + n) % seats)][at(round)] = next();
    d.vira = next();
    return d;
}

// Only the address of the rule set is kept, so it must outlive the match.
SeatedMatch::SeatedMatch(int seats, Side firstMao, const RuleSet& rules)
    : seats_(seats), mao_(firstMao), rules_(&rules) {
    hand_.rules = rules_;
    hand_.phase = Phase::Over;
}

void SeatedMatch::deal(const Deck& deck, int cut) {
    dealt(dealAround(deck, cut, mao_, seats_, rules_->deckSize()));
}

void SeatedMatch::dealt(const SeatDeal& d) {
    if (winner_) return;
    hand_ = dealHand(d.hands, seats_, d.vira, points_, mao_, *rules_);
    live_ = true;
}

void SeatedMatch::reveal(Side who, int slot, Card card) {
    if (seat(who) >= seats_ || slot < 1 || slot > 3) return;
    Card& held = hand_.hand[at(seat(who))][at(slot - 1)];
    if (held == kUnseen) held = card;
}

bool SeatedMatch::may(Side who, Action action) const {
    if (!live_ || seat(who) >= seats_ || !ofTheHand(action.kind)) return false;
    const HandState& s = hand_;
    // Decided before the legal actions are consulted, as this call is answered here and never
    // reaches the engine.
    if (action.kind == ActionKind::Truco && trucoBarred(s))
        return s.phase == Phase::Play && who == s.toMove;
    if (who != actor(s) && !mayAnswer(s, who)) return false;
    const Actions legal = legalActions(s);
    return std::find(legal.begin(), legal.end(), action) != legal.end();
}

bool SeatedMatch::take(Side who, Action action) {
    if (!may(who, action)) return false;
    if (action.kind == ActionKind::Truco && trucoBarred(hand_)) {
        // A call while a team stands at the deciding points loses the match for the caller's
        // team.
        winner_ = opponentOf(who);
        // This ending skips settle, so the hand count and the mão stay as they were.
        points_[at(seat(*winner_))] = 12;
        hand_.phase = Phase::Over;
        live_ = false;
        return true;
    }
    apply(hand_, who, action);
    if (hand_.phase == Phase::Over) settle();
    return true;
}

void SeatedMatch::settle() {
    // A drawn hand is worth nothing to anyone.
    int& taker = points_[at(seat(hand_.taker))];
    // From 11, a hand worth 3 gives min(12, 14) = 12, so the equality test below also catches an
    // overshoot.
    taker = std::min(12, taker + hand_.value);
    if (taker == 12) winner_ = hand_.taker;
    ++hands_;
    mao_ = nextMao(mao_, seats_);
    live_ = false;
}

}  // namespace quiranda::rules
