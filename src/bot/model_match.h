// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole matches on the hand model alone, without tables or sockets: fast enough to tune the
// players on thousands of matches.
#include <functional>

#include "bot/players.h"

namespace quiranda::bot {

using Decider = std::function<Action(const Observation&, Rng&)>;

struct ModelMatch {
    std::array<int, 2> points{};  // by seat, clamped to 12
    Side winner = Side::Server;
    int hands = 0;
};

// Sees every action with the complete hand it was taken in (for the figures of selfplay).
using ActionWatch = std::function<void(const HandState& before, Action a)>;

// Plays hands to 12: the leader alternates, the hand of eleven and the dark hand come as the
// score brings them. `players` are by seat (client, server).
ModelMatch playModelMatch(const std::array<Decider, 2>& players, Rng& deals, Rng& decisions,
                          Side firstLeader = Side::Server, const ActionWatch& watch = {},
                          const RuleSet& set = rules::paulista());

// The same at a table of four, without the profiles: `players` by seat, partners opposite
// (seats 0 and 2 are the client's team); the mão moves one seat round each hand. The points are
// by team.
ModelMatch playModelMatchAtFour(const std::array<Decider, 4>& players, Rng& deals, Rng& decisions,
                                Side firstLeader = Side::Server,
                                const RuleSet& set = rules::paulista());

}  // namespace quiranda::bot
