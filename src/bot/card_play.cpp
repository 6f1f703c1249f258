// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/card_play.h"

#include <algorithm>
#include <chrono>

#include "bot/betting.h"
#include "bot/sampling.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Playouts per guess in the budget of SearchLimits::iterations: about as many as the cards a
// hand offers at most (three, face up or down).
constexpr int kPlayoutsPerGuess = 6;

// The hand played to its end: the bets by the trained policy for either side, the cards by
// sight of all of them; the match equity it leaves `me`.
double playout(HandState s, Side me, Rng& rng) {
    while (s.phase != Phase::Over) {
        const Action a = policyPlayout(s, rng);
        apply(s, playsCard(a) && !s.dark ? seeingCard(s) : a);
    }
    const int m = seat(me);
    int mine = s.points[at(m)], theirs = s.points[at(1 - m)];
    (s.taker == me ? mine : theirs) += s.value;
    return matchEquity(mine, theirs, *s.rules);
}

}  // namespace

Action seeingCard(const HandState& s) {
    const Side who = s.toMove;
    const auto& hand = s.hand[at(seat(who))];
    auto weaker = [&](Card c, int slot) {
        return slot == 0 || s.strength.of(c) > s.strength.of(hand[at(slot - 1)]);
    };
    int taking = 0, weakest = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        const Card c = hand[at(slot - 1)];
        if (c == kNoCard) continue;
        if (weaker(c, weakest)) weakest = slot;
        if (!weaker(c, taking)) continue;
        HandState next = s;
        apply(next, {ActionKind::Play, slot});
        if (takesPlayedOut(next, who)) taking = slot;
    }
    return {ActionKind::Play, taking ? taking : weakest};
}

Action searchCard(const Observation& o, Rng& rng, SearchLimits limits) {
    const Actions cards = cardsAmong(available(o));
    if (cards.count == 0) return available(o).items[0];
    if (cards.count == 1) return cards.items[0];
    // Blind in the dark hand: no card is better than another.
    if (o.state.dark) return heuristicAction(o.state, cards, rng);

    // The budget of playouts is the search's, shared out among the cards.
    const int guesses = std::max(1, limits.iterations / kPlayoutsPerGuess);
    std::array<double, 8> total{};
    const auto start = std::chrono::steady_clock::now();
    for (int g = 0; g < guesses; ++g) {
        if (g % 16 == 0 && g > 0) {
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            if (spent.count() > limits.millis) break;
        }
        const HandState guess = determinize(o, rng);
        for (int i = 0; i < cards.count; ++i) {
            HandState s = guess;
            apply(s, cards.items[at(i)]);
            total[at(i)] += playout(s, o.me, rng);
        }
    }
    int chosen = 0;
    for (int i = 1; i < cards.count; ++i)
        if (total[at(i)] > total[at(chosen)]) chosen = i;
    return cards.items[at(chosen)];
}

}  // namespace quiranda::bot
