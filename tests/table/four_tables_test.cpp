// SPDX-License-Identifier: GPL-3.0-or-later
// A game of four over real loopback sockets: a host and three guests that joined by address
// play whole matches, every guest's table agreeing with the host's match; a two-player copy
// that calls the host of four never sees a frame of four.
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <random>

#include "support/test_table.h"
#include "table/four_game.h"
#include "table/table.h"

namespace quiranda {
namespace {

using rules::Action;
using rules::Side;
using quiranda::testing::pumpUntil;

// A random step among those the table's engine allows its seat, taken only on its own turn (so
// the partner never answers for it).
std::optional<Action> randomStep(const rules::FourGuest& g, std::mt19937_64& rng) {
    if (!g.seat() || !g.match().inHand() || rules::actor(g.match().hand()) != *g.seat())
        return std::nullopt;
    std::vector<Action> offered;
    for (Action a : rules::legalActions(g.match().hand()))
        if (g.may(a)) offered.push_back(a);
    if (offered.empty()) return std::nullopt;
    return offered[rng() % offered.size()];
}

struct FourTables {
    std::mt19937_64 rng{31};
    std::unique_ptr<FrameHost> hostLinks = makeFrameHost();
    FourHostTable host{*hostLinks, "ANA", kVersionLiteral,
                       [this](Side, const rules::HandState& seen, int) {
                           const rules::Actions acts = rules::legalActions(seen);
                           return acts.items[rng() % static_cast<unsigned>(acts.count)];
                       }};
    std::vector<std::unique_ptr<FrameLink>> links;
    std::vector<std::unique_ptr<FourGuestTable>> guests;
    int port = 0;

    explicit FourTables(int guestCount) {
        port = host.listen("127.0.0.1", 0);
        for (int i = 0; i < guestCount; ++i) {
            links.push_back(makeFrameLink());
            guests.push_back(std::make_unique<FourGuestTable>(
                *links.back(), "G" + std::to_string(i), kVersionLiteral));
            FourGuestTable& g = *guests.back();
            g.onChanged = [this, &g] {
                if (const auto a = randomStep(g.game(), rng)) g.ask(*a);
            };
        }
        host.onChanged = [this] {
            if (const auto a = randomStep(host.own(), rng)) host.ask(*a);
        };
    }
    void joinAll() {
        for (auto& g : guests) g->join("127.0.0.1", port);
        ASSERT_TRUE(pumpUntil(
            [this] { return host.seating().players().size() == guests.size() + 1; }, 10000));
    }
};

TEST(FourTables, AHostAndThreeGuestsPlayAWholeMatchAndAgree) {
    FourTables t(3);
    ASSERT_NE(t.port, 0);
    t.joinAll();
    // The host's partner is the guest who joined first; the others sit across the table.
    rules::FourSeating& s = t.host.seating();
    EXPECT_FALSE(t.host.start(1));
    ASSERT_TRUE(s.seatPlayer(0, rules::seatAt(1)));
    ASSERT_TRUE(s.seatPlayer(s.players()[1].id, rules::seatAt(3)));
    ASSERT_TRUE(s.seatPlayer(s.players()[2].id, rules::seatAt(0)));
    ASSERT_TRUE(s.seatPlayer(s.players()[3].id, rules::seatAt(2)));
    ASSERT_TRUE(t.host.start(2027));
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (!t.host.match().winner()) return false;
            for (auto& g : t.guests)
                if (g->game().match().winner() != t.host.match().winner()) return false;
            return true;
        },
        30000));
    for (auto& g : t.guests) {
        EXPECT_EQ(g->game().match().points(), t.host.match().points());
        EXPECT_EQ(g->game().surprises(), 0);
        EXPECT_EQ(g->game().names()[1], "ANA");
    }
    EXPECT_EQ(t.guests[0]->game().seat(), rules::seatAt(3));
    EXPECT_EQ(t.guests[1]->game().names()[3], "G0");
    EXPECT_EQ(t.host.own().surprises(), 0);
}

TEST(FourTables, TheComputerFillsEmptySeatsAndTakesTheSeatOfAGuestWhoLeaves) {
    FourTables t(2);
    t.joinAll();
    rules::FourSeating& s = t.host.seating();
    s.seatComputer(rules::seatAt(3), 1);
    s.drawSeats(5);
    ASSERT_TRUE(s.mayStart());
    // The first guest leaves at its first turn: the match goes on without it.
    FourGuestTable& leaver = *t.guests[0];
    leaver.onChanged = [&] {
        if (leaver.game().seat() && leaver.game().match().inHand() &&
            rules::actor(leaver.game().match().hand()) == *leaver.game().seat())
            t.links[0]->close();
    };
    ASSERT_TRUE(t.host.start(9));
    ASSERT_TRUE(pumpUntil([&] { return t.guests[1]->game().match().winner().has_value(); }, 30000));
    EXPECT_EQ(t.guests[1]->game().match().winner(), t.host.match().winner());
    EXPECT_EQ(t.guests[1]->game().surprises(), 0);
}

TEST(FourTables, ATwoPlayerCopyIsClosedWithoutAFrameOfFour) {
    FourTables t(0);
    QTcpSocket peer;
    peer.connectToHost("127.0.0.1", static_cast<quint16>(t.port));
    ASSERT_TRUE(peer.waitForConnected(5000));
    const std::string hello = "*" + std::string(kVersionLiteral) + "**VOLTA:1*";
    peer.write(hello.data(), static_cast<qint64>(hello.size()));
    QByteArray got;
    ASSERT_TRUE(pumpUntil(
        [&] {
            got += peer.readAll();
            return peer.state() == QAbstractSocket::UnconnectedState;
        },
        5000));
    EXPECT_FALSE(got.contains("QUATRO"));
    EXPECT_EQ(t.host.seating().players().size(), 1u);
}

}  // namespace
}  // namespace quiranda
