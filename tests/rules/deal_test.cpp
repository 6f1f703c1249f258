// SPDX-License-Identifier: GPL-3.0-or-later
// The deal from a cut, and the shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/deal.h"

using namespace quiranda;
using namespace quiranda::rules;

// Positions count from 1. The hands alternate from the cut, server first, and the seventh card is
// turned up: cut + 6.
TEST(Deal, PositionsFromACutAtOne) {
    const DealPositions d = dealPositions(1);
    EXPECT_EQ(d.serverHand, (std::array<int, 3>{1, 3, 5}));
    EXPECT_EQ(d.clientHand, (std::array<int, 3>{2, 4, 6}));
    EXPECT_EQ(d.turnedUp, 7);
}

// The six dealt cards just fit in 35 to 40, so only the turned-up card wraps: 41 becomes 1.
TEST(Deal, PositionsFromACutAtThirtyFiveWrapToOne) {
    const DealPositions d = dealPositions(35);
    EXPECT_EQ(d.serverHand, (std::array<int, 3>{35, 37, 39}));
    EXPECT_EQ(d.clientHand, (std::array<int, 3>{36, 38, 40}));
    EXPECT_EQ(d.turnedUp, 1);
}

// The wrap now falls after the first card. Position 40 is followed by 1, never by 0.
TEST(Deal, PositionsFromACutAtForty) {
    const DealPositions d = dealPositions(40);
    EXPECT_EQ(d.serverHand, (std::array<int, 3>{40, 2, 4}));
    EXPECT_EQ(d.clientHand, (std::array<int, 3>{1, 3, 5}));
    EXPECT_EQ(d.turnedUp, 6);
}

TEST(Shuffle, EveryCodeOnceInTheDeck) {
    for (std::uint32_t seed : {0u, 1u, 42u, 20261218u, 0xFFFFFFFFu}) {
        const Shuffle s = shuffleDeck(seed);
        std::multiset<CodeText> got(s.deck.begin(), s.deck.end());
        std::multiset<CodeText> want(deckTemplate.begin(), deckTemplate.end());
        EXPECT_EQ(got, want) << seed;
        // The scratch array must hold the whole deck too, not leftovers of it.
        std::multiset<CodeText> scratch(s.scratch.begin(), s.scratch.end());
        EXPECT_EQ(scratch, want) << seed;
    }
}

TEST(Shuffle, ASeedGivesTheSameDeckForever) {
    // Pinned: a change to the shuffle shows here.
    const Shuffle s = shuffleDeck(20261218u);
    const Deck again = shuffleDeck(20261218u).deck;
    EXPECT_EQ(s.deck, again);
    EXPECT_NE(s.deck, shuffleDeck(20261219u).deck);
    const std::array<std::string, 5> firstFive = {s.deck[0], s.deck[1], s.deck[2], s.deck[3],
                                                  s.deck[4]};
    // Comparing two runs would miss a change that alters both alike; these literal cards catch it.
    EXPECT_EQ(firstFive, (std::array<std::string, 5>{"3 C", "6 P", "7 C", "11C", "A M"}));
}

// The generator's seed is fixed, so the counts are the same on each run and the test cannot fail
// by chance.
TEST(Shuffle, DrawsAreUniform) {
    std::mt19937 g(7);
    std::array<int, 40> counts{};
    constexpr int kDraws = 400000;
    for (int i = 0; i < kDraws; ++i) {
        const int r = drawPosition(g, 40);
        // ASSERT and not EXPECT, because r - 1 indexes counts just below and must lie in 0 to 39.
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 40);
        ++counts[static_cast<std::size_t>(r - 1)];
    }
    for (int c : counts) EXPECT_NEAR(c, kDraws / 40, 400);  // about 4 standard deviations
}

TEST(Shuffle, EachCardLandsInEachPositionAboutEquallyOften) {
    // Where the first card of the template ends up, over many seeds.
    std::array<int, 40> counts{};
    constexpr int kRuns = 40000;
    for (int i = 0; i < kRuns; ++i) {
        const Deck d = shuffleDeck(static_cast<std::uint32_t>(i)).deck;
        // Relies on "3 P" being in every deck: if it were absent, the index would be 40, one past
        // the end of counts.
        const auto at = std::find(d.begin(), d.end(), "3 P") - d.begin();
        ++counts[static_cast<std::size_t>(at)];
    }
    // 1000 expected per position with a standard deviation of about 31, so 130 allows a little
    // over four.
    for (int c : counts) EXPECT_NEAR(c, kRuns / 40, 130);
}
