// SPDX-License-Identifier: GPL-3.0-or-later
// The hand engine with four seats: partners opposite (0 and 2 against 1 and 3), play round the
// table in seat order, tricks judged between the teams, calls answered by the other team.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "rules/hand_engine.h"

namespace quiranda::rules {
namespace {

constexpr Side S0 = seatAt(0), S1 = seatAt(1), S2 = seatAt(2), S3 = seatAt(3);

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

bool has(const Actions& acts, Action a) {
    return std::find(acts.begin(), acts.end(), a) != acts.end();
}

// Vira 4 P: the manilha is the 5. Three of the four seats hold a 3.
HandState table(Side leader, std::array<int, 2> points = {0, 0}) {
    SeatCards c = kNoCards;
    c[0] = cards("3 P", "7 C", "4 M");
    c[1] = cards("5 P", "2 E", "6 C");
    c[2] = cards("3 C", "12M", "A P");
    c[3] = cards("3 E", "11P", "7 M");
    return dealHand(c, 4, cardOf("4 P"), points, leader);
}

TEST(HandEngineFour, TricksGoToTheTeamOfTheStrongestCardAndPartnersDoNotTie) {
    struct Case {
        const char* name;
        Side leader;
        std::array<int, 4> slots;  // in the order of play from the leader
        TrickResult result;
        Side nextLeader;
    };
    const std::vector<Case> cases = {
        {"partners' equal threes take it", S0, {1, 3, 1, 2}, ClientWon, S0},
        {"equal threes of both teams tie", S0, {2, 3, 1, 1}, Tie, S2},
        {"the manilha beats every three", S0, {1, 1, 1, 1}, ServerWon, S1},
        {"a tie led by the last seat", S3, {1, 1, 2, 1}, Tie, S3},
        {"the second partner's card wins", S1, {3, 3, 2, 2}, ClientWon, S2},
    };
    for (const Case& c : cases) {
        HandState s = table(c.leader);
        Side expected = c.leader;
        for (int slot : c.slots) {
            ASSERT_EQ(actor(s), expected) << c.name;
            apply(s, {ActionKind::Play, slot});
            expected = nextSeat(expected, 4);
        }
        EXPECT_EQ(s.result[0], c.result) << c.name;
        EXPECT_EQ(s.trick, 2) << c.name;
        EXPECT_EQ(actor(s), c.nextLeader) << c.name;
    }
}

TEST(HandEngineFour, FaceDownIsBarredOverTheOtherTeamsFaceDownCardOnly) {
    HandState s = table(S0);
    for (int n = 0; n < 4; ++n) apply(s, {ActionKind::Play, 1});  // the manilha: seat 1 leads
    ASSERT_EQ(actor(s), S1);
    EXPECT_TRUE(has(legalActions(s), {ActionKind::PlayHidden, 2}));
    apply(s, {ActionKind::PlayHidden, 2});
    EXPECT_FALSE(has(legalActions(s), {ActionKind::PlayHidden, 2}));  // seat 2, the other team
    apply(s, {ActionKind::Play, 2});
    EXPECT_TRUE(has(legalActions(s), {ActionKind::PlayHidden, 2}));  // seat 3, the partner
}

TEST(HandEngineFour, TheCalledTeamAnswersByTheNextOpponentOrItsPartner) {
    HandState s = table(S0);
    apply(s, {ActionKind::Truco});  // seat 0 calls
    EXPECT_EQ(actor(s), S1);
    EXPECT_TRUE(mayAnswer(s, S1));
    EXPECT_TRUE(mayAnswer(s, S3));
    EXPECT_FALSE(mayAnswer(s, S2));
    EXPECT_FALSE(mayAnswer(s, S0));

    HandState refused = s;
    apply(refused, S3, {ActionKind::Refuse});
    EXPECT_EQ(refused.phase, Phase::Over);
    EXPECT_EQ(refused.taker, Side::Client);

    apply(s, S3, {ActionKind::Raise});  // the partner takes the answer over and asks six
    EXPECT_EQ(s.caller, S3);
    EXPECT_TRUE(s.called[3]);
    EXPECT_EQ(actor(s), S0);  // the next in turn after the new caller
    apply(s, {ActionKind::Accept});
    EXPECT_EQ(s.level, 2);
    EXPECT_EQ(s.raiser, Side::Client);
    EXPECT_EQ(actor(s), S0);  // the caller's turn goes on
    EXPECT_TRUE(has(legalActions(s), {ActionKind::Truco}));
    apply(s, {ActionKind::Play, 1});
    EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));  // seat 1: its team may not raise
    apply(s, {ActionKind::Play, 1});
    EXPECT_TRUE(has(legalActions(s), {ActionKind::Truco}));  // seat 2, seat 0's partner
    apply(s, {ActionKind::Run});                             // seat 2 gives it up at six
    EXPECT_EQ(s.taker, Side::Server);
    EXPECT_EQ(s.value, 6);
}

