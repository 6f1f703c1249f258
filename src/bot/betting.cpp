// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/betting.h"

#include <algorithm>
#include <cstdlib>

#include "bot/answers.h"
#include "bot/sampling.h"

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// 0 won, 1 lost, 2 tied, from the player's side.
int outcomeFor(rules::TrickResult r, Side me) {
    if (r == rules::Tie) return 2;
    return (r == rules::ClientWon) == (me == Side::Client) ? 0 : 1;
}

// The trick and how the hand stands: trick 1; trick 2 after a first trick won, lost or tied;
// trick 3 after the first two went won-lost, lost-won or tied twice (the only ways to get
// there), told apart by the first.
int trickContext(const HandState& s, Side me) {
    if (s.trick == 1) return 0;
    const int first = outcomeFor(s.result[0], me);
    return (s.trick == 2 ? 1 : 4) + first;
}

// 0 nothing down in this trick, 1 the player's own card down, 2 the opponent's.
int cardsDown(const HandState& s, Side me) {
    const auto t = at(s.trick - 1);
    if (s.played[at(seat(me))][t] != kNoCard) return 1;
    if (s.played[at(seat(opponentOf(me)))][t] != kNoCard) return 2;
    return 0;
}

int scoreBand(int points) {
    return points <= 5 ? 0 : points <= 8 ? 1 : 2;
}

int chanceBucket(double chance) {
    return std::clamp(static_cast<int>(chance * kChanceBuckets), 0, kChanceBuckets - 1);
}

bool offers(const Actions& acts, ActionKind kind) {
    return std::any_of(acts.begin(), acts.end(), [&](Action a) { return a.kind == kind; });
}

// Where training never went: the rules of thumb of level 1, as pure choices.
std::array<double, 3> plainRule(BetNode node, const HandState& s, Side me) {
    const double chance = handChance(s, me);
    switch (node) {
        case BetNode::Call:
            return {chance >= 0.8 ? 0.0 : 1.0, chance >= 0.8 ? 1.0 : 0.0, 0};
        case BetNode::Answer:
            return {chance >= 0.45 ? 1.0 : 0.0, chance >= 0.45 ? 0.0 : 1.0, 0};
        case BetNode::Eleven:
            break;
    }
    return {chance >= 0.45 ? 1.0 : 0.0, chance >= 0.45 ? 0.0 : 1.0, 0};
}

}  // namespace

std::optional<BetKey> betKey(const HandState& s) {
    if (s.dark || s.phase == Phase::Over) return std::nullopt;
    const Side me = actor(s);
    const int mine = s.points[at(seat(me))], theirs = s.points[at(seat(opponentOf(me)))];
    const double chance = handChance(s, me);
    const int bucket = chanceBucket(chance);
    if (s.phase == Phase::Eleven) return BetKey{BetNode::Eleven, bucket * 3 + scoreBand(theirs)};
    BetKey key;
    if (s.phase == Phase::Answer) {
        key.node = BetNode::Answer;
    } else {
        // Whether a call is open to the player at all is the engine's to say.
        if (!offers(legalActions(s), ActionKind::Truco)) return std::nullopt;
        // A hand the cards on the table have already beaten is not called on: an opponent who
        // sees it accepts, and one who does not see it learns it soon enough.
        if (chance <= 0) return std::nullopt;
        key.node = BetNode::Call;
    }
    const int level = std::min(s.level, 3);
    key.index =
        (((trickContext(s, me) * 3 + cardsDown(s, me)) * 4 + level) * kChanceBuckets + bucket) * 9 +
        scoreBand(mine) * 3 + scoreBand(theirs);
    return key;
}

std::optional<Action> betAction(BetNode node, int choice) {
    switch (node) {
        case BetNode::Call:
            if (choice == 1) return Action{ActionKind::Truco};
            return std::nullopt;
        case BetNode::Answer:
            return Action{choice == 0   ? ActionKind::Accept
                          : choice == 1 ? ActionKind::Refuse
                                        : ActionKind::Raise};
        case BetNode::Eleven:
            return Action{choice == 0 ? ActionKind::PlayEleven : ActionKind::GiveEleven};
    }
    return std::nullopt;
}

std::array<bool, 3> betChoicesAllowed(BetNode node, const Actions& acts) {
    switch (node) {
        case BetNode::Call:
            return {offers(acts, ActionKind::Play) || offers(acts, ActionKind::PlayHidden),
                    offers(acts, ActionKind::Truco), false};
        case BetNode::Answer:
            return {offers(acts, ActionKind::Accept), offers(acts, ActionKind::Refuse),
                    offers(acts, ActionKind::Raise)};
        case BetNode::Eleven:
            return {offers(acts, ActionKind::PlayEleven), offers(acts, ActionKind::GiveEleven),
                    false};
    }
    return {};
}

