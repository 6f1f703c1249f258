// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a game on the quiranda-relay program, with raw sockets: the public rooms' list and
// the quick match's queue, and what a hostile client can and cannot do with them.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "raw_peer.h"
#include "relay/protocol/room_protocol.h"
#include "relay_process.h"

using namespace quiranda::relay;
using namespace quiranda::testing;

namespace {

std::string openPublic(Peer& host, const PublicRoom& room) {
    host.send(openPublicLine(room));
    const Reply r = parseReply(host.line());
    EXPECT_EQ(r.answer, Answer::Code);
    return r.text;
}

struct Listing {
    std::size_t total = 0;
    std::vector<PublicRoom> rooms;
};

Listing list(Peer& lister, std::size_t most = kListedByDefault) {
    lister.send(listLine(most));
    Listing got;
    const Reply head = parseReply(lister.line());
    EXPECT_EQ(head.answer, Answer::List);
    got.total = head.total;
    for (std::size_t i = 0; i < head.shown; ++i) {
        const Reply r = parseReply(lister.line());
        EXPECT_EQ(r.answer, Answer::Listed);
        got.rooms.push_back(r.room);
    }
    return got;
}

// A listing from a connection of its own, as a player's dialog opening.
Listing listFresh(int port, std::size_t most = kListedByDefault) {
    Peer lister(port);
    return list(lister, most);
}

std::vector<std::string> codes(const Listing& l) {
    std::vector<std::string> out;
    for (const PublicRoom& r : l.rooms) out.push_back(r.code);
    return out;
}

}  // namespace

TEST(RelayFind, ListsOnlyThePublicRoomsWaitingAndDropsThemWhenFullOrClosed) {
    RelayProcess relay({"--threads", "3"});
    Peer ana(relay.port()), hidden(relay.port()), ze(relay.port());
    const PublicRoom anaRoom{"", 2, "paulista", 7, std::string("AN\xc1", 3)};
    const std::string anaCode = openPublic(ana, anaRoom);
    const std::string hiddenCode = openRoom(hidden);
    const std::string zeCode = openPublic(ze, {"", 4, "mineiro", 0, "ZE:1"});

    // Every field as opened, the oldest first, and never a room opened with a code only, however
    // many the lister asks for.
    Peer lister(relay.port());
    const Listing all = list(lister, kMostListed);
    EXPECT_EQ(all.total, 2u);
    ASSERT_EQ(all.rooms.size(), 2u);
    PublicRoom expected = anaRoom;
    expected.code = anaCode;
    EXPECT_EQ(all.rooms[0], expected);
    EXPECT_EQ(all.rooms[1].code, zeCode);
    EXPECT_EQ(all.rooms[1].name, "ZE:1");
    EXPECT_EQ(listFresh(relay.port(), 1).rooms.size(), 1u);
    const Listing counted = listFresh(relay.port(), 0);
    EXPECT_EQ(counted.total, 2u);
    EXPECT_TRUE(counted.rooms.empty());

    // Listing again at once is refused; the lister who waits a little may list and then join a
    // room of the list on the same connection.
    lister.send(listLine(0));
    EXPECT_EQ(lister.line(), errorLine(kTooManyTries));
    Peer guest(relay.port());
    list(guest, 0);
    guest.send(joinLine(anaCode) + "*N:GUEST*");
    EXPECT_EQ(guest.line(), pairedLine());
    EXPECT_EQ(ana.line(), pairedLine());
    EXPECT_EQ(ana.line(), "*N:GUEST*");
    // Full: gone from the list at once, as is the one whose opener closed it.
    EXPECT_EQ(codes(listFresh(relay.port())), std::vector<std::string>{zeCode});
    ::shutdown(ze.fd(), SHUT_RDWR);
    EXPECT_TRUE(ze.closedByServer());
    EXPECT_TRUE(listFresh(relay.port()).rooms.empty());
    // The private room is still there for whoever has its code.
    Peer friendOfHidden(relay.port());
    friendOfHidden.send(joinLine(hiddenCode));
    EXPECT_EQ(friendOfHidden.line(), pairedLine());
    const std::string metrics = relay.counters();
    EXPECT_NE(metrics.find("public rooms 0"), std::string::npos) << metrics;
}

