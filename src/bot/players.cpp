// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/players.h"

#include <algorithm>
#include <cmath>

#include "bot/answers.h"
#include "bot/betting.h"
#include "bot/four_seats.h"
#include "bot/held_cards.h"
#include "bot/profile.h"

namespace quiranda::bot {

namespace {

using rules::TrickResult;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

TrickResult wonBy(Side s) {
    return s == Side::Client ? rules::ClientWon : rules::ServerWon;
}

// The opponent's card in the current trick, or kNoCard when it has not played yet.
Card cardAcross(const HandState& s, Side me) {
    return s.played[at(seat(opponentOf(me)))][at(s.trick - 1)];
}

// The chance that a card beats one drawn from the unseen cards (a tie counts half).
double beatChance(const HandState& s, Card c, const std::array<Card, 40>& unseen, int n) {
    if (n == 0) return 0.5;
    const int mine = s.strength.of(c);
    double wins = 0;
    for (int i = 0; i < n; ++i) {
        const int other = s.strength.of(unseen[at(i)]);
        wins += other > mine ? 1.0 : other == mine ? 0.5 : 0.0;
    }
    return wins / n;
}

}  // namespace

int unseenCards(const HandState& s, Side me, std::array<Card, 40>& out) {
    std::array<bool, 42> seen{};
    auto mark = [&](Card c) {
        if (c >= 0 && c < 40) seen[at(c)] = true;
    };
    mark(s.strength.vira);
    const int m = seat(me);
    for (int k = 0; k < 3; ++k) {
        mark(s.hand[at(m)][at(k)]);
        mark(s.faceDown[at(m)][at(k)]);
        mark(s.played[0][at(k)]);
        mark(s.played[1][at(k)]);
    }
    // Only the set's deck: a smaller one is the beginning of the card order.
    int n = 0;
    for (Card c = 0; c < s.rules->deckSize(); ++c)
        if (!seen[at(c)]) out[at(n++)] = c;
    return n;
}

Observation observe(const HandState& full, Side me) {
    return Observation{rules::seenBy(full, me), me};
}

void dealFromPool(HandState& s, std::array<Card, 40>& pool, int n, Rng& rng) {
    int next = 0;
    for (auto& hand : s.hand)
        for (Card& c : hand) {
            if (c != kUnseen) continue;
            if (next >= n) {
                c = kNoCard;
                continue;
            }
            const auto j = at(next) + rng() % static_cast<unsigned>(n - next);
            std::swap(pool[at(next)], pool[j]);
            c = pool[at(next++)];
        }
}

HandState determinize(const Observation& o, Rng& rng) {
    std::array<Card, 40> pool{};
    const int n = unseenCards(o.state, o.me, pool);
    const Side them = opponentOf(o.me);
    // A call, or an accepted call, says the opponent thought its hand good enough for it.
    double atLeast = -1.0;
    if (o.state.called[at(seat(them))]) {
        atLeast = o.callerFloor;
        // Each guess is of one kind of caller or the other, as likely as the kinds are: the
        // mixture of their hands, not one reading halfway between them.
        if (o.carefulCaller > 0) {
            const double u = static_cast<double>(rng() >> 40) / static_cast<double>(1ULL << 24);
            if (u < o.carefulCaller) atLeast = std::max(atLeast, o.carefulFloor);
        }
    } else if (o.state.level > 0 && o.state.raiser == them)
        atLeast = 0.4;

    HandState s = o.state;
    for (int attempt = 0; attempt < 20; ++attempt) {
        s = o.state;
        dealFromPool(s, pool, n, rng);
        if (atLeast < 0 || handChance(s, them) >= atLeast) break;
    }
    return s;
}

double handChance(const HandState& s, Side me) {
    if (s.phase == Phase::Over) return s.taker == me ? 1.0 : 0.0;
    if (s.dark) return 0.5;
    std::array<Card, 40> unseen{};
    const int n = unseenCards(s, me, unseen);
    const HeldCards own = heldCards(s, me);
    std::array<double, 3> chance{};  // by card, strongest first
    for (int i = 0; i < own.count; ++i)
        chance[at(i)] = beatChance(s, cardIn(s, me, own.slots[at(i)]), unseen, n);

    std::array<rules::TrickResult, 3> r = s.result;
    int first = s.trick - 1;  // the first trick still open
    int used = 0;             // own cards already given to a trick
    const Card across = cardAcross(s, me);
    if (across != kNoCard && own.count > 0) {
        // The opponent's card is down: the cheapest card that beats it wins, else the trick goes.
        const int theirs = s.strength.of(across);
        int pick = -1;
        for (int i = own.count - 1; i >= 0 && pick < 0; --i)
            if (s.strength.of(cardIn(s, me, own.slots[at(i)])) < theirs) pick = i;
        const bool tie = pick < 0 && s.strength.of(cardIn(s, me, own.slots[0])) == theirs;
        r[at(first)] = pick >= 0 ? wonBy(me) : tie ? rules::Tie : wonBy(opponentOf(me));
        // The card spent is the one that won, or the weakest.
        const int spent = pick >= 0 ? pick : own.count - 1;
        std::rotate(chance.begin() + spent, chance.begin() + spent + 1, chance.begin() + 3);
        ++first;
        ++used;
    }
    // Our card already down in this trick, the opponent's still to come: it stands for the
    // first open trick (a card face down loses to whatever comes).
    const Card down = s.played[at(seat(me))][at(s.trick - 1)];
    if (across == kNoCard && down != kNoCard) {
        std::rotate(chance.begin(), chance.begin() + 2, chance.begin() + 3);
        chance[0] = down == kFaceDown ? 0.0 : beatChance(s, down, unseen, n);
        --used;
    }
    // Every way the remaining tricks can go, each card winning on its own chance.
    const int open = std::min(3 - first, own.count - used);
    double total = 0;
    for (int mask = 0; mask < (1 << open); ++mask) {
        double p = 1;
        for (int k = 0; k < open; ++k) {
            const bool win = (mask >> k) & 1;
            p *= win ? chance[at(k)] : 1 - chance[at(k)];
            r[at(first + k)] = win ? wonBy(me) : wonBy(opponentOf(me));
        }
        const auto taker = rules::decideHand(r[0], r[1], r[2], "", "", s.handLeader);
        if (taker == me) total += p;
    }
    return total;
}

Action randomAction(const HandState& s, Rng& rng) {
    const Actions acts = legalActions(s);
    return acts.items[at(static_cast<int>(rng() % static_cast<unsigned>(acts.count)))];
}

namespace {

bool isLegal(const Actions& acts, Action a) {
    return std::find(acts.begin(), acts.end(), a) != acts.end();
}

// The card to play, by rules of thumb: win a trick as cheaply as possible, throw the weakest
// card (face down when allowed) when the trick cannot be won, and keep the manilha back when
// leading the first trick.
Action chooseCard(const HandState& s, Side me, const Actions& acts, Rng& rng) {
    if (s.dark) {
        // Blind: any card is as good as another.
        Actions plays;
        for (Action a : acts)
            if (a.kind == ActionKind::Play) plays.add(a);
        return plays.items[at(static_cast<int>(rng() % static_cast<unsigned>(plays.count)))];
    }
    const HeldCards own = heldCards(s, me);
    const int strongest = own.slots[0], weakest = own.slots[at(own.count - 1)];
    auto play = [&](int slot, bool hide = false) {
        const Action hidden{ActionKind::PlayHidden, slot};
        return hide && isLegal(acts, hidden) ? hidden : Action{ActionKind::Play, slot};
    };
    const rules::TrickResult first = s.result[0];
    const bool wonFirst = s.trick > 1 && first == wonBy(me);

    const Card across = cardAcross(s, me);
    if (across != kNoCard) {
        const int theirs = s.strength.of(across);
        for (int i = own.count - 1; i >= 0; --i) {
            const int slot = own.slots[at(i)];
            const int mine = s.strength.of(cardIn(s, me, slot));
            // After taking the first trick a tie is as good as a win.
            if (mine < theirs || (mine == theirs && (wonFirst || s.trick == 1))) return play(slot);
        }
        return play(weakest, true);
    }
    if (s.trick == 1) {
        if (own.count == 3 && s.strength.isManilha(cardIn(s, me, strongest)))
            return play(own.slots[1]);
        return play(strongest);
    }
    if (wonFirst) return play(weakest);
    return play(strongest);
}

}  // namespace

Action heuristicAction(const HandState& s, Rng& rng) {
    return heuristicAction(s, legalActions(s), rng);
}

Action heuristicAction(const HandState& s, const Actions& acts, Rng& rng) {
    const Side me = actor(s);
    switch (s.phase) {
        case Phase::Eleven:
            return {handChance(s, me) >= 0.45 ? ActionKind::PlayEleven : ActionKind::GiveEleven};
        case Phase::Answer: {
            const double chance = handChance(s, me);
            if (chance >= 0.82 && isLegal(acts, {ActionKind::Raise})) return {ActionKind::Raise};
            return {chance >= (s.level == 0 ? 0.45 : 0.4) ? ActionKind::Accept
                                                          : ActionKind::Refuse};
        }
        case Phase::Play: {
            const double chance = handChance(s, me);
            if (isLegal(acts, {ActionKind::Truco}) && chance >= (s.level == 0 ? 0.72 : 0.85))
                return {ActionKind::Truco};
            // A hand that is surely lost after a call accepted: give it up before it costs more.
            if (s.level > 0 && chance < 0.02 && isLegal(acts, {ActionKind::Run}))
                return {ActionKind::Run};
            return chooseCard(s, me, acts, rng);
        }
        case Phase::Over:
            break;
    }
    return acts.items[0];
}

double matchEquity(int mine, int theirs, const rules::RuleSet& rules) {
    if (mine >= 12) return 1.0;
    if (theirs >= 12) return 0.0;
    // Hands are mostly worth the plain value (one point in paulista), often the first call's,
    // now and then more: the set's own values in those proportions.
    using Equities = std::array<std::array<double, 12>, 12>;
    static const auto tables = [] {
        std::array<Equities, rules::kRuleSetCount> all{};
        for (const rules::RuleSet& set : rules::kRuleSets) {
            const std::array<std::pair<int, double>, 4> spread = {{{set.values[0], 0.62},
                                                                   {set.values[1], 0.28},
                                                                   {set.values[2], 0.07},
                                                                   {set.values[3], 0.03}}};
            Equities& e = all[static_cast<std::size_t>(set.id)];
            auto get = [&](int a, int b) {
                return a >= 12 ? 1.0 : b >= 12 ? 0.0 : e[at(a)][at(b)];
            };
            for (int a = 11; a >= 0; --a)
                for (int b = 11; b >= 0; --b) {
                    double v = 0;
                    for (auto [points, p] : spread)
                        v += p * 0.5 * (get(a + points, b) + get(a, b + points));
                    e[at(a)][at(b)] = v;
                }
        }
        return all;
    }();
    return tables[static_cast<std::size_t>(rules.id)][at(mine)][at(theirs)];
}

Actions available(const Observation& o) {
    Actions out;
    for (Action a : legalActions(o.state)) {
        if (a.kind == ActionKind::Truco && !o.mayCall) continue;
        if (a.kind == ActionKind::Run && !o.mayRun) continue;
        if (a.kind == ActionKind::PlayHidden && !o.mayHide) continue;
        if (a.kind == ActionKind::Raise && !o.mayRaise) continue;
        out.add(a);
    }
    return out;
}

Action decide(int level, const Observation& o, Rng& rng, SearchLimits limits) {
    if (o.state.seats == 4) return decideAtFour(level, o, rng, limits);
    switch (level) {
        case 0: {
            const Actions acts = available(o);
            return acts.items[at(static_cast<int>(rng() % static_cast<unsigned>(acts.count)))];
        }
        case 1:
            return heuristicAction(o.state, available(o), rng);
        default: {
            // Calls and raises on its own turn come from the trained table; the cards, most
            // answers and the hand of eleven from the search, whose playouts bet by the table.
            // A caller who sees how the hand ends is answered by the frequency that leaves its
            // bluffs nothing (answers.h).
            if (o.state.phase == Phase::Play) {
                if (const auto bet = bettingAction(o, rng)) return *bet;
            } else if (const auto accept = informedCallerAccept(o.state, o.me)) {
                // A frequency short of sure answers a caller who may bluff; a careful one never
                // does, and its call there is sure.
                const double careful = o.profile && *accept < 1 ? o.profile->careful() : 0;
                const double u = static_cast<double>(rng() >> 40) / static_cast<double>(1ULL << 24);
                return {u < *accept * (1 - careful) ? ActionKind::Accept : ActionKind::Refuse};
            }
            // What the other side's calls say depends on how it has called so far (profile.h).
            Observation seen = o;
            if (o.profile) {
                if (const auto floor = o.profile->callerFloor(o, rng)) seen.callerFloor = *floor;
                seen.carefulCaller = o.profile->careful();
            }
            if (o.state.phase == Phase::Play) return searchCard(seen, rng, limits);
            return searchAction(seen, rng, limits);
        }
    }
}

}  // namespace quiranda::bot
