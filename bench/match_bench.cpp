// SPDX-License-Identifier: GPL-3.0-or-later
// Headless matches between two scripted tables over loopback, with every wait taking no time:
// how many whole matches a second, and the CPU time spent per frame routed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <ctime>

#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

bool matchOver(const TestTable& server, const TestTable& client) {
    return server.table.view.Vitoria.visible() && client.table.view.Vitoria.visible() &&
           !client.table.view.Placar.enabled() && !server.table.flow().handLive;
}

// Argument: the rule set, by its number (0 paulista, 1 velha, 2 limpo, 3 mineiro).
void BM_Match(benchmark::State& state) {
    TablePair pair;
    const rules::RuleSet& set = rules::ruleSet(static_cast<rules::RuleSetId>(state.range(0)));
    pair.server.table.chooseRuleSet(set);
    state.SetLabel(std::string(set.key));
    ScriptedPlayer server(pair.server), client(pair.client);
    // The server player plays its last card, the client its first; the cuts differ.
    server.cardPolicy = [](const ScriptedPlayer::Turn& t) { return t.playable.back(); };
    client.cutPolicy = [] { return 11; };
    server.cutPolicy = [] { return 29; };
    // A player at 11 always plays the hand.
    for (TestTable* t : {&pair.server, &pair.client})
        t->dialogs.always["TForm12"] = [](ui::Form& f) { f["Sim"].click(); };

    long long matches = 0, frames = 0, hands = 0;
    double cpu = 0;
    for (auto _ : state) {
        pair.server.sent.clear();
        pair.server.received.clear();
        pair.client.sent.clear();
        pair.client.received.clear();
        const double before = cpuSeconds();
        pair.server.table.newClick(NewGameSender::Novo1);
        while (!matchOver(pair.server, pair.client))
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        cpu += cpuSeconds() - before;
        ++matches;
        frames += static_cast<long long>(pair.server.received.size() + pair.client.received.size());
        hands += std::count(pair.server.sent.begin(), pair.server.sent.end(), "EMB");
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
    state.counters["hands/match"] = static_cast<double>(hands) / static_cast<double>(matches);
    state.counters["frames/match"] = static_cast<double>(frames) / static_cast<double>(matches);
    state.counters["cpu_us/frame"] = cpu * 1e6 / static_cast<double>(frames);
}
BENCHMARK(BM_Match)
    ->DenseRange(0, rules::kRuleSetCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
