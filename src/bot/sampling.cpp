// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/sampling.h"

#include <algorithm>
#include <cmath>

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// How well the opponent's cards on the table fit a guess of its hand: the hand is played again
// from the deal, and each card the opponent chose face up is compared with the card the rules
// of thumb would have chosen there. A card that does not fit costs `offPattern`. Face-down
// cards of the opponent's are unknown, and then nothing is read.
double cardPlayFit(const HandState& guess, Side me, double offPattern, Rng& rng) {
    if (offPattern >= 1 || guess.dark) return 1;
    const Side them = opponentOf(me);
    const int m = seat(me), t = seat(them);
    auto start = guess.hand;
    for (int side = 0; side < 2; ++side) {
        int k = 0;
        for (int trick = 0; trick < 3; ++trick) {
            Card c = guess.played[at(side)][at(trick)];
            if (c == kNoCard) continue;
            if (c == kFaceDown) {
                if (side == t) return 1;
                c = guess.faceDown[at(m)][at(trick)];
            }
            while (k < 3 && start[at(side)][at(k)] != kNoCard) ++k;
            if (k >= 3 || c < 0 || c >= 40) return 1;
            start[at(side)][at(k)] = c;
        }
    }
    HandState s = dealHand(start[0], start[1], guess.strength.vira, guess.points, guess.handLeader);
    s.phase = Phase::Play;
    double fit = 1;
    for (int guard = 0; guard < 6 && s.phase == Phase::Play; ++guard) {
        const Side who = s.toMove;
        const int w = seat(who);
        const Card actual = guess.played[at(w)][at(s.trick - 1)];
        if (actual == kNoCard) break;  // the plays so far are all replayed
        const Card card = actual == kFaceDown ? guess.faceDown[at(w)][at(s.trick - 1)] : actual;
        int slot = 0;
        for (int k = 0; k < 3 && slot == 0; ++k)
            if (s.hand[at(w)][at(k)] == card) slot = k + 1;
        if (slot == 0) return fit;
        if (who == them) {
            Actions cards;
            for (Action a : legalActions(s))
                if (a.kind == ActionKind::Play) cards.add(a);
            if (cards.count > 1) {
                const Action usual = heuristicAction(s, cards, rng);
                const Card chosen = s.hand[at(w)][at(usual.slot - 1)];
                if (s.strength.of(chosen) != s.strength.of(card)) fit *= offPattern;
            }
        }
        apply(s, {actual == kFaceDown ? ActionKind::PlayHidden : ActionKind::Play, slot});
    }
    return fit;
}

}  // namespace

double Inclination::at(double chance) const {
    const double step = 1 / (1 + std::exp(-(chance - centre) / width));
    return floor + (1 - floor) * step;
}

HandState dealUnseen(const Observation& o, Rng& rng) {
    std::array<Card, 40> pool{};
    const int n = unseenCards(o.state, o.me, pool);
    HandState s = o.state;
    dealFromPool(s, pool, n, rng);
    return s;
}

void guessHands(const Observation& o, const Reading& reading, int count, Rng& rng,
                std::vector<Guess>& out) {
    out.clear();
    const Side them = opponentOf(o.me);
    const int t = seat(them);
    // The calls heard in this hand: the opponent called or raised, or it accepted a call of ours
    // (it holds the right to raise and never called), or a call of its waits for our answer.
    const bool called = o.state.called[at(t)];
    const bool accepted = !called && o.state.level > 0 && o.state.raiser == them;
    for (int i = 0; i < count; ++i) {
        Guess g{dealUnseen(o, rng), 1.0};
        if (called || accepted) {
            // Its chance now, with what it has seen of our cards since, stands in for its chance
            // when it spoke.
            const double chance = handChance(g.state, them);
            g.weight = !called                          ? reading.accept.at(chance)
                       : o.state.called[at(seat(o.me))] ? reading.raise.at(chance)
                                                        : reading.call.at(chance);
        }
        g.weight *= cardPlayFit(g.state, o.me, reading.offPattern, rng);
        out.push_back(g);
    }
}

bool takesPlayedOut(const HandState& s, Side me) {
    if (s.phase == Phase::Over) return s.taker == me;
    const Side who = s.toMove;
    const auto& hand = s.hand[at(seat(who))];
    // A card face down never does better than the same card face up, so only face-up play is
    // searched.
    for (int slot = 1; slot <= 3; ++slot) {
        if (hand[at(slot - 1)] == kNoCard) continue;
        HandState next = s;
        apply(next, {ActionKind::Play, slot});
        const bool mine = takesPlayedOut(next, me);
        if (mine == (who == me)) return mine;
    }
    // Every card of the side to move leads to the same result.
    return who != me;
}

void Onward::add(const HandState& s, Side me, double weight, double won, double lost) {
    if (s.phase == Phase::Over || s.toMove != me) {
        const double v = weight * (takesPlayedOut(s, me) ? won : lost);
        for (double& x : bySlot) x += v;
        return;
    }
    for (int slot = 1; slot <= 3; ++slot) {
        if (s.hand[at(seat(me))][at(slot - 1)] == kNoCard) continue;
        HandState next = s;
        apply(next, {ActionKind::Play, slot});
        bySlot[at(slot - 1)] += weight * (takesPlayedOut(next, me) ? won : lost);
    }
}

double Onward::best(const std::array<Card, 3>& hand) const {
    double out = -1e300;
    bool any = false;
    for (int k = 0; k < 3; ++k)
        if (hand[at(k)] != kNoCard) out = std::max(out, bySlot[at(k)]), any = true;
    return any ? out : bySlot[0];
}

double equityIfTaken(const HandState& s, Side me, Side taker) {
    const int value =
        rules::handValue(s.level, s.elevenPlayed[at(seat(opponentOf(taker)))], *s.rules).points;
    int mine = s.points[at(seat(me))], theirs = s.points[at(seat(opponentOf(me)))];
    (taker == me ? mine : theirs) += value;
    return matchEquity(mine, theirs, *s.rules);
}

}  // namespace quiranda::bot
