// SPDX-License-Identifier: GPL-3.0-or-later
// The game of four between a host and its guests, frame by frame without sockets: what each
// seat is told, that every guest's match follows the host's, and the frames read back.
#include <gtest/gtest.h>

#include <random>

#include "rules/four_table.h"

namespace quiranda::rules {
namespace {

TEST(FourFrames, EachFrameReadsBackAndMalformedOnesAreNothing) {
    const std::array<Card, 3> cards{cardOf("3 P"), cardOf("12C"), cardOf("A M")};
    struct Case {
        std::string frame;
        FourFrame::Kind kind;
    };
    const std::vector<Case> good = {
        {seatFrame(seatAt(3)), FourFrame::Kind::Seat},
        {handFrame(seatAt(2), {11, 7}), FourFrame::Kind::Hand},
        {cardsFrame(seatAt(1), cards), FourFrame::Kind::Cards},
        {viraFrame(cardOf("7 E")), FourFrame::Kind::Vira},
        {stepFrame(seatAt(2), {ActionKind::Play, 3}, cardOf("12C")), FourFrame::Kind::Step},
        {stepFrame(seatAt(0), {ActionKind::PlayHidden, 2}), FourFrame::Kind::Step},
        {stepFrame(seatAt(1), {ActionKind::Raise}), FourFrame::Kind::Step},
        {askFrame({ActionKind::GiveEleven}), FourFrame::Kind::Ask},
        {askFrame({ActionKind::Play, 1}), FourFrame::Kind::Ask},
        {overFrame(Side::Server), FourFrame::Kind::Over},
        {meFrame("ZE:1"), FourFrame::Kind::Me},
        {nameFrame(seatAt(3), ""), FourFrame::Kind::Name},
    };
    for (const Case& c : good) {
        const auto f = readFourFrame(c.frame);
        ASSERT_TRUE(f) << c.frame;
        EXPECT_EQ(f->kind, c.kind) << c.frame;
    }
    EXPECT_EQ(cardsFrame(seatAt(1), cards), "QUATRO:CARTAS:1:3 P12CA M");
    EXPECT_EQ(stepFrame(seatAt(2), {ActionKind::Play, 3}, cardOf("12C")),
              "QUATRO:PASSO:2:JOGA:3:12C");
    const auto step = readFourFrame("QUATRO:PASSO:2:JOGA:3:12C");
    EXPECT_EQ(step->seat, seatAt(2));
    EXPECT_EQ(step->action, (Action{ActionKind::Play, 3}));
    EXPECT_EQ(step->cards[0], cardOf("12C"));
    EXPECT_EQ(readFourFrame(handFrame(seatAt(2), {11, 7}))->points, (std::array{11, 7}));
    EXPECT_EQ(readFourFrame(meFrame("ZE:1"))->name, "ZE:1");
    EXPECT_EQ(readFourFrame(nameFrame(seatAt(2), "BIA"))->name, "BIA");

    for (const char* bad :
         {"QUATRO:LUGAR:4", "QUATRO:LUGAR:", "QUATRO:LUGAR:1:2", "QUATRO:MAO:1:13:0",
          "QUATRO:CARTAS:1:3 P12C", "QUATRO:CARTAS:1:3 P12CX Y", "QUATRO:VIRA:E",
          "QUATRO:PASSO:2:JOGA:3", "QUATRO:PASSO:2:JOGA:4:3 P", "QUATRO:PASSO:2:ESCONDE:1:3 P",
          "QUATRO:PASSO:5:TRUCO", "QUATRO:NOME:4:X", "QUATRO:EU", "QUATRO:PASSO:1:TRUCO:1",
          "QUATRO:QUERO:PULA", "QUATRO:FIM:2", "QUATRO:", "VOLTA:1"})
        EXPECT_FALSE(readFourFrame(bad)) << bad;
}

struct Game {
    FourHost host{seatAt(1)};
    std::array<FourGuest, 4> guests;

