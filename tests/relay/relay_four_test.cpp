// SPDX-License-Identifier: GPL-3.0-or-later
// A game of four through a room of a real quiranda-relay: the host opens the room, three guests
// join it by its code, each on a line of its own to the host, and they play a whole match that
// every table agrees on.
#include <gtest/gtest.h>

#include <random>

#include "net/frame_links.h"
#include "relay_process.h"
#include "support/test_table.h"
#include "table/four_game.h"
#include "table/table.h"

using namespace quiranda;
using namespace quiranda::testing;
using rules::Action;
using rules::Side;

namespace {

// Plays the match by chance: each table's onChanged calls randomStep, which gives a step only when
// that table's own seat is to act, and asks for it, so one change leads to the next. The tables
// draw from one generator. The room code must arrive before the guests join, and all four players
// must be there before they are seated and the match starts.
std::optional<Action> randomStep(const rules::FourGuest& g, std::mt19937_64& rng) {
    // The seat and the hand are checked first because the last condition dereferences the one and
    // reads the other.
    if (!g.seat() || !g.match().inHand() || rules::actor(g.match().hand()) != *g.seat())
        return std::nullopt;
    std::vector<Action> offered;
    for (Action a : rules::legalActions(g.match().hand()))
        if (g.may(a)) offered.push_back(a);
    // An empty list would make the modulo below divide by zero.
    if (offered.empty()) return std::nullopt;
    return offered[rng() % offered.size()];
}

}  // namespace

TEST(RelayFour, AHostAndThreeGuestsMeetInARoomOfFourAndPlayAWholeMatch) {
    RelayProcess relay({"--threads", "2"});
    std::mt19937_64 rng{7};
    std::string code;
    std::unique_ptr<FrameHost> hostLinks =
        makeRoomFrameHost([&](const std::string& c) { code = c; });
    FourHostTable host(*hostLinks, "ANA", kVersionLiteral,
                       [&](Side, const rules::HandState& seen, int) {
                           const rules::Actions acts = rules::legalActions(seen);
                           return acts.items[rng() % static_cast<unsigned>(acts.count)];
                       });
    host.setTimer([](int, std::function<void()>) {});
    ASSERT_EQ(host.listen("127.0.0.1", relay.port()), relay.port());
    ASSERT_TRUE(pumpUntil([&] { return !code.empty(); })) << "no room code";

    // Declared before the tables, so that the tables built on these links are destroyed first.
    std::vector<std::unique_ptr<FrameLink>> links;
    std::vector<std::unique_ptr<FourGuestTable>> guests;
    for (int i = 0; i < 3; ++i) {
        links.push_back(makeRoomFrameLink(code));
        guests.push_back(std::make_unique<FourGuestTable>(*links.back(), "G" + std::to_string(i),
                                                          kVersionLiteral));
        FourGuestTable& g = *guests.back();
        // The reference is to the table on the heap, not to the vector's slot, so it stays valid
        // as the vector grows.
        g.onChanged = [&rng, &g] {
            if (const auto a = randomStep(g.game(), rng)) g.ask(*a);
        };
        g.join("127.0.0.1", relay.port());
    }
    ASSERT_TRUE(pumpUntil([&] { return host.seating().players().size() == 4; }, 10000))
        << "the guests did not all reach the host";
    rules::FourSeating& s = host.seating();
    // Player i takes seats[i]: the first listed sits at 1, the last at 2, and no seat comes twice.
    const std::array<int, 4> seats{1, 3, 0, 2};
    for (std::size_t i = 0; i < s.players().size(); ++i)
        ASSERT_TRUE(s.seatPlayer(s.players()[i].id, rules::seatAt(seats[i])));
    host.onChanged = [&] {
        if (const auto a = randomStep(host.own(), rng)) host.ask(*a);
    };
    ASSERT_TRUE(host.start(2027));
    ASSERT_TRUE(pumpUntil(
        [&] {
            // A guest may learn of the winner after the host does, so the wait goes on until all
            // three name the same one.
            if (!host.match().winner()) return false;
            for (auto& g : guests)
                if (g->game().match().winner() != host.match().winner()) return false;
            return true;
        },
        30000));
    for (auto& g : guests) {
        EXPECT_EQ(g->game().match().points(), host.match().points());
        EXPECT_EQ(g->game().surprises(), 0);
    }
    // One room, and a pair per guest.
    const std::string counters = relay.counters();
    EXPECT_NE(counters.find("came back 3"), std::string::npos) << counters;
}
