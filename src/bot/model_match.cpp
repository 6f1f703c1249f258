// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/model_match.h"

#include <algorithm>
#include <numeric>

#include "bot/profile.h"

namespace quiranda::bot {

namespace {
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}
}  // namespace

// Cards come from `deals` and choices from `decisions`, so the same seed for `deals` gives the
// same sequence of cards however many draws the players make.
ModelMatch playModelMatch(const std::array<Decider, 2>& players, Rng& deals, Rng& decisions,
                          Side firstLeader, const ActionWatch& watch, const RuleSet& rules) {
    ModelMatch m;
    Side leader = firstLeader;
    // What each seat learns of the other's betting as the match goes on.
    std::array<OpponentProfile, 2> profiles;
    // Each profile is indexed by the seat that learns from it and watches the opposite seat.
    profiles[0].watched = Side::Server;
    profiles[1].watched = Side::Client;
    while (m.points[0] < 12 && m.points[1] < 12) {
        HandState s = randomHand(deals, m.points, leader, rules);
        while (s.phase != Phase::Over) {
            const Side who = actor(s);
            Observation o = observe(s, who);
            o.profile = &profiles[at(seat(who))];
            o.profileOfMe = &profiles[at(1 - seat(who))];
            const Action a = players[at(seat(who))](o, decisions);
            if (watch) watch(s, a);
            // `apply` changes `s` in place, and the profiles need the hand on both sides of the
            // action.
            const HandState before = s;
            apply(s, a);
            for (OpponentProfile& p : profiles) p.see(before, a, s);
        }
        int& taker = m.points[at(seat(s.taker))];
        // Clamped so that a hand worth 3 taken at 10 points leaves 12, not 13.
        taker = std::min(12, taker + s.value);
        ++m.hands;
        leader = opponentOf(leader);
    }
    m.winner = m.points[0] >= 12 ? Side::Client : Side::Server;
    return m;
}

ModelMatch playModelMatchAtFour(const std::array<Decider, 4>& players, Rng& deals, Rng& decisions,
                                Side firstLeader, const RuleSet& set) {
    ModelMatch m;
    Side leader = firstLeader;
    while (m.points[0] < 12 && m.points[1] < 12) {
        std::array<Card, 40> deck{};
        std::iota(deck.begin(), deck.end(), Card{0});
        // The deck's cards are the first of the card order.
        const auto size = static_cast<unsigned>(set.deckSize());
        // Thirteen draws without replacement: twelve cards for the seats and the one turned up.
        // Step i picks from positions i to size - 1, so a card already drawn cannot come again.
        for (int i = 0; i < 13; ++i) {
            const auto j = at(i) + deals() % (size - static_cast<unsigned>(i));
            std::swap(deck[at(i)], deck[j]);
        }
        rules::SeatCards cards = rules::kNoCards;
        // One card to each seat in turn: k = 6 goes to seat 2 as its second card.
        for (int k = 0; k < 12; ++k) cards[at(k % 4)][at(k / 4)] = deck[at(k)];
        HandState s = rules::dealHand(cards, 4, deck[12], m.points, leader, set);
        while (s.phase != Phase::Over) {
            const Side who = actor(s);
            apply(s, players[at(seat(who))](observe(s, who), decisions));
        }
        // A drawn hand scores for neither team, yet it still counts in `hands` and moves the lead
        // on.
        if (!s.drawn) {
            int& taker = m.points[at(seat(s.taker))];
            taker = std::min(12, taker + s.value);
        }
        ++m.hands;
        leader = rules::nextSeat(leader, 4);
    }
    // At most one team scores in a hand, so both cannot reach 12 together.
    m.winner = m.points[0] >= 12 ? Side::Client : Side::Server;
    return m;
}

}  // namespace quiranda::bot
