// SPDX-License-Identifier: GPL-3.0-or-later
// The levels: the search guesses only what its player cannot see, and plays better than chance.
#include <gtest/gtest.h>

#include <set>

#include "bot/model_match.h"

namespace quiranda::bot {
namespace {

TEST(Determinize, KeepsWhatTheObserverSeesAndNeverUsesTheHiddenCards) {
    Rng deals(3);
    for (int i = 0; i < 400; ++i) {
        HandState full = randomHand(deals, {2, 5}, Side::Client);
        // Play a little first so that cards lie on the table, some face down.
        for (int k = 0; k < static_cast<int>(deals() % 5) && full.phase == Phase::Play; ++k) {
            const Actions acts = legalActions(full);
            Action a = acts.items[static_cast<std::size_t>(deals() % acts.count)];
            if (a.kind == ActionKind::Run || a.kind == ActionKind::Truco) continue;
            apply(full, a);
        }
        if (full.phase == Phase::Over) continue;
        const Side me = i % 2 ? Side::Client : Side::Server;
        const int m = seat(me), them = 1 - m;
        const Observation o = observe(full, me);
        for (Card c : o.state.hand[static_cast<std::size_t>(them)])
            EXPECT_TRUE(c == kNoCard || c == kUnseen);
        for (Card c : o.state.faceDown[static_cast<std::size_t>(them)]) EXPECT_EQ(c, kNoCard);

        // The guess depends on the observation alone: another full hand with the same
        // observation but different hidden cards gives the same guesses from the same seed.
        HandState twin = full;
        twin.hand[static_cast<std::size_t>(them)] = o.state.hand[static_cast<std::size_t>(them)];
        twin.faceDown[static_cast<std::size_t>(them)].fill(kNoCard);
        Rng a(i), b(i);
        const HandState g1 = determinize(o, a);
        const HandState g2 = determinize(observe(twin, me), b);
        EXPECT_EQ(g1.hand, g2.hand);

        // The guess keeps the own cards and the table, and deals only unseen cards.
        EXPECT_EQ(g1.hand[static_cast<std::size_t>(m)], full.hand[static_cast<std::size_t>(m)]);
        EXPECT_EQ(g1.played, full.played);
        std::set<Card> cards;
        int count = 0;
        auto add = [&](Card c) {
            if (c >= 0 && c < 40) cards.insert(c), ++count;
        };
        add(g1.strength.vira);
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < 3; ++k) {
                add(g1.hand[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]);
                add(g1.played[static_cast<std::size_t>(s)][static_cast<std::size_t>(k)]);
            }
        for (Card c : g1.faceDown[static_cast<std::size_t>(m)]) add(c);
        EXPECT_EQ(static_cast<int>(cards.size()), count) << "a card dealt twice";
    }
}

TEST(Levels, HeuristicTakesAnOpenTrickCheaplyAndThrowsTheWeakestOtherwise) {
    // Vira 4 P: manilha 5. Client leads 2 C; the server holds 3 E, 5 P and 6 M.
    auto deal = [](std::array<Card, 3> server, int level) {
        HandState s = dealHand({cardOf("2 C"), cardOf("7 E"), cardOf("A P")}, server, cardOf("4 P"),
                               {0, 0}, Side::Client);
        apply(s, {ActionKind::Play, 1});
        s.level = level;
        return s;
    };
    Rng rng(1);
    const HandState s = deal({cardOf("3 E"), cardOf("5 P"), cardOf("6 M")}, 4);  // no call left
    EXPECT_EQ(heuristicAction(observe(s, Side::Server).state, rng),
              (Action{ActionKind::Play, 1}));  // the 3 wins, the manilha is kept
    const HandState weak = deal({cardOf("7 C"), cardOf("4 C"), cardOf("6 M")}, 0);
    EXPECT_EQ(heuristicAction(observe(weak, Side::Server).state, rng),
              (Action{ActionKind::Play, 2}));  // nothing wins: the 4 goes
}

double winRate(int levelA, int levelB, int matches, SearchLimits limits) {
    Rng deals(2026), decisions(1218);
    auto player = [&](int level) -> Decider {
        return
            [level, limits](const Observation& o, Rng& r) { return decide(level, o, r, limits); };
    };
    int wins = 0;
    for (int i = 0; i < matches; ++i) {
        // Seats change every match.
        const Side a = i % 2 ? Side::Client : Side::Server;
        std::array<Decider, 2> players;
        players[static_cast<std::size_t>(seat(a))] = player(levelA);
        players[static_cast<std::size_t>(seat(opponentOf(a)))] = player(levelB);
        if (playModelMatch(players, deals, decisions).winner == a) ++wins;
    }
    return static_cast<double>(wins) / matches;
}

TEST(Levels, SearchAndRulesOfThumbBeatRandomPlay) {
    // Small searches, so that the check stays quick; the margins are wide.
    const SearchLimits quick{150, 1000.0};
    EXPECT_GT(winRate(2, 0, 200, quick), 0.85);
    EXPECT_GT(winRate(1, 0, 200, quick), 0.75);
}

}  // namespace
}  // namespace quiranda::bot