    Game() {
        for (int k = 0; k < 4; ++k) host.seatGuest(seatAt(k));
        deliver();
    }
    // Every frame the host has for each seat reaches its guest, which must take it.
    void deliver() {
        for (int k = 0; k < 4; ++k)
            for (const std::string& f : host.frames(seatAt(k)))
                ASSERT_TRUE(guests[static_cast<std::size_t>(k)].take(f)) << k << ": " << f;
    }
};

// What a guest's match must agree on with the host's, and the cards it may know.
void expectFollows(const SeatedMatch& host, const FourGuest& g) {
    const SeatedMatch& m = g.match();
    const Side me = *g.seat();
    ASSERT_EQ(m.points(), host.points());
    ASSERT_EQ(m.winner(), host.winner());
    ASSERT_EQ(m.inHand(), host.inHand());
    if (!host.inHand()) return;
    const HandState &h = host.hand(), &s = m.hand();
    ASSERT_EQ(s.played, h.played);
    ASSERT_EQ(s.result, h.result);
    ASSERT_EQ(s.phase, h.phase);
    ASSERT_EQ(s.level, h.level);
    ASSERT_EQ(actor(s), actor(h));
    const HandState seen = seenBy(h, me);
    for (std::size_t k = 0; k < 4; ++k)
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const Card c = s.hand[k][slot];
            // Its own cards (even in the dark hand) and what it may see; nothing else.
            if (seatAt(static_cast<int>(k)) == me || seen.hand[k][slot] != kUnseen)
                ASSERT_EQ(c, h.hand[k][slot]);
            else
                ASSERT_TRUE(c == kUnseen || c == kNoCard) << k;
        }
}

TEST(FourTable, GuestsFollowTheHostThroughRandomMatchesAndOnlyLegalAsksAreTaken) {
    std::mt19937_64 rng(404);
    for (int match = 0; match < 150; ++match) {
        Game g;
        int steps = 0;
        while (!g.host.match().winner() && steps++ < 5000) {
            if (!g.host.match().inHand())
                g.host.deal(shuffleDeck(static_cast<std::uint32_t>(rng())).deck,
                            static_cast<int>(rng() % 40) + 1);
            g.deliver();
            for (const FourGuest& guest : g.guests) expectFollows(g.host.match(), guest);
            // The seat to act asks through its own table; at a call, its partner now and then.
            const HandState& h = g.host.match().hand();
            Side who = actor(h);
            if (h.phase == Phase::Answer && rng() % 3 == 0) who = seatAt((seat(who) + 2) % 4);
            FourGuest& asker = g.guests[static_cast<std::size_t>(seat(who))];
            const Actions acts = legalActions(asker.match().hand());
            std::vector<Action> offered;
            for (Action a : acts)
                if (asker.may(a)) offered.push_back(a);
            ASSERT_FALSE(offered.empty());
            // A seat out of turn is refused whatever it asks.
            const Side idle = seatAt((seat(actor(h)) + 1) % 4);
            if (!mayAnswer(h, idle)) {
                EXPECT_FALSE(g.host.receive(idle, askFrame(offered[0])));
            }
            const Action a = offered[rng() % offered.size()];
            ASSERT_TRUE(g.host.receive(who, askFrame(a)));
        }
        g.deliver();
        ASSERT_TRUE(g.host.match().winner()) << match;
        for (const FourGuest& guest : g.guests) {
            expectFollows(g.host.match(), guest);
            EXPECT_EQ(guest.surprises(), 0);
        }
    }
}

TEST(FourTable, AGuestRefusesAStepItsEngineDoesNotAllowAndACardItKnewOtherwise) {
    Game g;
    g.host.deal(shuffleDeck(9).deck, 5);
    g.deliver();
    FourGuest& mine = g.guests[1];  // the mão's table: it knows its own cards
    const Card held = mine.match().hand().hand[1][0];
    const Card other = held == cardOf("3 P") ? cardOf("3 C") : cardOf("3 P");
    EXPECT_FALSE(mine.take(stepFrame(seatAt(1), {ActionKind::Play, 1}, other)));
    EXPECT_FALSE(mine.take(stepFrame(seatAt(2), {ActionKind::Play, 1}, other)));  // not its turn
    EXPECT_FALSE(mine.take(askFrame({ActionKind::Run})));
    EXPECT_EQ(mine.surprises(), 2);
    EXPECT_TRUE(mine.take(stepFrame(seatAt(1), {ActionKind::Play, 1}, held)));
}

}  // namespace
}  // namespace quiranda::rules