namespace {

// The table's bytes of one state: the choices but the first; nothing when untrained.
std::optional<std::array<int, 3>> stored(const BetTableView& table, BetNode node, int index) {
    std::array<int, 3> raw{};
    switch (node) {
        case BetNode::Call:
            raw[1] = table.call[at(index)];
            break;
        case BetNode::Answer:
            raw[1] = table.answer[at(2 * index)];
            raw[2] = table.answer[at(2 * index + 1)];
            break;
        case BetNode::Eleven:
            raw[1] = table.eleven[at(index)];
            break;
    }
    if (raw[1] == kUntrained) return std::nullopt;
    raw[0] = std::max(0, 254 - raw[1] - raw[2]);
    return raw;
}

// A state that training reached too rarely borrows the choice of its nearest trained
// neighbour: the same state at another score, then the next chance bands, at any score, then
// the same in the other ways of standing in that trick (the rules of thumb that training plays
// the cards by seldom tie twice, so the third trick after two ties borrows from the others).
std::optional<std::array<int, 3>> nearest(const BetTableView& table, const BetKey& key) {
    if (auto raw = stored(table, key.node, key.index)) return raw;
    const int scores = key.node == BetNode::Eleven ? 3 : 9;
    const int score = key.index % scores, bucket = key.index / scores % kChanceBuckets;
    const int rest = key.index / scores / kChanceBuckets;  // context, cards down and level
    const int perContext = 3 * 4, context = rest / perContext;
    std::array<int, 3> contexts{context, context, context};
    if (key.node != BetNode::Eleven && context >= 1) {
        const int first = context <= 3 ? 1 : 4;  // the three ways of standing in trick 2 or 3
        for (int k = 0; k < 3; ++k) contexts[at(k)] = first + (context - first + k) % 3;
    }
    for (int c : contexts) {
        const int base = (c * perContext + rest % perContext) * kChanceBuckets;
        for (int step : {0, -1, 1, -2, 2}) {
            const int b = bucket + step;
            if (b < 0 || b >= kChanceBuckets) continue;
            for (int k = 0; k < scores; ++k) {
                const int other = (k + score) % scores;
                if (auto raw = stored(table, key.node, (base + b) * scores + other)) return raw;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

BetChances betChances(const BetKey& key, const HandState& s, const std::array<bool, 3>& allowed) {
    BetChances out;
    const int n = betChoices(key.node);
    const auto raw = nearest(shippedBetTable(*s.rules), key);
    out.trained = raw.has_value();
    if (raw)
        for (int i = 0; i < n; ++i) out.p[at(i)] = (*raw)[at(i)] / 254.0;
    else
        out.p = plainRule(key.node, s, actor(s));
    double total = 0;
    for (int i = 0; i < n; ++i) total += allowed[at(i)] ? out.p[at(i)] : 0.0;
    for (int i = 0; i < 3; ++i) {
        const bool use = i < n && allowed[at(i)];
        if (total > 0)
            out.p[at(i)] = use ? out.p[at(i)] / total : 0.0;
        else  // the table gives no weight to what is allowed: the first allowed choice
            out.p[at(i)] = 0;
    }
    if (total <= 0)
        for (int i = 0; i < n; ++i)
            if (allowed[at(i)]) {
                out.p[at(i)] = 1;
                break;
            }
    return out;
}

namespace {

// The last trick with the opponent's last card face up on the table and ours still in hand:
// we know how the hand ends, the opponent knows only its own card. A call there is either sure
// (our card holds) or a bluff. Sure calls are always made, and bluffs just often enough that
// the opponent, whichever card it holds, gains nothing by refusing them all or accepting them
// all: the bluffs make up the share of our calls at which accepting and refusing are worth the
// same to it. The chance of calling; nothing outside that spot.
std::optional<double> knownEndCall(const HandState& s) {
    if (s.phase != Phase::Play || s.trick != 3 || s.dark) return std::nullopt;
    const Side me = actor(s), them = opponentOf(me);
    const Card across = s.played[at(seat(them))][2];
    if (across == kNoCard || across == kFaceDown || s.played[at(seat(me))][2] != kNoCard)
        return std::nullopt;
    if (!offers(legalActions(s), ActionKind::Truco)) return std::nullopt;
    int slot = 0;
    for (int k = 0; k < 3 && slot == 0; ++k)
        if (s.hand[at(seat(me))][at(k)] != kNoCard) slot = k + 1;
    if (slot == 0) return std::nullopt;
    // Whether we take the hand with a given last card.
    auto takesWith = [&](Card c) {
        HandState t = s;
        t.hand[at(seat(me))][at(slot - 1)] = c;
        apply(t, {ActionKind::Play, slot});
        return t.phase == Phase::Over && t.taker == me;
    };
    if (takesWith(s.hand[at(seat(me))][at(slot - 1)])) return 1.0;
    // The cards the opponent may think we hold: ours and those neither of us has seen.
    std::array<Card, 40> pool{};
    const int n = unseenCards(s, me, pool);
    int holds = 0;
    for (int i = 0; i < n; ++i) holds += takesWith(pool[at(i)]) ? 1 : 0;
    const double q = holds / static_cast<double>(n + 1);
    if (q <= 0) return 0.0;
    if (q >= 1) return 1.0;
    // The opponent's odds: the chance to win it needs to accept our call.
    HandState called = s;
    apply(called, {ActionKind::Truco});
    HandState accepted = called;
    apply(accepted, {ActionKind::Accept});
    const double refuse = equityIfTaken(called, them, me);
    const double win = equityIfTaken(accepted, them, them);
    const double lose = equityIfTaken(accepted, them, me);
    if (win <= lose) return 0.0;
    const double needed = std::clamp((refuse - lose) / (win - lose), 0.0, 0.99);
    // Bluffs per sure call needed / (1 - needed), spread over the losing cards.
    return std::clamp(q / (1 - q) * needed / (1 - needed), 0.0, 1.0);
}

}  // namespace

namespace {
std::optional<Action> drawBet(const HandState& s, const Actions& acts, Rng& rng) {
    if (const auto call = knownEndCall(s)) {
        const bool open = std::any_of(acts.begin(), acts.end(),
                                      [](Action a) { return a.kind == ActionKind::Truco; });
        const double u = static_cast<double>(rng() >> 40) / static_cast<double>(1ULL << 24);
        if (open && u < *call) return Action{ActionKind::Truco};
        return std::nullopt;
    }
    if (const auto accept = informedCallerAccept(s, actor(s))) {
        const double u = static_cast<double>(rng() >> 40) / static_cast<double>(1ULL << 24);
        return Action{u < *accept ? ActionKind::Accept : ActionKind::Refuse};
    }
    const auto key = betKey(s);
    if (!key) return std::nullopt;
    const BetChances c = betChances(*key, s, betChoicesAllowed(key->node, acts));
    // A draw in 1/2^24ths: portable across standard libraries.
    double u = static_cast<double>(rng() >> 40) / static_cast<double>(1ULL << 24);
    int choice = 0;
    for (int i = 0; i < betChoices(key->node); ++i) {
        if (c.p[at(i)] <= 0) continue;
        choice = i;
        if (u < c.p[at(i)]) break;
        u -= c.p[at(i)];
    }
    return betAction(key->node, choice);
}
}  // namespace

std::optional<Action> bettingAction(const Observation& o, Rng& rng) {
    if (knownEndCall(o.state)) return drawBet(o.state, available(o), rng);
    const auto key = betKey(o.state);
    if (!key || key->node != BetNode::Call) return std::nullopt;
    return drawBet(o.state, available(o), rng);
}

Action policyPlayout(const HandState& s, Rng& rng) {
    const Actions acts = legalActions(s);
    if (const auto bet = drawBet(s, acts, rng)) return *bet;
    const Actions cards = cardsAmong(acts);
    if (cards.count == 0) return heuristicAction(s, acts, rng);
    return heuristicAction(s, cards, rng);
}

double bettingChance(const HandState& s, Action a) {
    const bool card = playsCard(a);
    if (const auto call = knownEndCall(s))
        return a.kind == ActionKind::Truco ? *call : card ? 1 - *call : 0.0;
    const auto key = betKey(s);
    if (!key) return card ? 1.0 : 0.0;
    const BetChances c = betChances(*key, s, betChoicesAllowed(key->node, legalActions(s)));
    for (int i = 0; i < betChoices(key->node); ++i) {
        const auto concrete = betAction(key->node, i);
        if (concrete ? concrete->kind == a.kind : card) return c.p[at(i)];
    }
    return 0;
}

HandState beforeTheCall(const HandState& s) {
    HandState pre = s;
    const Side caller = s.caller, answerer = opponentOf(caller);
    if (s.toMove == caller) {
        pre.phase = Phase::Play;
        pre.called[at(seat(caller))] = s.level > 0;
    } else {
        pre.level -= 1;
        pre.caller = answerer;
        pre.raiser = pre.level == 0 ? std::nullopt : std::optional<Side>(answerer);
        pre.called[at(seat(caller))] = false;
    }
    return pre;
}

}  // namespace quiranda::bot
