#include "bot/model_match.h"

#include <algorithm>

namespace quiranda::bot {

ModelMatch playModelMatch(const std::array<Decider, 2>& players, Rng& deals, Rng& decisions,
                          Side firstLeader, const ActionWatch& watch) {
    ModelMatch m;
    Side leader = firstLeader;
    while (m.points[0] < 12 && m.points[1] < 12) {
        HandState s = randomHand(deals, m.points, leader);
        while (s.phase != Phase::Over) {
            const Side who = actor(s);
            const Action a =
                players[static_cast<std::size_t>(seat(who))](observe(s, who), decisions);
            if (watch) watch(s, a);
            apply(s, a);
        }
        int& taker = m.points[static_cast<std::size_t>(seat(s.taker))];
        taker = std::min(12, taker + s.value);
        ++m.hands;
        leader = opponentOf(leader);
    }
    m.winner = m.points[0] >= 12 ? Side::Client : Side::Server;
    return m;
}

}  // namespace quiranda::bot
