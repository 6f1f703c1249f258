// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/hand_engine.h"

#include <algorithm>

#include "rules/trick.h"

namespace {
constexpr std::size_t at(int k) {
    return static_cast<std::size_t>(k);
}
}  // namespace

namespace quiranda::rules {

Card cardOf(std::string_view code) {
    if (code == kHiddenCard) return kFaceDown;
    const auto it = std::find(deckTemplate.begin(), deckTemplate.end(), code);
    return it == deckTemplate.end() ? kNoCard : static_cast<Card>(it - deckTemplate.begin());
}

std::string_view codeOf(Card c) {
    if (c == kFaceDown) return kHiddenCard;
    if (c < 0 || c >= 40) return {};
    return deckTemplate[static_cast<std::size_t>(c)];
}

Strength::Strength(std::string_view viraCode, const RuleSet& rules)
    : vira(rules.fixedManilhas ? kNoCard : cardOf(viraCode)) {
    const rules::StrengthTable table = rules::strengthTableFor(viraCode, rules);
    position.fill(rules::kUnranked);
    for (Card c = 0; c < 40; ++c)
        position[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(
            rules::keyPosition(table, rules::strengthKey(codeOf(c), table)));
}

const Strength& strengthFor(Card vira, const RuleSet& rules) {
    // Index 0 is no vira at all; card c is at c + 1.
    using Orders = std::array<std::array<Strength, 41>, kRuleSetCount>;
    static const Orders orders = [] {
        Orders o;
        for (const RuleSet& set : kRuleSets)
            for (Card c = -1; c < 40; ++c)
                o[static_cast<std::size_t>(set.id)][static_cast<std::size_t>(c + 1)] =
                    Strength(codeOf(c), set);
        return o;
    }();
    const auto at = vira >= 0 && vira < 40 ? static_cast<std::size_t>(vira + 1) : 0;
    return orders[static_cast<std::size_t>(rules.id)][at];
}

HandState dealHand(const std::array<Card, 3>& client, const std::array<Card, 3>& server, Card vira,
                   std::array<int, 2> points, Side leader, const RuleSet& rules) {
    SeatCards cards = kNoCards;
    cards[0] = client;
    cards[1] = server;
    return dealHand(cards, 2, vira, points, leader, rules);
}

HandState dealHand(const SeatCards& cards, int seats, Card vira, std::array<int, 2> points,
                   Side leader, const RuleSet& rules) {
    HandState s;
    s.rules = &rules;
    s.strength = strengthFor(vira, rules);
    s.seats = static_cast<std::uint8_t>(seats);
    for (int k = 0; k < seats; ++k) s.hand[at(k)] = cards[at(k)];
    s.toMove = s.handLeader = s.trickLeader = leader;
    s.points = points;
    const bool clientEleven = atDecidingPoints(points[0], rules),
               serverEleven = atDecidingPoints(points[1], rules);
    s.dark = clientEleven && serverEleven;
    if (clientEleven != serverEleven) {
        // The team at 11 looks at its cards and decides before anyone plays; at four its first
        // player in this hand's order says the team's word.
        s.phase = Phase::Eleven;
        const Side team = clientEleven ? Side::Client : Side::Server;
        s.caller = teamOf(leader) == team ? leader : nextSeat(leader, seats);
    }
    return s;
}

HandState seenBy(const HandState& full, Side me) {
    HandState s = full;
    const bool teamAtEleven =
        !full.dark && atDecidingPoints(full.points[at(seat(teamOf(me)))], *full.rules);
    for (int k = 0; k < full.seats; ++k) {
        const bool mine = seatAt(k) == me;
        const bool partner = teamOf(seatAt(k)) == teamOf(me) && !mine;
        if ((mine && !full.dark) || (partner && teamAtEleven)) continue;
        for (Card& c : s.hand[at(k)])
            if (c != kNoCard) c = kUnseen;
        s.faceDown[at(k)].fill(kNoCard);
    }
    return s;
}

namespace {

// The seat that answers a call: the next one in turn after the caller, always of the other
// team, or that seat's partner.
Side answerer(const HandState& s) {
    const Side next = nextSeat(s.caller, s.seats);
    return s.partnerAnswers ? seatAt((seat(next) + 2) % s.seats) : next;
}

// Whether a card of the other team lies face down in the trick in play.
bool faceDownAcross(const HandState& s, int m) {
    const auto t = at(s.trick - 1);
    for (int k = 1 - m % 2; k < s.seats; k += 2)
        if (s.played[at(k)][t] == kFaceDown) return true;
    return false;
}

}  // namespace

Side actor(const HandState& s) {
    switch (s.phase) {
        case Phase::Answer:
            return answerer(s);
        case Phase::Eleven:
            return s.caller;
        default:
            return s.toMove;
    }
}

Actions legalActions(const HandState& s) {
    Actions out;
    const Side me = actor(s);
    const int m = seat(me);
    switch (s.phase) {
        case Phase::Over:
            break;
        case Phase::Eleven:
            out.add({ActionKind::PlayEleven});
            out.add({ActionKind::GiveEleven});
            break;
        case Phase::Answer:
            out.add({ActionKind::Accept});
            out.add({ActionKind::Refuse});
            // A call of twelve cannot be raised.
            if (s.level < 3) out.add({ActionKind::Raise});
            break;
        case Phase::Play: {
            // A face-down card is barred in the first trick and over the other team's.
            const bool mayHide = s.trick > 1 && !faceDownAcross(s, m);
            for (int slot = 1; slot <= 3; ++slot) {
                if (s.hand[at(m)][at(slot - 1)] == kNoCard) continue;
                out.add({ActionKind::Play, slot});
                if (mayHide) out.add({ActionKind::PlayHidden, slot});
            }
            if (!trucoBarred(s) && s.level < 4 && (s.level == 0 || s.raiser == teamOf(me)))
                out.add({ActionKind::Truco});
            out.add({ActionKind::Run});
            break;
        }
    }
    return out;
}

bool mayAnswer(const HandState& s, Side who) {
    return s.phase == Phase::Answer && seat(who) < s.seats && teamOf(who) != teamOf(s.caller);
}

namespace {

void finish(HandState& s, Side takerTeam) {
    s.phase = Phase::Over;
    s.taker = takerTeam;
    s.value =
        rules::handValue(s.level, s.elevenPlayed[at(seat(opponentOf(takerTeam)))], *s.rules).points;
}

// The strongest card of a trick, and the first seat in the trick's order that played one as
// strong: it takes the trick for its team, or, when the other team has one as strong too, the
// trick ties and that seat leads the next one.
struct TrickTop {
    Side first;
    bool tie;
};

TrickTop topOfTrick(const HandState& s, std::size_t t) {
    Side first = s.trickLeader;
    int best = s.strength.of(s.played[at(seat(first))][t]);
    bool tie = false;
    Side k = first;
    for (int n = 1; n < s.seats; ++n) {
        k = nextSeat(k, s.seats);
        const int p = s.strength.of(s.played[at(seat(k))][t]);
        if (p < best) {
            best = p, first = k, tie = false;
        } else if (p == best && teamOf(k) != teamOf(first)) {
            tie = true;
        }
    }
    return {first, tie};
}

// A team's card for the suit rule of three tied tricks: of its strongest in the third trick, the
// one earliest in the fixed order ("E" when face down).
std::string_view teamThird(const HandState& s, Side team, int best) {
    Card chosen = kNoCard;
    for (int k = seat(team); k < s.seats; k += 2) {
        const Card c = s.played[at(k)][2];
        if (s.strength.of(c) != best) continue;
        if (chosen == kNoCard || chosen == kFaceDown || (c != kFaceDown && c < chosen)) chosen = c;
    }
    return codeOf(chosen);
}

// Three tied tricks where the set says nobody scores them.
void finishDrawn(HandState& s) {
    s.phase = Phase::Over;
    s.taker = teamOf(s.handLeader);
    s.value = 0;
    s.drawn = true;
}

void judgePlayedTrick(HandState& s) {
    const auto t = at(s.trick - 1);
    const TrickTop top = topOfTrick(s, t);
    const auto r = top.tie ? rules::Tie : static_cast<TrickResult>(seat(teamOf(top.first)));
    s.result[t] = r;
    s.toMove = top.first;

    const bool decided =
        s.trick == 3 || (s.trick == 2 && rules::decidedAfterSecond(s.result[0], s.result[1]));
    if (decided) {
        if (s.rules->threeTiesVoid && s.result[0] == rules::Tie && s.result[1] == rules::Tie &&
            s.result[2] == rules::Tie)
            return finishDrawn(s);
        // The suit rule looks at the third trick, which a hand decided in two never played.
        const bool third = s.trick == 3;
        const int best = third ? s.strength.of(s.played[at(seat(top.first))][2]) : 0;
        const auto taker = rules::decideHand(
            s.result[0], s.result[1], s.result[2], third ? teamThird(s, Side::Server, best) : "",
            third ? teamThird(s, Side::Client, best) : "", teamOf(s.handLeader));
        finish(s, taker.value_or(teamOf(s.handLeader)));
        return;
    }
    ++s.trick;
    s.trickLeader = s.toMove;
}

}  // namespace

void apply(HandState& s, Side who, Action a) {
    if (s.phase == Phase::Answer && who != actor(s)) s.partnerAnswers = true;
    apply(s, a);
}

void apply(HandState& s, Action a) {
    const Side me = actor(s);
    const auto m = at(seat(me));
    switch (a.kind) {
        case ActionKind::Play:
        case ActionKind::PlayHidden: {
            Card& card = s.hand[m][at(a.slot - 1)];
            const auto t = at(s.trick - 1);
            s.played[m][t] = card;
            if (a.kind == ActionKind::PlayHidden) {
                s.faceDown[m][t] = card;
                s.played[m][t] = kFaceDown;
            }
            card = kNoCard;
            // The trick is complete once the seat before its leader has played.
            const Side next = nextSeat(me, s.seats);
            if (next != s.trickLeader)
                s.toMove = next;
            else
                judgePlayedTrick(s);
            break;
        }
        case ActionKind::Truco:
            s.called[m] = true;
            s.caller = me;
            s.partnerAnswers = false;
            s.phase = Phase::Answer;
            break;
        case ActionKind::Accept:
            ++s.level;
            s.raiser = teamOf(me);
            s.phase = Phase::Play;
            break;
        case ActionKind::Refuse:
            finish(s, teamOf(s.caller));
            break;
        case ActionKind::Raise:
            // Accepting makes the answer's seat the caller of the next step.
            ++s.level;
            s.raiser = teamOf(me);
            s.caller = me;
            s.partnerAnswers = false;
            s.called[m] = true;
            break;
        case ActionKind::Run:
            finish(s, opponentOf(me));
            break;
        case ActionKind::PlayEleven:
            s.elevenPlayed[at(seat(teamOf(me)))] = true;
            s.phase = Phase::Play;
            break;
        case ActionKind::GiveEleven:
            finish(s, opponentOf(me));
            break;
        case ActionKind::Cut:
        case ActionKind::Truco11:
            break;  // the match's own steps leave the hand as it is
    }
}

}  // namespace quiranda::rules
