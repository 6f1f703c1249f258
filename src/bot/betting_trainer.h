// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Offline training of the betting table: Monte Carlo counterfactual regret minimisation with
// external sampling over the abstraction of betting.h. Each iteration deals a random hand at a
// random score and walks it for one of the two players: every betting choice of that player is
// tried, each choice of the other is drawn from its current strategy (with a little exploration,
// weighed back out, so that states off the usual path are trained too). Cards are played by the
// rules of thumb for both sides; the worth of a finished hand is the match equity it leaves.
// Regrets are kept non-negative (regret matching plus) and later iterations weigh more in the
// average strategy, which is what ships.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bot/betting.h"

namespace quiranda::bot {

struct TrainingOptions {
    long long iterations = 1000;  // hands walked, over all threads
    int threads = 1;
    std::uint64_t seed = 1;
    double exploration = 0.05;  // share of the other player's draws made uniformly
    const rules::RuleSet* rules = &rules::paulista();  // the set whose hands are dealt
};

// The average strategy, in the shipped byte form of BetTableView.
struct BetTable {
    std::vector<std::uint8_t> call = std::vector<std::uint8_t>(kBetStates, kUntrained);
    std::vector<std::uint8_t> answer = std::vector<std::uint8_t>(2 * kBetStates, kUntrained);
    std::vector<std::uint8_t> eleven = std::vector<std::uint8_t>(kElevenStates, kUntrained);
    BetTableView view() const { return {call.data(), answer.data(), eleven.data()}; }
};

// `progress` is told the iterations done now and then (from one of the threads).
BetTable trainBetting(const TrainingOptions& options,
                      const std::function<void(long long)>& progress = {});

// The table as C++ source for betting_table.inc; `command` is how it was made.
std::string betTableSource(const BetTable& table, const std::string& command);

}  // namespace quiranda::bot
