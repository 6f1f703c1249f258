// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/four_seats.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "bot/equity.h"
#include "bot/held_cards.h"

namespace quiranda::bot {

namespace {

using rules::nextSeat;
using rules::seatAt;
using rules::teamOf;
using rules::TrickResult;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

constexpr int kShareOfPlayoutsAtFour = 50;  // percent of SearchLimits::iterations

TrickResult wonBy(Side team) {
    return team == Side::Client ? rules::ClientWon : rules::ServerWon;
}

bool sameTeam(Side a, Side b) {
    return teamOf(a) == teamOf(b);
}

// The hand of eleven at four is decided, and then played, by partners who have seen each
// other's cards.
bool partnerShown(const HandState& s, Side me) {
    return !s.dark && rules::atDecidingPoints(s.points[at(seat(teamOf(me)))], *s.rules);
}

// Lower positions are stronger (strength.h); a card beats another when its position is lower.
bool beats(const HandState& s, Card a, Card b) {
    return s.strength.of(a) < s.strength.of(b);
}

// The share of the unseen cards that a card beats (a tie counts half).
double beatShare(const HandState& s, Card c, const std::array<Card, 40>& unseen, int n) {
    if (n == 0) return 0.5;
    const int mine = s.strength.of(c);
    double wins = 0;
    for (int i = 0; i < n; ++i) {
        const int other = s.strength.of(unseen[at(i)]);
        wins += other > mine ? 1.0 : other == mine ? 0.5 : 0.0;
    }
    return wins / n;
}

// Who led each trick so far: the mão the first, then the seat whose card took (or first tied)
// the one before.
std::array<Side, 3> trickLeaders(const HandState& s) {
    std::array<Side, 3> leaders{s.handLeader, s.handLeader, s.handLeader};
    for (int t = 0; t + 1 < s.trick && t < 2; ++t) {
        Side best = leaders[at(t)];
        Side k = best;
        for (int n = 1; n < s.seats; ++n) {
            k = nextSeat(k, s.seats);
            if (beats(s, s.played[at(seat(k))][at(t)], s.played[at(seat(best))][at(t)])) best = k;
        }
        leaders[at(t + 1)] = best;
    }
    leaders[at(s.trick - 1)] = s.trickLeader;
    return leaders;
}

// The seats still to play in the trick in play after `me`, and the strongest card one of the
// other team among them holds (kNoCard when none is to play or none is known).
struct Onward {
    int opponents = 0;
    bool partner = false;
};

Onward stillToPlay(const HandState& s, Side me) {
    Onward out;
    const auto t = at(s.trick - 1);
    for (Side k = nextSeat(me, s.seats); k != s.trickLeader; k = nextSeat(k, s.seats)) {
        if (s.played[at(seat(k))][t] != kNoCard) break;
        if (sameTeam(k, me))
            out.partner = true;
        else
            ++out.opponents;
    }
    return out;
}

// The strongest card that the opponents still to play in this trick hold (a full hand only).
Card strongestToCome(const HandState& s, Side me) {
    Card best = kNoCard;
    const auto t = at(s.trick - 1);
    for (Side k = nextSeat(me, s.seats); k != s.trickLeader; k = nextSeat(k, s.seats)) {
        if (s.played[at(seat(k))][t] != kNoCard) break;
        if (sameTeam(k, me)) continue;
        for (Card c : s.hand[at(seat(k))])
            if (c != kNoCard && c != kUnseen && (best == kNoCard || beats(s, c, best))) best = c;
    }
    return best;
}

Action playOf(const Actions& acts, int slot, bool hide = false) {
    const Action hidden{ActionKind::PlayHidden, slot};
    if (hide && std::find(acts.begin(), acts.end(), hidden) != acts.end()) return hidden;
    return {ActionKind::Play, slot};
}

bool offered(const Actions& acts, ActionKind k) {
    return std::find(acts.begin(), acts.end(), Action{k}) != acts.end();
}

// The card to play by rules of thumb, for the team: lead strong (keeping a manilha back in the
// first trick), leave a trick the partner holds to the partner, take one the other team holds as
// cheaply as possible, and throw the weakest card on a trick that cannot be taken. A seat that
// sees every card (`seeing`, in the search's playouts) also knows whether the opponents still to
// play would take the trick back.
Action teamCard(const HandState& s, Side me, const Actions& acts, bool seeing) {
    const HeldCards own = seenCards(s, me);
    if (own.count == 0) return cardsAmong(acts).items[0];
    const int strongest = own.slots[0], weakest = own.slots[at(own.count - 1)];
    const TrickTop top = trickTop(s);
    const bool wonFirst = s.trick > 1 && s.result[0] == wonBy(teamOf(me));
    if (top.card == kNoCard) {
        if (s.trick == 1 && own.count == 3 && s.strength.isManilha(cardIn(s, me, strongest)))
            return playOf(acts, own.slots[1]);
        return playOf(acts, wonFirst ? weakest : strongest);
    }
    const Card toCome = seeing ? strongestToCome(s, me) : kNoCard;
    // The card the trick must be taken over: the strongest on the table, or one still to come.
    Card over = top.card;
    if (toCome != kNoCard && beats(s, toCome, over)) over = toCome;
    const bool ours = sameTeam(top.by, me) && !top.tied;
    if (ours && over == top.card) return playOf(acts, weakest);
    // The cheapest card that takes the trick.
    for (int i = own.count - 1; i >= 0; --i)
        if (beats(s, cardIn(s, me, own.slots[at(i)]), over)) return playOf(acts, own.slots[at(i)]);
    if (ours) return playOf(acts, weakest);
    // A tie is as good as a win after taking the first trick, and in the first one.
    for (int i = own.count - 1; i >= 0; --i)
        if (!beats(s, over, cardIn(s, me, own.slots[at(i)])) && (wonFirst || s.trick == 1))
            return playOf(acts, own.slots[at(i)]);
    return playOf(acts, weakest, true);
}

// How the search's playouts go on: every seat sees every card, plays by teamCard, never calls
// or runs, and a called team answers by its own cards.
Action playoutStep(const HandState& s) {
    const Actions acts = legalActions(s);
    const Side who = actor(s);
    switch (s.phase) {
        case Phase::Eleven:
            return {teamChance(s, who) >= 0.45 ? ActionKind::PlayEleven : ActionKind::GiveEleven};
        case Phase::Answer:
            return {teamChance(s, who) >= 0.5 ? ActionKind::Accept : ActionKind::Refuse};
        case Phase::Play:
            if (s.dark) return cardsAmong(acts).items[0];
            return teamCard(s, who, acts, true);
        case Phase::Over:
            break;
    }
    return acts.items[0];
}

double equityAfter(const HandState& s, Side me) {
    const int m = seat(teamOf(me));
    int mine = s.points[at(m)], theirs = s.points[at(1 - m)];
    if (!s.drawn) (teamOf(s.taker) == teamOf(me) ? mine : theirs) += s.value;
    // The equity that knows the end from 11 is paulista's; another set has its own values.
    if (s.rules != &rules::paulista()) return matchEquity(mine, theirs, *s.rules);
    return elevenAwareEquity(mine, theirs);
}

double playout(HandState s, Side me) {
    while (s.phase != Phase::Over) apply(s, playoutStep(s));
    return equityAfter(s, me);
}

// A partner who let a card of the other team stand in a trick, playing face up after it, had
// nothing to take it with: the cards it may still hold are none stronger than that card. None
// when the partner's own plays since then contradict it (it does not play that way).
int partnerCeiling(const HandState& s, Side me) {
    const Side partner = partnerOf(me);
    const std::array<Side, 3> leaders = trickLeaders(s);
    int ceiling = 0;  // a strength position: the partner holds nothing stronger
    for (int t = 0; t < s.trick; ++t) {
        Card top = kNoCard;
        Side by = leaders[at(t)];
        Side k = leaders[at(t)];
        for (int n = 0; n < s.seats; ++n, k = nextSeat(k, s.seats)) {
            const Card c = s.played[at(seat(k))][at(t)];
            if (c == kNoCard) break;
            if (k == partner && c != kFaceDown && top != kNoCard && !sameTeam(by, me) &&
                !beats(s, c, top)) {
                ceiling = std::max(ceiling, s.strength.of(top));
            }
            if (k == partner && ceiling > 0 && c != kFaceDown && s.strength.of(c) < ceiling)
                return 0;
            if (top == kNoCard || beats(s, c, top)) top = c, by = k;
        }
    }
    return ceiling;
}

}  // namespace

TrickTop trickTop(const HandState& s) {
    TrickTop top;
    const auto t = at(s.trick - 1);
    Side k = s.trickLeader;
    for (int n = 0; n < s.seats; ++n, k = nextSeat(k, s.seats)) {
        const Card c = s.played[at(seat(k))][t];
        if (c == kNoCard) break;
        if (top.card == kNoCard || beats(s, c, top.card))
            top = {c, k, false};
        else if (!beats(s, top.card, c) && !sameTeam(k, top.by))
            top.tied = true;
    }
    return top;
}

int unseenAtFour(const HandState& s, Side me, std::array<Card, 40>& out) {
    std::array<bool, 42> seen{};
    auto mark = [&](Card c) {
        if (c >= 0 && c < 40) seen[at(c)] = true;
    };
    mark(s.strength.vira);
    const int m = seat(me);
    for (int k = 0; k < 3; ++k) {
        mark(s.hand[at(m)][at(k)]);
        mark(s.faceDown[at(m)][at(k)]);
        if (partnerShown(s, me)) mark(s.hand[at(seat(partnerOf(me)))][at(k)]);
        for (int p = 0; p < s.seats; ++p) mark(s.played[at(p)][at(k)]);
    }
    // Only the set's deck: a smaller one is the beginning of the card order.
    int n = 0;
    for (Card c = 0; c < s.rules->deckSize(); ++c)
        if (!seen[at(c)]) out[at(n++)] = c;
    return n;
}

double teamChance(const HandState& s, Side me) {
    if (s.phase == Phase::Over) return !s.drawn && sameTeam(s.taker, me) ? 1.0 : 0.0;
    if (s.dark) return 0.5;
    std::array<Card, 40> unseen{};
    const int n = unseenAtFour(s, me, unseen);
    const HeldCards own = seenCards(s, me);
    const bool shown = partnerShown(s, me);
    const HeldCards partners = shown ? seenCards(s, partnerOf(me)) : HeldCards{};
    // A partner's card unseen takes a trick from two opponents' about one time in three.
    constexpr double kUnseenPartner = 1.0 / 3;
    auto trickChance = [&](int i) {
        const double mine =
            i < own.count ? std::pow(beatShare(s, cardIn(s, me, own.slots[at(i)]), unseen, n), 2)
                          : 0.0;
        const double theirs =
            !shown ? kUnseenPartner
            : i < partners.count
                ? std::pow(beatShare(s, cardIn(s, partnerOf(me), partners.slots[at(i)]), unseen, n),
                           2)
                : 0.0;
        return 1 - (1 - mine) * (1 - theirs);
    };

    std::array<TrickResult, 3> r = s.result;
    int first = s.trick - 1;  // the first trick still open
    int spent = 0;            // own cards given to the trick in play
    const TrickTop top = trickTop(s);
    double current = -1;  // the chance of the trick in play, once a card is down
    if (top.card != kNoCard) {
        const Onward rest = stillToPlay(s, me);
        const bool played = s.played[at(seat(me))][at(first)] != kNoCard;
        Card ours = sameTeam(top.by, me) && !top.tied ? top.card : kNoCard;
        if (ours == kNoCard && !played)
            for (int i = own.count - 1; i >= 0 && ours == kNoCard; --i)
                if (beats(s, cardIn(s, me, own.slots[at(i)]), top.card))
                    ours = cardIn(s, me, own.slots[at(i)]), spent = i + 1;
        current = ours == kNoCard ? 0.0 : std::pow(beatShare(s, ours, unseen, n), rest.opponents);
        if (rest.partner) current = 1 - (1 - current) * (1 - kUnseenPartner);
        if (!played && spent == 0) spent = own.count;  // the weakest goes
        ++first;
    }
    // My cards for the later tricks, strongest first, without the one spent now.
    std::array<double, 3> chance{};
    int k = 0;
    for (int i = 0; i < own.count || (shown && i < 3); ++i) {
        if (spent > 0 && i == spent - 1) continue;
        if (k < 3) chance[at(k++)] = trickChance(i);
    }
    const int open = 3 - first + (current >= 0 ? 1 : 0);
    const int start = current >= 0 ? first - 1 : first;
    const Side team = teamOf(me), other = rules::opponentOf(me);
    double total = 0;
    for (int mask = 0; mask < (1 << open); ++mask) {
        double p = 1;
        for (int j = 0; j < open; ++j) {
            const bool win = (mask >> j) & 1;
            const double c = current >= 0 ? (j == 0 ? current : chance[at(j - 1)]) : chance[at(j)];
            p *= win ? c : 1 - c;
            r[at(start + j)] = win ? wonBy(team) : wonBy(other);
        }
        const auto taker = rules::decideHand(r[0], r[1], r[2], "", "", teamOf(s.handLeader));
        if (taker == team) total += p;
    }
    return total;
}

HandState determinizeAtFour(const Observation& o, Rng& rng) {
    std::array<Card, 40> pool{};
    const int n = unseenAtFour(o.state, o.me, pool);
    const Side partner = partnerOf(o.me);
    const int ceiling = partnerShown(o.state, o.me) ? 0 : partnerCeiling(o.state, o.me);
    HandState s = o.state;
    for (int attempt = 0; attempt < 20; ++attempt) {
        s = o.state;
        dealFromPool(s, pool, n, rng);
        bool fits = true;
        for (int k = 0; k < s.seats && fits; ++k) {
            const Side who = seatAt(k);
            if (who == o.me || !s.called[at(k)]) continue;
            if (who == partner && partnerShown(s, o.me)) continue;
            fits = teamChance(s, who) >= o.callerFloor;
        }
        if (fits && ceiling > 0)
            for (Card c : s.hand[at(seat(partner))])
                if (c != kNoCard && s.strength.of(c) < ceiling) fits = false;
        if (fits) break;
    }
    return s;
}

Action heuristicAtFour(const HandState& s, Side me, const Actions& acts, Rng& rng) {
    switch (s.phase) {
        case Phase::Eleven:
            return {teamChance(s, me) >= 0.45 ? ActionKind::PlayEleven : ActionKind::GiveEleven};
        case Phase::Answer: {
            const double chance = teamChance(s, me);
            if (chance >= 0.82 && offered(acts, ActionKind::Raise)) return {ActionKind::Raise};
            return {chance >= (s.level == 0 ? 0.45 : 0.4) ? ActionKind::Accept
                                                          : ActionKind::Refuse};
        }
        case Phase::Play: {
            if (s.dark) {
                const Actions cards = cardsAmong(acts);
                return cards
                    .items[at(static_cast<int>(rng() % static_cast<unsigned>(cards.count)))];
            }
            const double chance = teamChance(s, me);
            if (offered(acts, ActionKind::Truco) && chance >= (s.level == 0 ? 0.72 : 0.85))
                return {ActionKind::Truco};
            if (s.level > 0 && chance < 0.02 && offered(acts, ActionKind::Run))
                return {ActionKind::Run};
            return teamCard(s, me, acts, false);
        }
        case Phase::Over:
            break;
    }
    return acts.items[0];
}

Action searchAtFour(const Observation& o, Rng& rng, SearchLimits limits) {
    Actions acts;
    // Running is never better than playing on and refusing the next call.
    for (Action a : available(o))
        if (a.kind != ActionKind::Run) acts.add(a);
    if (acts.count == 0) return available(o).items[0];
    if (acts.count == 1) return acts.items[0];
    if (o.state.dark) return heuristicAtFour(o.state, o.me, acts, rng);

    std::array<int, 8> visits{};
    std::array<double, 8> total{};
    const auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < limits.iterations; ++done) {
        if (done % 32 == 0 && done > 0) {
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            if (spent.count() > limits.millis) break;
        }
        int pick = -1;
        for (int i = 0; i < acts.count && pick < 0; ++i)
            if (visits[at(i)] == 0) pick = i;
        if (pick < 0) {
            const double logN = std::log(static_cast<double>(done));
            double best = -1;
            for (int i = 0; i < acts.count; ++i) {
                const double v = visits[at(i)];
                const double score = total[at(i)] / v + 0.35 * std::sqrt(logN / v);
                if (score > best) best = score, pick = i;
            }
        }
        HandState s = determinizeAtFour(o, rng);
        // The partner of the seat in turn may answer for the team.
        if (o.state.phase == Phase::Answer)
            apply(s, o.me, acts.items[at(pick)]);
        else
            apply(s, acts.items[at(pick)]);
        total[at(pick)] += playout(s, o.me);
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

Action decideAtFour(int level, const Observation& o, Rng& rng, SearchLimits limits) {
    const Actions acts = available(o);
    switch (level) {
        case 0:
            return acts.items[at(static_cast<int>(rng() % static_cast<unsigned>(acts.count)))];
        case 1:
            return heuristicAtFour(o.state, o.me, acts, rng);
        default: {
            // A playout of four seats costs about twice one of two: half the playouts keep the
            // decision as quick.
            limits.iterations = std::max(1, limits.iterations * kShareOfPlayoutsAtFour / 100);
            return searchAtFour(o, rng, limits);
        }
    }
}

}  // namespace quiranda::bot
