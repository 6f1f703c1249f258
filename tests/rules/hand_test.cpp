// SPDX-License-Identifier: GPL-3.0-or-later
// Who takes a hand, when it is decided, and what it is worth.
#include <gtest/gtest.h>

#include "rules/hand.h"

using namespace quiranda::rules;

namespace {

// One-letter names let each row below be read as the results of tricks one, two and three.
constexpr TrickResult C = ClientWon, S = ServerWon, T = Tie, N = NotPlayed;

}  // namespace

TEST(Hand, TheSecondTrickDecidesExactlyTheseCombinations) {
    for (TrickResult r1 : {C, S, T, N})
        for (TrickResult r2 : {C, S, T, N}) {
            // Two tricks settle the hand once a side has won one and not lost the other. C then S,
            // or T then T, needs a third trick, and an N in either place leaves the hand open.
            const bool expected = (r1 == C && (r2 == C || r2 == T)) ||
                                  (r1 == S && (r2 == S || r2 == T)) ||
                                  (r1 == T && (r2 == C || r2 == S));
            EXPECT_EQ(decidedAfterSecond(r1, r2), expected) << int(r1) << " " << int(r2);
        }
}

TEST(Hand, TheTableGivesEveryCombination) {
    struct Row {
        TrickResult r1, r2;
        std::vector<TrickResult> r3;
        std::optional<Side> taker;
    };
    const std::vector<TrickResult> any = {C, S, T, N};
    // Rows with `any` hold whatever the third trick brings: after C, T even a third trick won by
    // the server leaves the hand with the client. When the first two tricks are split, a tied
    // third goes to the winner of the first. Three ties are left out here, because they depend on
    // the cards and the leader.
    const Row rows[] = {
        {C, C, any, Side::Client},
        {C, S, {C, T}, Side::Client},
        {C, S, {S}, Side::Server},
        {C, T, any, Side::Client},
        {S, S, any, Side::Server},
        {S, C, {S, T}, Side::Server},
        {S, C, {C}, Side::Client},
        {S, T, any, Side::Server},
        {T, C, any, Side::Client},
        {T, S, any, Side::Server},
        {T, T, {C}, Side::Client},
        {T, T, {S}, Side::Server},
        // A needed result still missing settles nothing.
        {C, S, {N}, std::nullopt},
        {S, C, {N}, std::nullopt},
        {T, T, {N}, std::nullopt},
        {C, N, any, std::nullopt},
        {N, C, any, std::nullopt},
    };
    for (const Row& row : rows)
        for (TrickResult r3 : row.r3)
            EXPECT_EQ(decideHand(row.r1, row.r2, r3, "7 C", "7 E", Side::Server), row.taker)
                << int(row.r1) << " " << int(row.r2) << " " << int(r3);
}

// The server's card comes first, the client's second. C beats E, and both P and E beat M. The
// leader passed in is the losing side each time, so the suit alone must decide.
TEST(Hand, ThreeTiesGoToTheStrongerSuitOfTheThirdCards) {
    EXPECT_EQ(decideHand(T, T, T, "7 E", "7 C", Side::Server), Side::Client);
    EXPECT_EQ(decideHand(T, T, T, "7 C", "7 E", Side::Client), Side::Server);
    EXPECT_EQ(decideHand(T, T, T, "3 P", "3 M", Side::Client), Side::Server);
    EXPECT_EQ(decideHand(T, T, T, "4 M", "4 E", Side::Server), Side::Client);
}

// "E" is a card played face down and has no suit to compare. The two calls differ only in the
// leader, so the taker has to follow it.
TEST(Hand, ThreeTiesWithBothThirdCardsFaceDownGoToTheLeader) {
    EXPECT_EQ(decideHand(T, T, T, "E", "E", Side::Server), Side::Server);
    EXPECT_EQ(decideHand(T, T, T, "E", "E", Side::Client), Side::Client);
}

// With no deck card on either side the leader takes the hand, as in the first call. In the other
// two the leader is the side without a card, and it loses.
TEST(Hand, ACardOfTheDeckBeatsATextThatIsNone) {
    EXPECT_EQ(thirdTrickSuitRule("E", "XYZ", Side::Client), Side::Client);
    EXPECT_EQ(thirdTrickSuitRule("7 M", "XYZ", Side::Client), Side::Server);
    EXPECT_EQ(thirdTrickSuitRule("XYZ", "7 M", Side::Server), Side::Client);
}

TEST(Hand, ValueByTrucoLevelAndTheElevenFlag) {
    struct Case {
        int level;
        bool eleven;
        int points;
        int reported;
    };
    // Without the flag, `points` is 3 times the level, or 1 at level 0. With it, `points` is one
    // step higher, while `reported` stays on the plain ladder from level 1 up: level 2 gives 9
    // points but reports 6.
    const Case cases[] = {
        {0, false, 1, 1},
        {1, false, 3, 3},
        {2, false, 6, 6},
        {3, false, 9, 9},
        {4, false, 12, 12},
        // The opponent's accepted hand of eleven: 3 instead of the single point, 3 more above.
        {0, true, 3, 3},
        {1, true, 6, 3},
        {2, true, 9, 6},
        {3, true, 12, 9},
        {4, true, 15, 12},
    };
    for (const Case& c : cases) {
        const HandValue v = handValue(c.level, c.eleven);
        EXPECT_EQ(v.points, c.points) << c.level << " " << c.eleven;
        EXPECT_EQ(v.reported, c.reported) << c.level << " " << c.eleven;
    }
}
