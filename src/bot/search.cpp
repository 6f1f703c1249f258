// SPDX-License-Identifier: GPL-3.0-or-later
// Level 2's answers and hand of eleven: a search over guesses of the unseen cards (determinized
// Monte Carlo), each guess played out with the trained betting of both sides and the cards by
// the rules of thumb (or by sight of all of them against a careful caller), and scored by the
// match equity it leaves. Its cards are in card_play.cpp.
#include <algorithm>
#include <chrono>
#include <cmath>

#include "bot/betting.h"
#include "bot/card_play.h"
#include "bot/players.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Against a caller read as careful the playouts play the cards as by players who see all of them,
// as level 2's card search does: its calls come from hands that are strong at every turn, and
// the rules of thumb misjudge how those end. Against a loose caller they keep the rules of thumb,
// whose rougher answers the exploiter found less to punish in (docs/computer-player.md).
constexpr double kSeeingFromCareful = 0.5;

double playout(HandState s, Side me, Rng& rng, bool seeing) {
    while (s.phase != Phase::Over) {
        const Action a = policyPlayout(s, rng);
        apply(s, seeing && playsCard(a) && !s.dark ? seeingCard(s) : a);
    }
    const int m = seat(me);
    int mine = s.points[at(m)], theirs = s.points[at(1 - m)];
    (s.taker == me ? mine : theirs) += s.value;
    return matchEquity(mine, theirs, *s.rules);
}

// In the last trick with the opponent's card down and ours sure to lose to it, a call or a
// raise can only be refused (a point the hand would have lost anyway) or accepted and lost at
// the higher value: an opponent who reads that accepts every time, so none is made.
bool lostOnTheTable(const HandState& s, Side me) {
    if (s.trick != 3 || s.dark) return false;
    const Card across = s.played[at(seat(opponentOf(me)))][2];
    if (across == kNoCard || across == kFaceDown) return false;
    for (Card c : s.hand[at(seat(me))])
        if (c != kNoCard) return s.strength.of(c) > s.strength.of(across);
    return false;
}

// The search proper, over the actions given.
Action searchAmong(const Observation& o, const Actions& acts, Rng& rng, SearchLimits limits) {
    if (acts.count == 1) return acts.items[0];
    // Blind in the dark hand: no card is better than another, and nobody may call.
    if (o.state.dark) return heuristicAction(o.state, acts, rng);

    std::array<int, 8> visits{};
    std::array<double, 8> total{};
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    for (; done < limits.iterations; ++done) {
        if (done % 32 == 0 && done > 0) {
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            if (spent.count() > limits.millis) break;
        }
        // UCB1 over the root's actions: every action once, then the most promising more often.
        int pick = -1;
        double best = -1;
        for (int i = 0; i < acts.count && pick < 0; ++i)
            if (visits[at(i)] == 0) pick = i;
        if (pick < 0) {
            const double logN = std::log(static_cast<double>(done));
            for (int i = 0; i < acts.count; ++i) {
                const double n = visits[at(i)];
                const double score = total[at(i)] / n + 0.35 * std::sqrt(logN / n);
                if (score > best) best = score, pick = i;
            }
        }
        HandState s = determinize(o, rng);
        apply(s, acts.items[at(pick)]);
        total[at(pick)] += playout(s, o.me, rng, o.carefulCaller >= kSeeingFromCareful);
        ++visits[at(pick)];
    }
    int chosen = 0;
    for (int i = 1; i < acts.count; ++i)
        if (visits[at(i)] > visits[at(chosen)] ||
            (visits[at(i)] == visits[at(chosen)] &&
             total[at(i)] / std::max(1, visits[at(i)]) >
                 total[at(chosen)] / std::max(1, visits[at(chosen)])))
            chosen = i;
    return acts.items[at(chosen)];
}

}  // namespace

Action searchAction(const Observation& o, Rng& rng, SearchLimits limits) {
    Actions acts;
    const bool lost = lostOnTheTable(o.state, o.me);
    for (Action a : available(o))
        if (!lost || (a.kind != ActionKind::Truco && a.kind != ActionKind::Raise)) acts.add(a);
    return searchAmong(o, acts, rng, limits);
}

}  // namespace quiranda::bot
