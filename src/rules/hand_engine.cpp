// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/hand_engine.h"

#include <algorithm>

#include "rules/trick.h"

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
    HandState s;
    s.rules = &rules;
    s.strength = strengthFor(vira, rules);
    s.hand = {client, server};
    for (auto& p : s.played) p.fill(kNoCard);
    for (auto& p : s.faceDown) p.fill(kNoCard);
    s.toMove = s.handLeader = s.trickLeader = leader;
    s.points = points;
    const bool clientEleven = atDecidingPoints(points[0], rules),
               serverEleven = atDecidingPoints(points[1], rules);
    s.dark = clientEleven && serverEleven;
    if (clientEleven != serverEleven) {
        // The player at 11 looks at the cards and decides before anyone plays.
        s.phase = Phase::Eleven;
        s.caller = clientEleven ? Side::Client : Side::Server;
    }
    return s;
}

Side actor(const HandState& s) {
    switch (s.phase) {
        case Phase::Answer:
            return opponentOf(s.caller);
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
            // A face-down card is barred in the first trick and over a face-down card.
            const Card across =
                s.played[static_cast<std::size_t>(1 - m)][static_cast<std::size_t>(s.trick - 1)];
            const bool mayHide = s.trick > 1 && across != kFaceDown;
            for (int slot = 1; slot <= 3; ++slot) {
                if (s.hand[static_cast<std::size_t>(m)][static_cast<std::size_t>(slot - 1)] ==
                    kNoCard)
                    continue;
                out.add({ActionKind::Play, slot});
                if (mayHide) out.add({ActionKind::PlayHidden, slot});
            }
            if (!trucoBarred(s) && s.level < 4 && (s.level == 0 || s.raiser == me))
                out.add({ActionKind::Truco});
            out.add({ActionKind::Run});
            break;
        }
    }
    return out;
}

namespace {

void finish(HandState& s, Side taker) {
    s.phase = Phase::Over;
    s.taker = taker;
    s.value =
        rules::handValue(s.level, s.elevenPlayed[static_cast<std::size_t>(seat(opponentOf(taker)))],
                         *s.rules)
            .points;
}

// Three tied tricks where the set says nobody scores them.
void finishDrawn(HandState& s) {
    s.phase = Phase::Over;
    s.taker = s.handLeader;
    s.value = 0;
    s.drawn = true;
}

void judgePlayedTrick(HandState& s) {
    const auto t = static_cast<std::size_t>(s.trick - 1);
    const Card client = s.played[0][t], server = s.played[1][t];
    const auto r = rules::trickOutcome(s.strength.of(client), s.strength.of(server));
    s.result[t] = r;
    if (r == rules::ClientWon) s.toMove = Side::Client;
    if (r == rules::ServerWon) s.toMove = Side::Server;
    if (r == rules::Tie) s.toMove = s.trickLeader;  // whoever led a tied trick leads again

    const bool decided =
        s.trick == 3 || (s.trick == 2 && rules::decidedAfterSecond(s.result[0], s.result[1]));
    if (decided) {
        if (s.rules->threeTiesVoid && s.result[0] == rules::Tie && s.result[1] == rules::Tie &&
            s.result[2] == rules::Tie)
            return finishDrawn(s);
        const auto taker =
            rules::decideHand(s.result[0], s.result[1], s.result[2], codeOf(s.played[1][2]),
                              codeOf(s.played[0][2]), s.handLeader);
        finish(s, taker.value_or(s.handLeader));
        return;
    }
    ++s.trick;
    s.trickLeader = s.toMove;
}

}  // namespace

void apply(HandState& s, Action a) {
    const Side me = actor(s);
    const auto m = static_cast<std::size_t>(seat(me));
    switch (a.kind) {
        case ActionKind::Play:
        case ActionKind::PlayHidden: {
            Card& card = s.hand[m][static_cast<std::size_t>(a.slot - 1)];
            const auto t = static_cast<std::size_t>(s.trick - 1);
            s.played[m][t] = card;
            if (a.kind == ActionKind::PlayHidden) {
                s.faceDown[m][t] = card;
                s.played[m][t] = kFaceDown;
            }
            card = kNoCard;
            if (s.played[1 - m][t] == kNoCard)
                s.toMove = opponentOf(me);
            else
                judgePlayedTrick(s);
            break;
        }
        case ActionKind::Truco:
            s.called[m] = true;
            s.caller = me;
            s.phase = Phase::Answer;
            break;
        case ActionKind::Accept:
            ++s.level;
            s.raiser = me;
            s.phase = Phase::Play;
            break;
        case ActionKind::Refuse:
            finish(s, s.caller);
            break;
        case ActionKind::Raise:
            // Accepting makes the answer's side the caller of the next step.
            ++s.level;
            s.raiser = me;
            s.caller = me;
            s.called[m] = true;
            break;
        case ActionKind::Run:
            finish(s, opponentOf(me));
            break;
        case ActionKind::PlayEleven:
            s.elevenPlayed[m] = true;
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
