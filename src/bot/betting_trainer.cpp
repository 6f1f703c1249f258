// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot/betting_trainer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <thread>

namespace quiranda::bot {

namespace {

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Three slots per state for every node, Call states first, then Answer, then Eleven.
int slotOf(const BetKey& key, int choice) {
    const int base = key.node == BetNode::Call     ? 0
                     : key.node == BetNode::Answer ? 3 * kBetStates
                                                   : 6 * kBetStates;
    return base + 3 * key.index + choice;
}
constexpr int kSlots = 6 * kBetStates + 3 * kElevenStates;

// Shared by the threads. Updates are plain loads and stores, without a lock: now and then one
// thread's update overwrites another's, which sampling noise dwarfs.
struct Sums {
    std::unique_ptr<std::atomic<double>[]> regret { new std::atomic<double>[ kSlots ] };
    std::unique_ptr<std::atomic<double>[]> average { new std::atomic<double>[ kSlots ] };
    Sums() {
        for (int i = 0; i < kSlots; ++i) {
            regret[at(i)].store(0, std::memory_order_relaxed);
            average[at(i)].store(0, std::memory_order_relaxed);
        }
    }
    double get(const std::unique_ptr<std::atomic<double>[]>& a, int i) const {
        return a[at(i)].load(std::memory_order_relaxed);
    }
    void set(std::unique_ptr<std::atomic<double>[]>& a, int i, double v) {
        a[at(i)].store(v, std::memory_order_relaxed);
    }
};

struct Walker {
    Sums& sums;
    Rng rng;
    double exploration;
    double weight = 1;  // of this iteration in the average strategy

    double uniform() { return static_cast<double>(rng() >> 11) * 0x1.0p-53; }

    void playCard(HandState& s) { apply(s, heuristicAction(s, cardsAmong(legalActions(s)), rng)); }

    void take(HandState& s, BetNode node, int choice) {
        const auto a = betAction(node, choice);
        if (a)
            apply(s, *a);
        else
            playCard(s);
    }

    // The strategy now: regret matching over the allowed choices.
    std::array<double, 3> strategy(const BetKey& key, const std::array<bool, 3>& allowed) const {
        std::array<double, 3> p{};
        double total = 0;
        int n = 0;
        for (int i = 0; i < 3; ++i)
            if (allowed[at(i)]) {
                p[at(i)] = std::max(0.0, sums.get(sums.regret, slotOf(key, i)));
                total += p[at(i)];
                ++n;
            }
        for (int i = 0; i < 3; ++i)
            p[at(i)] = !allowed[at(i)] ? 0.0 : total > 0 ? p[at(i)] / total : 1.0 / n;
        return p;
    }

