// SPDX-License-Identifier: GPL-3.0-or-later
// The manilha and the strength order of a hand, from the turned-up card.
#include <gtest/gtest.h>

#include "rules/manilha.h"

using namespace quiranda;
using namespace quiranda::rules;

// Ranks are two characters wide, padded with a space. The order jumps from 7 to 10, as the deck
// has no 8 or 9, and wraps from 3 back to 4.
TEST(Manilha, IsTheNextRankUpwardForEachOfTheTenViraRanks) {
    const std::pair<const char*, const char*> cases[] = {
        {"4 P", "5 "}, {"5 C", "6 "}, {"6 E", "7 "}, {"7 M", "10"}, {"10P", "11"},
        {"11C", "12"}, {"12E", "A "}, {"A M", "2 "}, {"2 P", "3 "}, {"3 C", "4 "}};
    for (auto [vira, manilha] : cases) EXPECT_EQ(manilhaRankFor(vira), manilha) << vira;
}

TEST(Manilha, ATextThatIsNoCardHasNone) {
    EXPECT_EQ(manilhaRankFor("E"), "");
    EXPECT_EQ(manilhaRankFor(""), "");
    EXPECT_EQ(manilhaRankFor("9 P"), "");
}

TEST(Manilha, TheTableHoldsTheFourManilhasThenTheNineOtherRanks) {
    const StrengthTable t = buildStrengthTable(manilhaRankFor("7 C"));
    // Vira 7 makes the 10s manilhas, ordered by suit P, C, E, M. The other ranks run from 3 down
    // to 4 without the 10, filling 13 of the 14 slots.
    const StrengthTable expected = {"10P", "10C", "10E", "10M", "3 ", "2 ", "A ",
                                    "12",  "11",  "7 ",  "6 ",  "5 ", "4 ", ""};
    EXPECT_EQ(t, expected);
}

// A manilha keeps its suit because the four differ in strength. Other cards drop it, so two threes
// share one key.
TEST(Manilha, KeysAreWholeCodesForManilhasAndRanksOtherwise) {
    EXPECT_EQ(strengthKey("10E", "10"), "10E");
    EXPECT_EQ(strengthKey("3 E", "10"), "3 ");
    EXPECT_EQ(strengthKey("E", "10"), "E");
}

// A lower position is a stronger card. The bare rank "10" finds no slot, since manilhas are stored
// as whole codes.
TEST(Manilha, PositionsRunFromOneToThirteenAndFifteenForNoSlot) {
    const StrengthTable t = buildStrengthTable("10");
    EXPECT_EQ(keyPosition(t, "10P"), 1);
    EXPECT_EQ(keyPosition(t, "10M"), 4);
    EXPECT_EQ(keyPosition(t, "3 "), 5);
    EXPECT_EQ(keyPosition(t, "4 "), 13);
    EXPECT_EQ(keyPosition(t, "E"), kUnranked);
    EXPECT_EQ(keyPosition(t, ""), kUnranked);  // slot 14 is empty but never matched
    EXPECT_EQ(keyPosition(t, "10"), kUnranked);
}
