// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-four-seats: a team of the computer at one level against a team at another, at a table
// of four on the hand model alone (no tables or sockets), and how long the tested team's
// decisions took on one core. Match i is dealt from seed S+i and the tested team takes seats 0
// and 2 in even matches, 1 and 3 in odd ones.
//
//   nice -n 10 build/tools/quiranda-four-seats --matches 1000 --level 2 --vs-level 1
//       --seed 2026 --jobs 6
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bot/decision_times.h"
#include "bot/model_match.h"
#include "cli/command_line.h"
#include "version.h"

namespace {

using namespace quiranda::bot;

// The processor time of this thread, in milliseconds: what a decision costs on one core, however
// loaded the machine is.
double threadMillis() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Options {
    int matches = 200, level = 2, vsLevel = 1, jobs = 1;
    std::uint64_t seed = 2026;
    const quiranda::rules::RuleSet* rules = &quiranda::rules::paulista();
};

constexpr const char* kUsage =
    "Usage: quiranda-four-seats [--matches N] [--level L] [--vs-level L] [--seed S] [--jobs J]\n"
    "                           [--rules paulista|velha|limpo|mineiro]\n"
    "\n"
    "Plays model matches of two teams of the computer at a table of four.\n";

Options parse(int argc, char** argv) {
    Options o;
    const std::vector<quiranda::cli::Option> table{
        {"matches", "N", quiranda::cli::storeNumber(o.matches, 1, 100000000)},
        {"level", "L", quiranda::cli::storeNumber(o.level, 0, 2)},
        {"vs-level", "L", quiranda::cli::storeNumber(o.vsLevel, 0, 2)},
        {"seed", "S",
         [&](const std::string& v) {
             o.seed =
                 static_cast<std::uint64_t>(quiranda::cli::wholeNumber(v, 0, 0x7FFFFFFFFFFFFFFFll));
         }},
        {"jobs", "J", quiranda::cli::storeNumber(o.jobs, 1, 64)},
        {"rules", "paulista|velha|limpo|mineiro",
         [&](const std::string& v) {
             quiranda::cli::oneOf(v, {"paulista", "velha", "limpo", "mineiro"});
             o.rules = quiranda::rules::ruleSetNamed(v);
         }},
    };
    quiranda::cli::parseOrExit(
        {"quiranda-four-seats", std::string(quiranda::kProgramVersion), kUsage}, table, argc, argv);
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    std::mutex lock;
    DecisionTimes times;
    int wins = 0, hands = 0;
    std::atomic<int> next{0};
    auto work = [&] {
        DecisionTimes cpu;
        int won = 0, played = 0;
        for (int i = next++; i < o.matches; i = next++) {
            const std::uint64_t seed = o.seed + static_cast<std::uint64_t>(i);
            const int tested = i % 2;
            Rng deals(seed * 2 + 1), decisions(seed * 2 + 2);
            std::array<Decider, 4> players;
            for (int k = 0; k < 4; ++k) {
                if (k % 2 == tested) {
                    players[static_cast<std::size_t>(k)] = [&o, &cpu](const Observation& ob,
                                                                      Rng& r) {
                        const double start = threadMillis();
                        const Action a = decide(o.level, ob, r);
                        cpu.add(threadMillis() - start);
                        return a;
                    };
                } else {
                    players[static_cast<std::size_t>(k)] = [&o](const Observation& ob, Rng& r) {
                        return decide(o.vsLevel, ob, r);
                    };
                }
            }
            const ModelMatch m =
                playModelMatchAtFour(players, deals, decisions, Side::Server, *o.rules);
            won += quiranda::rules::seat(m.winner) == tested ? 1 : 0;
            played += m.hands;
        }
        std::lock_guard<std::mutex> g(lock);
        wins += won;
        hands += played;
        times.merge(cpu);
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < o.jobs; ++j) threads.emplace_back(work);
    for (auto& t : threads) t.join();

    // Wilson's interval: sound also near 0% and 100%.
    const double n = o.matches, p = wins / n, z = 1.96;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    std::printf(
        "level %d team vs level %d team at four (%s): %d matches (%d hands), won %d (%.1f%%), 95%% "
        "CI %.1f%%..%.1f%%\n",
        o.level, o.vsLevel, std::string(o.rules->key).c_str(), o.matches, hands, wins, 100 * p,
        100 * (centre - half), 100 * (centre + half));
    std::printf(
        "decisions of the level %d team: %llu, processor time median %.2f ms, 99th percentile "
        "%.2f ms, max %.2f ms\n",
        o.level, static_cast<unsigned long long>(times.count()), times.quantile(0.5),
        times.quantile(0.99), times.max());
}
