// SPDX-License-Identifier: GPL-3.0-or-later
// The match on the engines alone, for two and four seats: the deal round the table, the mão
// moving one seat a hand, who may act, and whole random matches to their end.
#include <gtest/gtest.h>

#include <random>

#include "rules/seated_match.h"

namespace quiranda::rules {
namespace {

TEST(SeatedMatch, TheDealOfTwoSeatsIsTheTwoPlayerDeal) {
    const Deck deck = shuffleDeck(7).deck;
    for (int cut : {1, 17, 34, 40}) {
        const DealPositions p = dealPositions(cut);
        const SeatDeal d = dealAround(deck, cut, Side::Server, 2);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(d.hands[1][k], cardOf(deck[static_cast<std::size_t>(p.serverHand[k] - 1)]));
            EXPECT_EQ(d.hands[0][k], cardOf(deck[static_cast<std::size_t>(p.clientHand[k] - 1)]));
        }
        EXPECT_EQ(d.vira, cardOf(deck[static_cast<std::size_t>(p.turnedUp - 1)])) << cut;
        EXPECT_EQ(d.hands[2][0], kNoCard);
    }
    // At four the first card goes to the mão, then round the table; the thirteenth is turned up.
    const SeatDeal four = dealAround(deck, 39, seatAt(2), 4);
    EXPECT_EQ(four.hands[2][0], cardOf(deck[38]));
    EXPECT_EQ(four.hands[3][0], cardOf(deck[39]));
    EXPECT_EQ(four.hands[0][0], cardOf(deck[0]));
    EXPECT_EQ(four.hands[1][2], cardOf(deck[9]));
    EXPECT_EQ(four.vira, cardOf(deck[10]));
}

// Plays one hand, every step chosen at random among the actor's legal actions, and checks that
// the seats out of turn may do nothing but answer for their team.
void playHand(SeatedMatch& m, std::mt19937_64& rng) {
    m.deal(shuffleDeck(static_cast<std::uint32_t>(rng())).deck, static_cast<int>(rng() % 40) + 1);
    while (m.inHand()) {
        const HandState& s = m.hand();
        const Actions acts = legalActions(s);
        ASSERT_GT(acts.count, 0);
        for (int k = 0; k < m.seats(); ++k) {
            if (seatAt(k) == actor(s) || mayAnswer(s, seatAt(k))) continue;
            for (Action a : acts) ASSERT_FALSE(m.may(seatAt(k), a));
        }
        const Action a =
            acts.items[static_cast<std::size_t>(rng() % static_cast<unsigned>(acts.count))];
        Side who = actor(s);
        if (s.phase == Phase::Answer && m.seats() == 4 && rng() % 2)
            who = seatAt((seat(who) + 2) % 4);  // the partner answers instead
        ASSERT_TRUE(m.take(who, a));
    }
}

TEST(SeatedMatch, TheMaoMovesOneSeatAHandAndTheSeatBeforeTheDealerCuts) {
    for (int seats : {2, 4}) {
        SeatedMatch m(seats, seatAt(1));
        std::mt19937_64 rng(5);
        for (int h = 0; h < 6 && !m.winner(); ++h) {
            const Side mao = m.mao();
            EXPECT_EQ(m.cutter(), seats == 2 ? mao : seatAt((seat(mao) + 2) % 4));
            playHand(m, rng);
            EXPECT_EQ(m.mao(), seatAt((seat(mao) + 1) % seats));
        }
    }
}

TEST(SeatedMatch, RandomMatchesOfTwoAndFourEndWithOneTeamAtTwelve) {
    std::mt19937_64 rng(2027);
    for (int seats : {2, 4}) {
        for (int i = 0; i < 300; ++i) {
            SeatedMatch m(seats, seatAt(static_cast<int>(rng() % static_cast<unsigned>(seats))));
            while (!m.winner() && m.hands() < 200) playHand(m, rng);
            ASSERT_TRUE(m.winner().has_value());
            EXPECT_EQ(m.points()[static_cast<std::size_t>(seat(*m.winner()))], 12);
            EXPECT_LT(m.points()[static_cast<std::size_t>(1 - seat(*m.winner()))], 12);
        }
    }
}

TEST(SeatedMatch, ACallWhileATeamStandsAtElevenLosesTheMatch) {
    for (const std::array<int, 2> points : {std::array{11, 4}, std::array{7, 11}}) {
        SeatedMatch m(4, seatAt(3));
        m.startFrom(points);
        m.deal(shuffleDeck(3).deck, 20);
        ASSERT_EQ(m.hand().phase, Phase::Eleven);
        EXPECT_TRUE(m.take(actor(m.hand()), {ActionKind::PlayEleven}));
        const Side caller = m.hand().toMove;
        EXPECT_FALSE(m.may(nextSeat(caller, 4), {ActionKind::Truco}));
        ASSERT_TRUE(m.take(caller, {ActionKind::Truco}));
        EXPECT_EQ(m.winner(), opponentOf(caller));
        EXPECT_FALSE(m.inHand());
    }
}

}  // namespace
}  // namespace quiranda::rules