    // The worth of the hand for `p` from `s` on, in match equity.
    double walk(HandState s, Side p) {
        for (;;) {
            if (s.phase == Phase::Over) {
                const int m = seat(p);
                int mine = s.points[at(m)], theirs = s.points[at(1 - m)];
                (s.taker == p ? mine : theirs) += s.value;
                return matchEquity(mine, theirs, *s.rules);
            }
            const auto key = betKey(s);
            if (!key) {
                playCard(s);
                continue;
            }
            const std::array<bool, 3> allowed = betChoicesAllowed(key->node, legalActions(s));
            const int n = static_cast<int>(std::count(allowed.begin(), allowed.end(), true));
            if (n <= 1) {
                take(s, key->node,
                     static_cast<int>(std::find(allowed.begin(), allowed.end(), true) -
                                      allowed.begin()));
                continue;
            }
            const std::array<double, 3> sigma = strategy(*key, allowed);
            if (actor(s) == p) {
                std::array<double, 3> value{};
                double node = 0;
                for (int i = 0; i < 3; ++i) {
                    if (!allowed[at(i)]) continue;
                    HandState next = s;
                    take(next, key->node, i);
                    value[at(i)] = walk(next, p);
                    node += sigma[at(i)] * value[at(i)];
                }
                for (int i = 0; i < 3; ++i) {
                    if (!allowed[at(i)]) continue;
                    const int slot = slotOf(*key, i);
                    sums.set(sums.regret, slot,
                             std::max(0.0, sums.get(sums.regret, slot) + value[at(i)] - node));
                }
                return node;
            }
            for (int i = 0; i < 3; ++i)
                if (allowed[at(i)]) {
                    const int slot = slotOf(*key, i);
                    sums.set(sums.average, slot,
                             sums.get(sums.average, slot) + weight * sigma[at(i)]);
                }
            // Draw the other player's choice, mostly by its strategy; the share drawn evenly is
            // weighed back out so that the worth stays the one of its strategy.
            double u = uniform();
            int choice = 0;
            double q = 0;
            for (int i = 0; i < 3; ++i) {
                if (!allowed[at(i)]) continue;
                choice = i;
                q = (1 - exploration) * sigma[at(i)] + exploration / n;
                if (u < q) break;
                u -= q;
            }
            HandState next = s;
            take(next, key->node, choice);
            return sigma[at(choice)] / q * walk(next, p);
        }
    }
};

HandState trainingHand(Rng& rng, const rules::RuleSet& set) {
    const auto below = static_cast<unsigned>(set.decidingPoints);
    std::array<int, 2> points{static_cast<int>(rng() % below), static_cast<int>(rng() % below)};
    // A set whose values are all even never leaves a side at an odd score.
    if (set.values[0] % 2 == 0)
        for (int& p : points) p -= p % 2;
    // One hand in six at the deciding points, so that its decision is trained too.
    if (rng() % 6 == 0) points[rng() % 2] = set.decidingPoints;
    return randomHand(rng, points, rng() % 2 ? Side::Client : Side::Server, set);
}

}  // namespace

BetTable trainBetting(const TrainingOptions& o, const std::function<void(long long)>& progress) {
    Sums sums;
    std::atomic<long long> next{0};
    auto work = [&](int thread) {
        Walker w{sums, Rng(o.seed * 7919 + static_cast<std::uint64_t>(thread)), o.exploration};
        for (long long i = next++; i < o.iterations; i = next++) {
            w.weight = static_cast<double>(i + 1);
            HandState s = trainingHand(w.rng, *o.rules);
            w.walk(s, i % 2 ? Side::Client : Side::Server);
            if (progress && thread == 0 && i % 100000 == 0) progress(i);
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::max(1, o.threads); ++t) threads.emplace_back(work, t);
    work(0);
    for (std::thread& t : threads) t.join();

    BetTable table;
    auto averageOf = [&](BetNode node, int index, std::array<double, 3>& p) {
        double total = 0;
        for (int i = 0; i < 3; ++i)
            total += p[at(i)] = sums.get(sums.average, slotOf({node, index}, i));
        if (total <= 0) return false;
        for (double& x : p) x /= total;
        return true;
    };
    auto byte = [](double p) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(p, 0.0, 1.0) * 254));
    };
    std::array<double, 3> p{};
    for (int k = 0; k < kBetStates; ++k) {
        if (averageOf(BetNode::Call, k, p)) table.call[at(k)] = byte(p[1]);
        if (averageOf(BetNode::Answer, k, p)) {
            table.answer[at(2 * k)] = byte(p[1]);
            table.answer[at(2 * k + 1)] =
                static_cast<std::uint8_t>(std::min<int>(byte(p[2]), 254 - table.answer[at(2 * k)]));
        }
    }
    for (int k = 0; k < kElevenStates; ++k)
        if (averageOf(BetNode::Eleven, k, p)) table.eleven[at(k)] = byte(p[1]);
    return table;
}

std::string betTableSource(const BetTable& table, const std::string& command) {
    std::string out =
        "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        "// The betting table of the computer player (see betting.h), made by\n//   " +
        command + "\n// Do not edit by hand: run the command again.\n";
    auto emit = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
        out += std::string("constexpr std::uint8_t ") + name + "[] = {";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            out += i % 24 == 0 ? "\n    " : " ";
            out += std::to_string(bytes[i]) + ",";
        }
        out += "\n};\n";
    };
    emit("kCallTable", table.call);
    emit("kAnswerTable", table.answer);
    emit("kElevenTable", table.eleven);
    return out;
}

}  // namespace quiranda::bot
