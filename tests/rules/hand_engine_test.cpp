// SPDX-License-Identifier: GPL-3.0-or-later
// The hand engine: what may be done when, and how tricks, calls and the hand of eleven end.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "rules/hand_engine.h"

namespace quiranda::rules {
namespace {

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

bool has(const Actions& acts, Action a) {
    return std::find(acts.begin(), acts.end(), a) != acts.end();
}

// Vira 4 P: the manilha is the 5. The server leads.
HandState sample(std::array<int, 2> points = {0, 0}) {
    return dealHand(cards("3 P", "7 C", "4 M"), cards("5 P", "2 E", "6 C"), cardOf("4 P"), points,
                    Side::Server);
}

// Seven cards drawn from the deck at any score and either leader.
HandState randomDeal(std::mt19937_64& rng) {
    std::array<Card, 40> deck{};
    std::iota(deck.begin(), deck.end(), Card{0});
    std::shuffle(deck.begin(), deck.end(), rng);
    const std::array<int, 2> points{static_cast<int>(rng() % 12), static_cast<int>(rng() % 12)};
    return dealHand({deck[0], deck[2], deck[4]}, {deck[1], deck[3], deck[5]}, deck[6], points,
                    rng() % 2 ? Side::Client : Side::Server);
}

TEST(HandEngine, FirstTrickOffersFaceUpCardsTrucoAndRunOnly) {
    const HandState s = sample();
    const Actions acts = legalActions(s);
    EXPECT_EQ(actor(s), Side::Server);
    EXPECT_EQ(acts.count, 5);
    for (int slot = 1; slot <= 3; ++slot) {
        EXPECT_TRUE(has(acts, {ActionKind::Play, slot}));
        EXPECT_FALSE(has(acts, {ActionKind::PlayHidden, slot}));
    }
    EXPECT_TRUE(has(acts, {ActionKind::Truco}));
    EXPECT_TRUE(has(acts, {ActionKind::Run}));
}

TEST(HandEngine, ManilhaTakesTheTrickAndItsTakerLeadsWithHidingAllowed) {
    HandState s = sample();
    apply(s, {ActionKind::Play, 1});  // server: 5 P, the manilha of Paus
    EXPECT_EQ(actor(s), Side::Client);
    apply(s, {ActionKind::Play, 1});  // client: 3 P
    EXPECT_EQ(s.result[0], ServerWon);
    EXPECT_EQ(s.trick, 2);
    EXPECT_EQ(actor(s), Side::Server);
    EXPECT_TRUE(has(legalActions(s), {ActionKind::PlayHidden, 2}));
    // Over a face-down card no second card may go face down.
    apply(s, {ActionKind::PlayHidden, 3});
    EXPECT_EQ(s.played[1][1], kFaceDown);
    EXPECT_EQ(s.faceDown[1][1], cardOf("6 C"));
    const Actions answer = legalActions(s);
    EXPECT_FALSE(has(answer, {ActionKind::PlayHidden, 2}));
    apply(s, {ActionKind::Play, 3});  // client: 4 M face up beats the face-down card
    EXPECT_EQ(s.result[1], ClientWon);
    EXPECT_EQ(actor(s), Side::Client);
    apply(s, {ActionKind::Play, 2});  // client: 7 C
    apply(s, {ActionKind::Play, 2});  // server: 2 E beats it
    EXPECT_EQ(s.phase, Phase::Over);
    EXPECT_EQ(s.taker, Side::Server);
    EXPECT_EQ(s.value, 1);
}

TEST(HandEngine, CallsRaisesAndAnswersFollowTheLadder) {
    struct Case {
        const char* name;
        std::vector<ActionKind> steps;
        Phase phase;
        int level;
        Side taker;  // when over
        int value;
    };
    const std::vector<Case> cases = {
        {"refused truco", {ActionKind::Truco, ActionKind::Refuse}, Phase::Over, 0, Side::Server, 1},
        {"accepted truco", {ActionKind::Truco, ActionKind::Accept}, Phase::Play, 1, {}, 0},
        {"six refused",
         {ActionKind::Truco, ActionKind::Raise, ActionKind::Refuse},
         Phase::Over,
         1,
         Side::Client,
         3},
        {"up to twelve",
         {ActionKind::Truco, ActionKind::Raise, ActionKind::Raise, ActionKind::Raise,
          ActionKind::Accept},
         Phase::Play,
         4,
         {},
         0},
        {"run at three",
         {ActionKind::Truco, ActionKind::Accept, ActionKind::Run},
         Phase::Over,
         1,
         Side::Client,
         3},
    };
    for (const Case& c : cases) {
        HandState s = sample();
        for (ActionKind k : c.steps) {
            ASSERT_TRUE(has(legalActions(s), {k})) << c.name;
            apply(s, {k});
        }
        EXPECT_EQ(s.phase, c.phase) << c.name;
        EXPECT_EQ(s.level, c.level) << c.name;
        if (c.phase == Phase::Over) {
            EXPECT_EQ(s.taker, c.taker) << c.name;
            EXPECT_EQ(s.value, c.value) << c.name;
        }
    }
}

TEST(HandEngine, OnlyTheSideThatAcceptedMayRaiseAndTwelveIsTheTop) {
    HandState s = sample();
    apply(s, {ActionKind::Truco});   // server calls
    apply(s, {ActionKind::Accept});  // client accepts: the client may raise now
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));  // server to move
    apply(s, {ActionKind::Play, 3});
    EXPECT_TRUE(has(legalActions(s), {ActionKind::Truco}));  // client to move
    apply(s, {ActionKind::Truco});
    apply(s, {ActionKind::Raise});  // nine
    EXPECT_EQ(s.level, 2);
    apply(s, {ActionKind::Raise});  // twelve
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Raise}));
    apply(s, {ActionKind::Accept});
    EXPECT_EQ(s.level, 4);
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));
}

