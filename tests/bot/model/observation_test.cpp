// SPDX-License-Identifier: GPL-3.0-or-later
// What the computer player sees of a hand: its own cards hidden in the dark hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "bot/model_match.h"

namespace quiranda::bot {
namespace {

std::array<Card, 3> cards(std::string_view a, std::string_view b, std::string_view c) {
    return {cardOf(a), cardOf(b), cardOf(c)};
}

// Vira 4 P: the manilha is the 5. The server leads.
HandState sample(std::array<int, 2> points = {0, 0}) {
    return dealHand(cards("3 P", "7 C", "4 M"), cards("5 P", "2 E", "6 C"), cardOf("4 P"), points,
                    Side::Server);
}

TEST(Observation, DarkHandHidesTheOwnCardsFromTheObserver) {
    const HandState s = sample({11, 11});
    EXPECT_TRUE(s.dark);
    EXPECT_EQ(s.phase, Phase::Play);
    const Observation o = observe(s, Side::Server);
    for (Card c : o.state.hand[1]) EXPECT_EQ(c, kUnseen);
    Rng rng(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(randomAction(o.state, rng).kind == ActionKind::Truco, false);
}

}  // namespace
}  // namespace quiranda::bot
