// SPDX-License-Identifier: GPL-3.0-or-later
// Level 2's cards: a side that sees every card plays the weakest card that still takes the
// hand, and level 2, seeing only its own, takes a trick it must take and plays only what the
// table allows, from what it sees.
#include <gtest/gtest.h>

#include <algorithm>

#include "bot/card_play.h"
#include "bot/sampling.h"

namespace quiranda::bot {
namespace {

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

// Vira 4 P, so the 5s are the manilhas (5 P, 5 C, 5 E, 5 O from the strongest). The client
// takes trick 1 (3 P over 7 C) and leads `lead` into trick 2, keeping `clientLast`; the server
// must now take both tricks left. `level` 4 leaves no call to make, so that only the cards count.
HandState serverAnswersTrickTwo(std::string_view lead, std::string_view clientLast,
                                std::string_view serverA, std::string_view serverB, int level = 0) {
    HandState s = dealHand(cards("3 P", lead, clientLast), cards("7 C", serverA, serverB),
                           cardOf("4 P"), {0, 0}, Side::Client);
    s.level = level;
    for (int slot : {1, 1, 2}) apply(s, {ActionKind::Play, slot});
    return s;
}

TEST(CardPlay, ASideThatSeesEverythingPlaysTheWeakestCardThatStillTakesTheHand) {
    struct Case {
        const char *lead, *clientLast, *serverA, *serverB;
        int slot;  // the server's card into trick 2
        const char* why;
    };
    const Case cases[] = {
        {"2 E", "5 O", "5 E", "3 C", 3, "the 3 takes trick 2, the manilha is kept for the 5 O"},
        {"3 E", "4 O", "5 E", "3 C", 2, "a tie in trick 2 hands it to the client: the manilha"},
        {"3 E", "5 P", "5 E", "4 C", 3, "nothing takes the last trick: the weakest goes"},
    };
    for (const Case& c : cases) {
        const HandState s = serverAnswersTrickTwo(c.lead, c.clientLast, c.serverA, c.serverB);
        ASSERT_EQ(s.toMove, Side::Server);
        EXPECT_EQ(seeingCard(s), (Action{ActionKind::Play, c.slot})) << c.why;
    }
}

TEST(CardPlay, LevelTwoTakesATrickItMustTakeWithoutSeeingTheCardAcross) {
    // Tying the 3 E with the 3 C loses the hand at once; the manilha takes trick 2 and leaves the
    // 3 C a chance in trick 3. Whatever the client keeps, the server's view is the same.
    for (const char* clientLast : {"5 C", "2 O", "4 O"}) {
        const HandState s = serverAnswersTrickTwo("3 E", clientLast, "5 E", "3 C", 4);
        for (std::uint64_t seed : {1, 2, 3}) {
            Rng rng(seed);
            EXPECT_EQ(decide(2, observe(s, Side::Server), rng), (Action{ActionKind::Play, 2}))
                << clientLast << ", seed " << seed;
        }
    }
}

TEST(CardPlay, LevelTwoPlaysOnlyWhatTheTableAllowsFromWhatItSees) {
    Rng deals(17);
    int decided = 0;
    for (int i = 0; i < 80; ++i) {
        HandState full = randomHand(deals, {static_cast<int>(deals() % 11), 4}, Side::Client);
        for (int k = 0; k < static_cast<int>(deals() % 4) && full.phase == Phase::Play; ++k) {
            const Actions acts = legalActions(full);
            const Action a = acts.items[static_cast<std::size_t>(deals() % acts.count)];
            if (a.kind == ActionKind::Run || a.kind == ActionKind::Truco) continue;
            apply(full, a);
        }
        if (full.phase != Phase::Play) continue;
        const Side me = actor(full);
        Observation o = observe(full, me);
        o.mayCall = false;  // leave the choice to the cards
        o.mayHide = i % 2 == 0;
        // The same view with other cards across gives the same card from the same seed.
        Rng shuffle(static_cast<std::uint64_t>(i) + 500);
        Observation other = observe(dealUnseen(o, shuffle), me);
        other.mayCall = o.mayCall;
        other.mayHide = o.mayHide;
        Rng a(static_cast<std::uint64_t>(i)), b(static_cast<std::uint64_t>(i));
        const Action card = decide(2, o, a);
        EXPECT_EQ(card, decide(2, other, b));
        const Actions legal = available(o);
        EXPECT_NE(std::find(legal.begin(), legal.end(), card), legal.end());
        EXPECT_TRUE(card.kind == ActionKind::Play || card.kind == ActionKind::PlayHidden ||
                    card.kind == ActionKind::Run);
        ++decided;
    }
    EXPECT_GT(decided, 30);
}

}  // namespace
}  // namespace quiranda::bot
