// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-bot --selfplay N --players 4: two teams of two play whole matches on the engines
// (rules::SeatedMatch), each seat deciding by its team's level from what that seat sees. A
// match that has not ended after far more steps than any match takes, or whose player to act
// has nothing to do, is a stall: reported with its seeds and abandoned.
#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bot/decision_times.h"
#include "bot/players.h"
#include "bot_selfplay.h"
#include "rules/seated_match.h"

namespace quiranda::bot {

namespace {

// A match of 12 points lasts at most a few hundred steps; a thousand hands cannot be played.
constexpr int kStallSteps = 100000;

enum class FourOutcome { Won, Lost, Stalled };

struct FourTally {
    std::mutex lock;
    int wins = 0, played = 0, stalled = 0;
    long long hands = 0;
    DecisionTimes decisions;  // of every level, every seat
};

std::mutex reportLock;

void reportStall(int index, const SelfplayOptions& o, std::uint64_t seed,
                 const rules::SeatedMatch& m, const char* why) {
    std::lock_guard<std::mutex> g(reportLock);
    std::fprintf(stderr,
                 "quiranda-bot: match %d of %d (four seats) stalled: %s; abandoned\n"
                 "  match seed %llu, level %d against level %d, score %d to %d after %d hands\n",
                 index + 1, o.matches, why, static_cast<unsigned long long>(seed), o.level,
                 o.vsLevel, m.points()[0], m.points()[1], m.hands());
    std::fflush(stderr);
}

// Team A plays at `level`, on the client's team (seats 0 and 2) in even matches; the first mão
// goes round the four seats from match to match.
FourOutcome fourMatch(int index, std::uint64_t seed, const SelfplayOptions& o, DecisionTimes& ms,
                      long long& hands) {
    Rng deals(seed * 2 + 1), decisions(seed * 2 + 2);
    const rules::Side aTeam = index % 2 == 0 ? rules::Side::Client : rules::Side::Server;
    rules::SeatedMatch m(4, rules::seatAt(index % 4));
    int steps = 0;
    while (!m.winner()) {
        if (!m.inHand())
            m.deal(rules::shuffleDeck(static_cast<std::uint32_t>(deals())).deck,
                   static_cast<int>(deals() % 40) + 1);
        const HandState& s = m.hand();
        const Side who = actor(s);
        if (legalActions(s).count == 0 || ++steps > kStallSteps) {
            reportStall(index, o, seed, m, steps > kStallSteps ? "no end in sight" : "no step");
            return FourOutcome::Stalled;
        }
        const int level = rules::teamOf(who) == aTeam ? o.level : o.vsLevel;
        const auto start = std::chrono::steady_clock::now();
        const Action a = decide(level, observe(s, who), decisions);
        const std::chrono::duration<double, std::milli> spent =
            std::chrono::steady_clock::now() - start;
        ms.add(spent.count());
        if (!m.take(who, a)) {
            reportStall(index, o, seed, m, "a level chose a step the engine refused");
            return FourOutcome::Stalled;
        }
    }
    hands += m.hands();
    return m.winner() == aTeam ? FourOutcome::Won : FourOutcome::Lost;
}

}  // namespace

int selfplayFour(const SelfplayOptions& o) {
    FourTally tally;
    std::mutex nextLock;
    int next = 0;
    std::random_device device;
    const std::uint64_t base = o.seed ? *o.seed : device();
    const auto start = std::chrono::steady_clock::now();
    auto work = [&] {
        DecisionTimes ms;
        int wins = 0, played = 0, stalled = 0;
        long long hands = 0;
        for (;;) {
            int i;
            {
                std::lock_guard<std::mutex> g(nextLock);
                i = next++;
            }
            if (i >= o.matches) break;
            const FourOutcome r = fourMatch(i, base + static_cast<std::uint64_t>(i), o, ms, hands);
            wins += r == FourOutcome::Won ? 1 : 0;
            played += r == FourOutcome::Stalled ? 0 : 1;
            stalled += r == FourOutcome::Stalled ? 1 : 0;
        }
        std::lock_guard<std::mutex> g(tally.lock);
        tally.wins += wins, tally.played += played, tally.stalled += stalled;
        tally.hands += hands;
        tally.decisions.merge(ms);
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < o.jobs; ++j) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

    std::printf("level %d vs level %d, two teams of two: %d matches (engines)", o.level, o.vsLevel,
                tally.played);
    if (tally.played > 0)
        std::printf(", level %d's team won %d (%.1f%%), %.1f hands a match", o.level, tally.wins,
                    100.0 * tally.wins / tally.played,
                    static_cast<double>(tally.hands) / tally.played);
    std::printf("\n%.2f matches/s with %d job%s (%.1f s)\nstalled: %d\n",
                tally.played / spent.count(), o.jobs, o.jobs == 1 ? "" : "s", spent.count(),
                tally.stalled);
    const DecisionTimes& ms = tally.decisions;
    if (ms.count() > 0)
        std::printf("decisions: %llu, median %.3f ms, 99th percentile %.3f ms, max %.2f ms\n",
                    static_cast<unsigned long long>(ms.count()), ms.quantile(0.5),
                    ms.quantile(0.99), ms.max());
    return tally.stalled > 0 ? 1 : 0;
}

}  // namespace quiranda::bot
