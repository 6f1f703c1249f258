// SPDX-License-Identifier: GPL-3.0-or-later
// The hand engine alone, as the computer's search drives it: a random deal of the set, then
// random legal actions until the hand is over. Hands a second, per rule set.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <random>

#include "rules/hand_engine.h"

using namespace quiranda;
using namespace quiranda::rules;

namespace {

void BM_RandomHands(benchmark::State& state) {
    const RuleSet& set = ruleSet(static_cast<RuleSetId>(state.range(0)));
    // The fixed seed makes each call of the benchmark begin with the same sequence of deals and
    // choices.
    std::mt19937 rng(2026);
    std::array<Card, 40> deck{};
    for (Card c = 0; c < 40; ++c) deck[static_cast<std::size_t>(c)] = c;
    const int size = set.deckSize();
    long long hands = 0, steps = 0;
    for (auto _ : state) {
        // A partial Fisher-Yates shuffle: only the seven cards a deal needs are drawn. With a size
        // of 40, i = 6 swaps with a place from 6 to 39. The deck is not put back in order between
        // hands, which does no harm, as swaps keep it a permutation; places from size on are never
        // touched.
        for (int i = 0; i < 7; ++i)
            std::swap(deck[static_cast<std::size_t>(i)],
                      deck[static_cast<std::size_t>(i) + rng() % static_cast<unsigned>(size - i)]);
        // Scores run from 0 to 11, so hands starting with a side at 11 are dealt too.
        const std::array<int, 2> points{static_cast<int>(rng() % 12), static_cast<int>(rng() % 12)};
        HandState s = dealHand({deck[0], deck[2], deck[4]}, {deck[1], deck[3], deck[5]}, deck[6],
                               points, rng() % 2 ? Side::Client : Side::Server, set);
        while (s.phase != Phase::Over) {
            const Actions acts = legalActions(s);
            // The remainder needs a count above zero, so the loop relies on at least one legal
            // action until the phase is Over.
            apply(s, acts.items[rng() % static_cast<unsigned>(acts.count)]);
            ++steps;
        }
        benchmark::DoNotOptimize(s);
        ++hands;
    }
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
    state.counters["steps/hand"] = static_cast<double>(steps) / static_cast<double>(hands);
    state.SetLabel(std::string(set.key));
}
BENCHMARK(BM_RandomHands)->DenseRange(0, kRuleSetCount - 1)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