TEST(HandEngine, HandOfElevenIsDecidedFirstAndBarsTruco) {
    HandState s = sample({11, 4});
    EXPECT_EQ(s.phase, Phase::Eleven);
    EXPECT_EQ(actor(s), Side::Client);
    HandState given = s;
    apply(given, {ActionKind::GiveEleven});
    EXPECT_EQ(given.taker, Side::Server);
    EXPECT_EQ(given.value, 1);

    apply(s, {ActionKind::PlayEleven});
    EXPECT_EQ(actor(s), Side::Server);
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));
    apply(s, {ActionKind::Run});  // the server gives up a hand the client played at 11
    EXPECT_EQ(s.taker, Side::Client);
    EXPECT_EQ(s.value, 1);
    HandState lost = sample({11, 4});
    apply(lost, {ActionKind::PlayEleven});
    apply(lost, {ActionKind::Play, 1});  // server 5 P
    apply(lost, {ActionKind::Run});      // client gives it away: worth 3 to the server
    EXPECT_EQ(lost.taker, Side::Server);
    EXPECT_EQ(lost.value, 3);
}

TEST(HandEngine, BothAtElevenPlayInTheDarkWithoutAQuestion) {
    const HandState s = sample({11, 11});
    EXPECT_TRUE(s.dark);
    EXPECT_EQ(s.phase, Phase::Play);
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));
}

// Random legal play to the end of many hands: every hand ends, with a value the ladder allows.
TEST(HandEngine, RandomHandsAlwaysEndWithAValidValue) {
    std::mt19937_64 rng(11);
    for (int i = 0; i < 3000; ++i) {
        HandState s = randomDeal(rng);
        int steps = 0;
        while (s.phase != Phase::Over && steps++ < 40) {
            const Actions acts = legalActions(s);
            apply(s,
                  acts.items[static_cast<std::size_t>(rng() % static_cast<unsigned>(acts.count))]);
        }
        ASSERT_EQ(s.phase, Phase::Over);
        EXPECT_TRUE(s.value == 1 || s.value == 3 || s.value == 6 || s.value == 9 || s.value == 12)
            << s.value;
    }
}

// Every legal sequence of actions of a hand, played to its end: how many there are, and the sum
// of what each ending is worth (plus for the server side taking the hand, minus for the client).
// Any change to what is legal, to who takes a trick or to what a hand is worth moves one of them.
struct Tree {
    long long sequences = 0;
    long long signedPoints = 0;
};

void walk(const HandState& s, Tree& tree) {
    if (s.phase == Phase::Over) {
        ++tree.sequences;
        tree.signedPoints += s.taker == Side::Server ? s.value : -s.value;
        return;
    }
    for (Action a : legalActions(s)) {
        HandState next = s;
        apply(next, a);
        walk(next, tree);
    }
}

TEST(HandEngine, EveryLegalSequenceOfFixedDealsIsCounted) {
    struct Deal {
        const char* name;
        std::array<Card, 3> client, server;
        const char* vira;
        std::array<int, 2> points;
        Side leader;
        Tree expected;
    };
    const std::vector<Deal> deals = {
        {"manilhas on the server side",
         cards("3 P", "7 C", "4 M"),
         cards("5 P", "2 E", "6 C"),
         "4 P",
         {0, 0},
         Side::Server,
         {55511, 30195}},
        {"every rank twice, so tricks tie",
         cards("3 P", "7 C", "12M"),
         cards("3 E", "7 M", "12C"),
         "4 P",
         {2, 5},
         Side::Client,
         {45857, -16307}},
        {"the client at eleven",
         cards("3 P", "7 C", "4 M"),
         cards("5 P", "2 E", "6 C"),
         "4 P",
         {11, 4},
         Side::Server,
         {438, 532}},
        {"both at eleven: the dark hand",
         cards("3 P", "7 C", "4 M"),
         cards("5 P", "2 E", "6 C"),
         "4 P",
         {11, 11},
         Side::Server,
         {437, 47}},
    };
    for (const Deal& d : deals) {
        Tree tree;
        walk(dealHand(d.client, d.server, cardOf(d.vira), d.points, d.leader), tree);
        EXPECT_EQ(tree.sequences, d.expected.sequences) << d.name;
        EXPECT_EQ(tree.signedPoints, d.expected.signedPoints) << d.name;
    }
}

}  // namespace
}  // namespace quiranda::rules