TEST(RelayFind, QuickMatchPairsTheFirstWaitingForTheSameSeatsAndRules) {
    // Three loops, so that some pairs meet on one loop and some across two.
    RelayProcess relay({"--threads", "3"});
    Peer four(relay.port());
    four.send(quickLine(4, "paulista"));
    EXPECT_EQ(four.line(), queuedLine());
    Peer other(relay.port());
    other.send(quickLine(2, "mineiro"));
    EXPECT_EQ(other.line(), queuedLine());
    for (int pair = 0; pair < 6; ++pair) {
        SCOPED_TRACE(pair);
        Peer first(relay.port());
        first.send(quickLine(2, "paulista") + "*QUIRANDAPESCALU4.2*");
        EXPECT_EQ(first.line(), queuedLine());
        Peer second(relay.port());
        second.send(quickLine(2, "paulista") + "*N:SEGUNDO*");
        // The newcomer is the guest of a room made for the two, the one who waited its opener.
        const Reply go = parseReply(second.line());
        ASSERT_EQ(go.answer, Answer::GoTo);
        EXPECT_EQ(second.line(), pairedLine());
        EXPECT_EQ(first.line(), codeLine(go.text));
        EXPECT_EQ(first.line(), pairedLine());
        EXPECT_EQ(first.line(), "*N:SEGUNDO*");
        EXPECT_EQ(second.line(), "*QUIRANDAPESCALU4.2*");
        // The room's code is the two's: a third finds it full.
        Peer third(relay.port());
        third.send(joinLine(go.text));
        EXPECT_EQ(third.line(), errorLine(kRoomFull));
    }
    EXPECT_FALSE(four.heardAnything());
    EXPECT_FALSE(other.heardAnything());
    const std::string counters = relay.counters();
    EXPECT_NE(counters.find("in the quick queue 2, quick pairs 6"), std::string::npos) << counters;
}

TEST(RelayFind, AnAddressHoldsFewPlacesInTheQueueAndAWaitEnds) {
    RelayProcess relay({"--queue-per-address", "2", "--unpaired-seconds", "1"});
    const std::string line = quickLine(2, "paulista");
    std::vector<std::unique_ptr<Peer>> flood;
    for (int i = 0; i < 2; ++i) {
        // Each asks for other rules, so that they do not pair with each other.
        flood.push_back(std::make_unique<Peer>(relay.port(), "127.0.0.2"));
        flood.back()->send(quickLine(2, "set" + std::to_string(i)));
        EXPECT_EQ(flood.back()->line(), queuedLine());
    }
    Peer third(relay.port(), "127.0.0.2");
    third.send(quickLine(2, "set9"));
    EXPECT_EQ(third.line(), errorLine(kTooManyTries));
    // Another address keeps its own places.
    Peer neighbour(relay.port(), "127.0.0.3");
    neighbour.send(line);
    EXPECT_EQ(neighbour.line(), queuedLine());
    // A place is given back when its table leaves the queue.
    ::shutdown(flood.front()->fd(), SHUT_RDWR);
    EXPECT_TRUE(flood.front()->closedByServer());
    bool queuedAgain = false;
    for (int tries = 0; tries < 50 && !queuedAgain; ++tries) {
        Peer again(relay.port(), "127.0.0.2");
        again.send(quickLine(2, "set8"));
        queuedAgain = again.line() == queuedLine();
        if (!queuedAgain) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(queuedAgain);
    // Nobody came in a room's time: the wait ends as an unjoined room's does.
    EXPECT_EQ(neighbour.line(4000), errorLine(kExpired));
    EXPECT_TRUE(neighbour.closedByServer());
}

TEST(RelayFind, ARoomOfFourPairsEachGuestWithTheHostOnALineOfItsOwn) {
    RelayProcess relay({"--threads", "3"});
    Peer host(relay.port());
    host.send(openFourLine());
    const Reply opened = parseReply(host.line());
    ASSERT_EQ(opened.answer, Answer::Code);
    std::vector<std::unique_ptr<Peer>> guests, lines;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        guests.push_back(std::make_unique<Peer>(relay.port()));
        guests.back()->send(joinLine(opened.text) + "*N:G" + std::to_string(i) + "*");
        // The host is told of the guest, and calls its line with the key it was given.
        const Reply told = parseReply(host.line());
        ASSERT_EQ(told.answer, Answer::Line);
        lines.push_back(std::make_unique<Peer>(relay.port()));
        lines.back()->send(rejoinLine(opened.text, told.text));
        EXPECT_EQ(lines.back()->line(), pairedLine());
        EXPECT_EQ(guests.back()->line(), pairedLine());
        EXPECT_EQ(lines.back()->line(), "*N:G" + std::to_string(i) + "*");
    }
    // Each line carries its own guest's bytes only.
    for (int i = 0; i < 3; ++i)
        lines[static_cast<std::size_t>(i)]->send("*TO" + std::to_string(i) + "*");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(guests[static_cast<std::size_t>(i)]->line(), "*TO" + std::to_string(i) + "*");
    // Four seats: a fourth guest finds it full, and a line under a key nobody was given pairs
    // with nothing.
    Peer fourth(relay.port());
    fourth.send(joinLine(opened.text));
    EXPECT_EQ(fourth.line(), errorLine(kRoomFull));
    Peer stranger(relay.port());
    stranger.send(rejoinLine(opened.text, std::string(32, 'e')));
    EXPECT_FALSE(stranger.heardAnything());
    EXPECT_FALSE(host.heardAnything());
}
