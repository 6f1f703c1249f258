// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/model_match.h"

#include <algorithm>

#include "bot/profile.h"

namespace quiranda::bot {

namespace {
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}
}  // namespace

ModelMatch playModelMatch(const std::array<Decider, 2>& players, Rng& deals, Rng& decisions,
                          Side firstLeader, const ActionWatch& watch, const RuleSet& rules) {
    ModelMatch m;
    Side leader = firstLeader;
    // What each seat learns of the other's betting as the match goes on.
    std::array<OpponentProfile, 2> profiles;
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
            const HandState before = s;
            apply(s, a);
            for (OpponentProfile& p : profiles) p.see(before, a, s);
        }
        int& taker = m.points[at(seat(s.taker))];
        taker = std::min(12, taker + s.value);
        ++m.hands;
        leader = opponentOf(leader);
    }
    m.winner = m.points[0] >= 12 ? Side::Client : Side::Server;
    return m;
}

}  // namespace quiranda::bot
