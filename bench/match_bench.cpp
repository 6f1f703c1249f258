// SPDX-License-Identifier: GPL-3.0-or-later
// Headless matches between two scripted tables over loopback, with every wait taking no time:
// how many whole matches a second, and the CPU time spent per frame routed.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <ctime>

#include "support/scripted_player.h"
#include "support/test_table.h"
#include "table/four_game.h"
#include "table/table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Processor time used by all threads of the process, in seconds; time spent asleep adds nothing.
// For example, 2 s and 500000000 ns give 2.5.
double cpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Asks both tables, since one can show the result while frames are still on their way to the
// other. The server's hand must have ended as well, so that the next match doesn't start on top of
// it.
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
        // The logs are emptied before each match because their sizes are added to the totals after
        // it; left to grow, they would count earlier matches again.
        pair.server.sent.clear();
        pair.server.received.clear();
        pair.client.sent.clear();
        pair.client.received.clear();
        const double before = cpuSeconds();
        pair.server.table.newClick(NewGameSender::Novo1);
        // The click only sets the match going; turning the event loop here carries it to the end.
        // processEvents returns at once when nothing is pending, so the CPU time includes those
        // empty turns. matchOver held when the previous match ended, so newClick has to undo part
        // of it before returning, or this loop would stop at once.
        while (!matchOver(pair.server, pair.client))
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        cpu += cpuSeconds() - before;
        ++matches;
        // Counting what both sides received takes each delivered frame once; adding the sent logs
        // would double it.
        frames += static_cast<long long>(pair.server.received.size() + pair.client.received.size());
        hands += std::count(pair.server.sent.begin(), pair.server.sent.end(), "EMB");
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
    state.counters["hands/match"] = static_cast<double>(hands) / static_cast<double>(matches);
    state.counters["frames/match"] = static_cast<double>(frames) / static_cast<double>(matches);
    // Seconds become microseconds: 0.5 s over 1000 frames is 500 us a frame.
    state.counters["cpu_us/frame"] = cpu * 1e6 / static_cast<double>(frames);
}
BENCHMARK(BM_Match)
    ->DenseRange(0, rules::kRuleSetCount - 1)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// A game of four over loopback: a host and three guests, each seat pressing the first step its
// table offers; the frames counted are those the guests took.
void BM_MatchFour(benchmark::State& state) {
    auto hostLinks = makeFrameHost();
    FourHostTable host(*hostLinks, "ANA", kVersionLiteral,
                       [](rules::Side, const rules::HandState& seen, int) {
                           return rules::legalActions(seen).items[0];
                       });
    // Port 0 lets the system pick a free one, and the guests join on the port returned.
    const int port = host.listen("127.0.0.1", 0);
    long long frames = 0;
    // Gives the first legal action that the seat's own may() accepts, or nothing when it isn't
    // this seat's turn or none is accepted.
    auto firstOffered = [](const rules::FourGuest& g) -> std::optional<rules::Action> {
        if (!g.toAct()) return std::nullopt;
        for (rules::Action a : rules::legalActions(g.match().hand()))
            if (g.may(a)) return a;
        return std::nullopt;
    };
    // Play has no loop of its own: each change prompts a seat to ask for its step, and the changes
    // that follow prompt the next.
    host.onChanged = [&] {
        if (const auto a = firstOffered(host.own())) host.ask(*a);
    };
    // Declared before the guests, so destroyed after them: each guest table holds a reference to
    // its link. Both vectors store pointers, so their growth moves neither object.
    std::vector<std::unique_ptr<FrameLink>> links;
    std::vector<std::unique_ptr<FourGuestTable>> guests;
    for (int i = 0; i < 3; ++i) {
        links.push_back(makeFrameLink());
        guests.push_back(std::make_unique<FourGuestTable>(*links.back(), "G" + std::to_string(i),
                                                          kVersionLiteral));
        FourGuestTable& g = *guests.back();
        // Set before join, so that changes during the joining are heard too. One change told to
        // all three guests adds three to the count.
        g.onChanged = [&, &g = g] {
            ++frames;
            if (const auto a = firstOffered(g.game())) g.ask(*a);
        };
        g.join("127.0.0.1", port);
    }
    // Seats are drawn only once the host and all three guests are listed, which needs the event
    // loop to run.
    pumpUntil([&] { return host.seating().players().size() == 4; });
    host.seating().drawSeats(1);
    long long matches = 0, hands = 0;
    double cpu = 0;
    bool started = false;
    for (auto _ : state) {
        const double t0 = cpuSeconds();
        // The first iteration starts the game and later ones go on to another match at the same
        // tables. If start returns false, the next iteration tries it again.
        if (!started) {
            started = host.start(7);
        } else {
            host.nextMatch();
        }
        // Waits until every guest has the host's winner, so the last frames are paid for in this
        // match and not in the next.
        pumpUntil([&] {
            if (!host.match().winner()) return false;
            for (auto& g : guests)
                if (g->game().match().winner() != host.match().winner()) return false;
            return true;
        });
        cpu += cpuSeconds() - t0;
        ++matches;
        hands += host.match().hands();
    }
    state.counters["matches/s"] =
        benchmark::Counter(static_cast<double>(matches), benchmark::Counter::kIsRate);
    state.counters["hands/match"] = static_cast<double>(hands) / static_cast<double>(matches);
    state.counters["frames/match"] = static_cast<double>(frames) / static_cast<double>(matches);
    state.counters["cpu_us/frame"] = cpu * 1e6 / static_cast<double>(frames);
}
BENCHMARK(BM_MatchFour)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    // The application object must exist before the benchmarks run, as their tables depend on Qt's
    // event loop.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
