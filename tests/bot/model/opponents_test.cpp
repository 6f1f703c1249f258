// SPDX-License-Identifier: GPL-3.0-or-later
// The sampling tools and the two outside opponents.
#include <gtest/gtest.h>

#include <algorithm>

#include "bot/model_match.h"
#include "bot/opponents.h"
#include "bot/sampling.h"

namespace quiranda::bot {
namespace {

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

// Vira 4 P, so the 5s are the manilhas (5 P strongest). Plays the given slots in turn order.
HandState played(std::array<Card, 3> client, std::array<Card, 3> server,
                 std::initializer_list<int> slots) {
    HandState s = dealHand(client, server, cardOf("4 P"), {0, 0}, Side::Server);
    for (int slot : slots) apply(s, {ActionKind::Play, slot});
    return s;
}

TEST(Sampling, DoubleDummyAndTheOwnChanceSeeTheCardAlreadyDown) {
    // The client takes trick 1 (2 C over 7 C), the server trick 2 (3 E over 6 M); the server
    // leads its last card into trick 3 and the client's last card is still to come.
    struct Case {
        const char* serverLast;
        const char* clientLast;
        bool serverTakes;
        double low, high;  // the server's own chance, its last card down
    };
    const Case cases[] = {
        {"5 P", "3 C", true, 1.0, 1.0},    // the strongest manilha cannot be beaten
        {"4 C", "6 E", false, 0.0, 0.05},  // a 4 loses to nearly everything
        {"3 P", "2 M", true, 0.75, 0.95},  // a 3 loses only to the manilhas and ties the 3s
    };
    for (const Case& c : cases) {
        const HandState s = played(cards("2 C", "6 M", c.clientLast),
                                   cards("7 C", "3 E", c.serverLast), {1, 1, 2, 2, 3});
        ASSERT_EQ(s.trick, 3);
        ASSERT_EQ(s.toMove, Side::Client);
        EXPECT_EQ(takesPlayedOut(s, Side::Server), c.serverTakes) << c.serverLast;
        const double chance = handChance(observe(s, Side::Server).state, Side::Server);
        EXPECT_GE(chance, c.low) << c.serverLast;
        EXPECT_LE(chance, c.high) << c.serverLast;
    }
    // Trick 1 tied, so trick 2 decides; a card face down there loses it, whatever is kept back.
    HandState hidden = played(cards("7 E", "3 C", "6 M"), cards("7 C", "2 E", "5 P"), {1, 1});
    ASSERT_EQ(hidden.toMove, Side::Server);
    apply(hidden, {ActionKind::PlayHidden, 2});
    EXPECT_FALSE(takesPlayedOut(hidden, Side::Server));
    EXPECT_LE(handChance(observe(hidden, Side::Server).state, Side::Server), 0.05);
}

TEST(Sampling, GuessesReadACallAsStrength) {
    // The client called at once, holding whatever: guesses that fit a call weigh more when the
    // guessed hand is strong.
    Rng deals(5);
    HandState s = randomHand(deals, {0, 0}, Side::Client);
    apply(s, {ActionKind::Truco});
    const Observation o = observe(s, Side::Server);
    Rng rng(1);
    std::vector<Guess> guesses;
    guessHands(o, Reading{}, 400, rng, guesses);
    double strong = 0, strongWeight = 0, weak = 0, weakWeight = 0;
    for (const Guess& g : guesses) {
        const double chance = handChance(g.state, Side::Client);
        (chance > 0.6 ? strong : weak) += 1;
        (chance > 0.6 ? strongWeight : weakWeight) += g.weight;
        EXPECT_EQ(g.state.hand[1], s.hand[1]);
    }
    ASSERT_GT(strong, 0);
    ASSERT_GT(weak, 0);
    EXPECT_GT(strongWeight / strong, 2 * (weakWeight / weak));
}

using Outside = Action (*)(const Observation&, Rng&);
Action exploiter(const Observation& o, Rng& r) {
    return exploiterAction(o, r);
}

TEST(Opponents, DecideOnlyFromWhatTheirPlayerSeesAndOnlyLegally) {
    const std::pair<const char*, Outside> players[] = {{"reference", referenceAction},
                                                       {"first reference", firstReferenceAction},
                                                       {"exploiter", exploiter}};
    for (const auto& [name, decideFor] : players) {
        Rng deals(8);
        for (int i = 0; i < 60; ++i) {
            HandState full = randomHand(deals, {static_cast<int>(deals() % 12), 3}, Side::Client);
            for (int k = 0; k < static_cast<int>(deals() % 4) && full.phase != Phase::Over; ++k) {
                const Actions acts = legalActions(full);
                const Action a = acts.items[static_cast<std::size_t>(deals() % acts.count)];
                if (a.kind == ActionKind::Run || a.kind == ActionKind::Refuse ||
                    a.kind == ActionKind::GiveEleven)
                    continue;
                apply(full, a);
            }
            if (full.phase == Phase::Over) continue;
            const Side me = actor(full);
            const Observation o = observe(full, me);
            // The same view with other cards across gives the same decision from the same seed.
            Rng shuffle(static_cast<std::uint64_t>(i) + 1000);
            const Observation other = observe(dealUnseen(o, shuffle), me);
            Rng a(static_cast<std::uint64_t>(i)), b(static_cast<std::uint64_t>(i));
            const Action first = decideFor(o, a);
            EXPECT_EQ(first, decideFor(other, b)) << name;
            const Actions legal = available(o);
            EXPECT_NE(std::find(legal.begin(), legal.end(), first), legal.end()) << name;
        }
    }
}

TEST(Opponents, BothBeatRandomPlay) {
    Rng deals(31), decisions(32);
    const std::pair<const char*, Outside> players[] = {{"reference", referenceAction},
                                                       {"first reference", firstReferenceAction},
                                                       {"exploiter", exploiter}};
    for (const auto& [name, decideFor] : players) {
        int wins = 0;
        for (int i = 0; i < 30; ++i) {
            const Side a = i % 2 ? Side::Client : Side::Server;
            std::array<Decider, 2> seats;
            seats[static_cast<std::size_t>(seat(a))] = decideFor;
            seats[static_cast<std::size_t>(seat(opponentOf(a)))] =
                [](const Observation& o, Rng& r) { return decide(0, o, r); };
            if (playModelMatch(seats, deals, decisions).winner == a) ++wins;
        }
        EXPECT_GE(wins, 26) << name;
    }
}

TEST(Opponents, TheReferenceCallsAndAnswersTheLastTrickByWhatItsCardCanTake) {
    // The server takes trick 1 (3 E over 7 C), the client trick 2 (2 C over 6 M); the client
    // leads its last card into trick 3. Vira 4 P: 5 P is the strongest card, 4 C the weakest.
    struct Case {
        const char* clientLast;
        bool calls;
    };
    const Case cases[] = {{"5 P", true}, {"4 C", false}};
    for (const Case& c : cases) {
        HandState s = played(cards("7 C", "2 C", c.clientLast), cards("3 E", "6 M", "A P"), {});
        apply(s, {ActionKind::Play, 1});  // the server leads 3 E
        apply(s, {ActionKind::Play, 1});  // the client's 7 C
        apply(s, {ActionKind::Play, 2});  // the server's 6 M
        apply(s, {ActionKind::Play, 2});  // the client's 2 C
        ASSERT_EQ(s.trick, 3);
        ASSERT_EQ(s.toMove, Side::Client);
        Rng rng(4);
        const Action a = referenceAction(observe(s, Side::Client), rng);
        // A sure card is called; a lost one is played quietly: the reference never bluffs.
        EXPECT_EQ(a.kind == ActionKind::Truco, c.calls) << c.clientLast;

        // Its last card down and a call from the server: the sure card is kept in play, the
        // lost one given up at the lower value.
        HandState led = s;
        apply(led, {ActionKind::Play, 3});
        apply(led, {ActionKind::Truco});
        const Action answer = referenceAction(observe(led, Side::Client), rng);
        EXPECT_EQ(answer.kind == ActionKind::Refuse, !c.calls) << c.clientLast;
    }
}

}  // namespace
}  // namespace quiranda::bot
