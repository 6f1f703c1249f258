// SPDX-License-Identifier: GPL-3.0-or-later
// The computer at a table of four: it sees only its own cards (and its partner's in the team's
// hand of eleven), plays for its team, and every level keeps to what the table offers.
#include <gtest/gtest.h>

#include <set>

#include "bot/four_seats.h"
#include "bot/model_match.h"

namespace quiranda::bot {
namespace {

using rules::SeatCards;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// A hand of four with vira 4 P (the fives are the manilhas), led by seat 0, after the cards
// given have been played in order.
HandState dealt(const SeatCards& cards, std::initializer_list<int> plays = {},
                std::array<int, 2> points = {0, 0}) {
    HandState s = rules::dealHand(cards, 4, cardOf("4 P"), points, Side::Client);
    for (int slot : plays) apply(s, {ActionKind::Play, slot});
    return s;
}

SeatCards cards(std::array<const char*, 12> codes) {
    SeatCards out = rules::kNoCards;
    for (int k = 0; k < 12; ++k) out[at(k / 3)][at(k % 3)] = cardOf(codes[at(k)]);
    return out;
}

TEST(FourSeats, ObservationHidesTheOtherHandsButShowsThePartnerAtEleven) {
    const SeatCards c =
        cards({"7 C", "A C", "2 M", "4 E", "6 P", "12E", "2 C", "10M", "11M", "5 P", "6 M", "7 E"});
    for (std::array<int, 2> points : {std::array<int, 2>{3, 4}, std::array<int, 2>{4, 11}}) {
        const HandState full = dealt(c, {}, points);
        const Side me = rules::seatAt(3);
        const Observation o = observe(full, me);
        EXPECT_EQ(o.state.hand[3], full.hand[3]);
        for (int k : {0, 2})
            for (Card x : o.state.hand[at(k)]) EXPECT_EQ(x, kUnseen);
        // At 11 the partner's cards are known to the team.
        for (Card x : o.state.hand[1])
            EXPECT_EQ(x == kUnseen, points[1] != 11) << "at " << points[0] << "-" << points[1];

        // Guesses deal every card once and keep what is seen.
        Rng rng(5);
        const HandState g = determinizeAtFour(o, rng);
        std::set<Card> all{g.strength.vira};
        for (const auto& hand : g.hand)
            for (Card x : hand) all.insert(x);
        EXPECT_EQ(all.size(), 13u);
        EXPECT_EQ(g.hand[3], full.hand[3]);
        if (points[1] == 11) {
            EXPECT_EQ(g.hand[1], full.hand[1]);
        }
    }
}

TEST(FourSeats, LeavesThePartnersTrickAloneAndTakesTheOthersCheaply) {
    // Seat 3 plays last in the first trick, with a manilha, a 6 and a 7 (or a 3 and a 6).
    struct Case {
        const char* what;
        std::array<const char*, 12> codes;
        const char* expected;     // the card level 1 plays
        const char* neverLevel2;  // the card level 2 must not spend
    } cases[] = {
        {"the partner's 3 holds the trick",
         {"7 C", "A C", "2 M", "3 C", "6 P", "12E", "4 C", "10M", "11M", "5 P", "6 M", "7 E"},
         "6 M",
         "5 P"},
        {"the opponents' 2 holds it: the 3 takes it, the manilha stays",
         {"A C", "12C", "7 M", "4 E", "6 P", "12E", "2 C", "10M", "11M", "5 P", "3 E", "6 M"},
         "3 E",
         "5 P"},
    };
    for (const Case& c : cases) {
        const HandState s = dealt(cards(c.codes), {1, 1, 1});
        const Side me = rules::seatAt(3);
        ASSERT_EQ(actor(s), me) << c.what;
        Rng rng(7);
        Observation o = observe(s, me);
        o.mayCall = false;  // the cards alone
        auto cardOfAction = [&](Action a) {
            return playsCard(a) ? s.hand[3][at(a.slot - 1)] : kNoCard;
        };
        EXPECT_EQ(cardOfAction(decide(1, o, rng)), cardOf(c.expected)) << c.what;
        for (int k = 0; k < 5; ++k) {
            const Action a = decide(2, o, rng);
            EXPECT_TRUE(playsCard(a)) << c.what;
            EXPECT_NE(cardOfAction(a), cardOf(c.neverLevel2)) << c.what;
        }
    }
}

TEST(FourSeats, GuessesReadThePartnersCardThatLetATrickGo) {
    // Seat 0 leads a 2 and seat 1, the partner of seat 3, lets it stand with a 4: seen from seat
    // 3, seat 1 holds no 3 and no manilha.
    const HandState s = dealt(
        cards({"2 C", "A C", "7 M", "4 E", "6 P", "12E", "10C", "10M", "11M", "6 M", "3 E", "7 E"}),
        {1, 1, 1});
    const Observation o = observe(s, rules::seatAt(3));
    Rng rng(11);
    for (int i = 0; i < 200; ++i) {
        const HandState g = determinizeAtFour(o, rng);
        for (Card x : g.hand[1])
            if (x != kNoCard) {
                EXPECT_GE(g.strength.of(x), g.strength.of(cardOf("2 C")));
            }
    }
}

TEST(FourSeats, EveryLevelKeepsToWhatTheTableOffersAndTheBetterTeamWins) {
    // Whole matches at four: every decision is a legal action of the seat asked, whether it is
    // the seat in turn or the partner of the seat a call is made to.
    const SearchLimits quick{120, 1000.0};
    Rng deals(2026), decisions(4);
    int wins = 0;
    for (int i = 0; i < 24; ++i) {
        const int tested = i % 2;
        std::array<Decider, 4> players;
        for (int k = 0; k < 4; ++k) {
            const int level = k % 2 == tested ? 2 : i % 4 < 2 ? 0 : 1;
            players[at(k)] = [level, quick](const Observation& o, Rng& r) {
                const Action a = decide(level, o, r, quick);
                const Actions legal = legalActions(o.state);
                EXPECT_NE(std::find(legal.begin(), legal.end(), a), legal.end());
                if (o.state.phase == Phase::Answer) {
                    // The partner of the answering seat may answer instead, from the same view.
                    const Observation partner = observe(o.state, partnerOf(o.me));
                    EXPECT_TRUE(rules::mayAnswer(partner.state, partner.me));
                    const Action b = decide(level, partner, r, quick);
                    EXPECT_NE(std::find(legal.begin(), legal.end(), b), legal.end());
                }
                return a;
            };
        }
        const ModelMatch m = playModelMatchAtFour(players, deals, decisions);
        EXPECT_GE(m.points[at(seat(m.winner))], 12);
        wins += seat(m.winner) == tested ? 1 : 0;
    }
    EXPECT_GE(wins, 16);
}

}  // namespace
}  // namespace quiranda::bot