TEST(HandEngineFour, TheTeamAtElevenDecidesByItsFirstPlayerAndTheDarkHandHasNoQuestion) {
    struct Case {
        std::array<int, 2> points;
        Side leader;
        Side decider;
    };
    for (const Case& c : {Case{{4, 11}, S0, S1}, Case{{4, 11}, S3, S3}, Case{{11, 4}, S1, S2},
                          Case{{11, 4}, S2, S2}}) {
        HandState s = table(c.leader, c.points);
        ASSERT_EQ(s.phase, Phase::Eleven);
        EXPECT_EQ(actor(s), c.decider);
        HandState given = s;
        apply(given, {ActionKind::GiveEleven});
        EXPECT_EQ(given.taker, opponentOf(c.decider));
        EXPECT_EQ(given.value, 1);
        apply(s, {ActionKind::PlayEleven});
        EXPECT_EQ(actor(s), c.leader);
        EXPECT_FALSE(has(legalActions(s), {ActionKind::Truco}));
        apply(s, {ActionKind::Run});  // whoever runs now, the hand played at 11 is worth 3 or 1
        EXPECT_EQ(s.value, teamOf(c.decider) == s.taker ? 1 : 3);
    }
    const HandState dark = table(S2, {11, 11});
    EXPECT_TRUE(dark.dark);
    EXPECT_EQ(dark.phase, Phase::Play);
    EXPECT_FALSE(has(legalActions(dark), {ActionKind::Truco}));
}

TEST(HandEngineFour, EachSeatSeesItsOwnCardsAndAtItsTeamsElevenThePartners) {
    struct Case {
        const char* name;
        std::array<int, 2> points;
        Side me;
        std::array<bool, 4> seen;  // whose cards `me` sees
    };
    const std::vector<Case> cases = {
        {"an ordinary hand", {3, 5}, S1, {false, true, false, false}},
        {"the team of seat 1 at eleven", {4, 11}, S1, {false, true, false, true}},
        {"the team of seat 1 at eleven, seen from across",
         {4, 11},
         S2,
         {false, false, true, false}},
        {"the dark hand", {11, 11}, S0, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        HandState s = table(S0, c.points);
        if (s.phase == Phase::Eleven) apply(s, {ActionKind::PlayEleven});
        apply(s, {ActionKind::Play, 1});
        const HandState seen = seenBy(s, c.me);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(seen.hand[k][1] == s.hand[k][1], c.seen[k]) << c.name << ", seat " << k;
            EXPECT_EQ(seen.hand[k][1] == kUnseen, !c.seen[k]) << c.name << ", seat " << k;
        }
        EXPECT_EQ(seen.hand[0][0], kNoCard) << c.name;  // the card on the table
        EXPECT_EQ(seen.played[0][0], s.played[0][0]) << c.name;
    }
}

// Random legal play of random deals: every hand ends with a value the ladder allows, and each
// trick holds one card of every seat.
TEST(HandEngineFour, RandomHandsEndWithEverySeatPlayingOnceATrick) {
    std::mt19937_64 rng(31);
    for (int i = 0; i < 3000; ++i) {
        std::array<Card, 40> deck{};
        std::iota(deck.begin(), deck.end(), Card{0});
        std::shuffle(deck.begin(), deck.end(), rng);
        SeatCards c = kNoCards;
        for (std::size_t k = 0; k < 12; ++k) c[k % 4][k / 4] = deck[k];
        const std::array<int, 2> points{static_cast<int>(rng() % 12), static_cast<int>(rng() % 12)};
        HandState s = dealHand(c, 4, deck[12], points, seatAt(static_cast<int>(rng() % 4)));
        int steps = 0;
        while (s.phase != Phase::Over && steps++ < 80) {
            const Actions acts = legalActions(s);
            const Action a =
                acts.items[static_cast<std::size_t>(rng() % static_cast<unsigned>(acts.count))];
            // Now and then the partner of the next opponent answers instead.
            const Side partner = seatAt((seat(actor(s)) + 2) % 4);
            if (s.phase == Phase::Answer && rng() % 2) {
                ASSERT_TRUE(mayAnswer(s, partner));
                apply(s, partner, a);
            } else {
                apply(s, a);
            }
            for (int t = 0; t + 1 < s.trick; ++t)
                for (int k = 0; k < 4; ++k)
                    ASSERT_NE(s.played[static_cast<std::size_t>(k)][t], kNoCard);
        }
        ASSERT_EQ(s.phase, Phase::Over);
        EXPECT_TRUE(s.value == 1 || s.value == 3 || s.value == 6 || s.value == 9 || s.value == 12)
            << s.value;
    }
}

// Every legal sequence of a hand of four to its end: how many there are and the sum of their
// values (plus for the server's team, minus for the client's). Answers are the next opponent's.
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

TEST(HandEngineFour, EveryLegalSequenceOfFixedDealsIsCounted) {
    struct Deal {
        const char* name;
        Side leader;
        std::array<int, 2> points;
        Tree expected;
    };
    const std::vector<Deal> deals = {
        {"calls and answers, led by the last seat", S3, {3, 6}, {55959294, 22848125}},
        {"the server's team at eleven", S1, {4, 11}, {85946, -77308}},
        {"both at eleven: the dark hand", S2, {11, 11}, {85945, 4279}},
    };
    for (const Deal& d : deals) {
        Tree tree;
        walk(table(d.leader, d.points), tree);
        EXPECT_EQ(tree.sequences, d.expected.sequences) << d.name;
        EXPECT_EQ(tree.signedPoints, d.expected.signedPoints) << d.name;
    }
}

}  // namespace
}  // namespace quiranda::rules
