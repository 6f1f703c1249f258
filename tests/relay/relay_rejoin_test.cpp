// SPDX-License-Identifier: GPL-3.0-or-later
// Pairs coming back through the meeting server: after one side dropped, after the server was
// killed and started again, and when it drains for a restart. The key decides who meets whom;
// the code alone gets a stranger nothing.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <memory>
#include <string>
#include <vector>

#include "raw_peer.h"
#include "relay/protocol/room_protocol.h"
#include "relay_process.h"

using namespace quiranda::relay;
using namespace quiranda::testing;

namespace {

const std::string kKey = "0123456789abcdef0123456789abcdef";
const std::string kOtherKey = "fedcba9876543210fedcba9876543210";

struct Pair {
    std::unique_ptr<Peer> host, guest;
    std::string code;
};

Pair pairUp(int port) {
    Pair p;
    p.host = std::make_unique<Peer>(port);
    p.code = openRoom(*p.host);
    p.guest = std::make_unique<Peer>(port);
    p.guest->send(joinLine(p.code));
    EXPECT_EQ(p.guest->line(), pairedLine());
    EXPECT_EQ(p.host->line(), pairedLine());
    return p;
}

// A stranger who knows the code comes first; then the two tables of the pair, each with the
// match's key and a first frame. They meet each other, never the stranger.
void comeBack(int port, const std::string& code) {
    Peer stranger(port);
    stranger.send(rejoinLine(code, kOtherKey) + "*INTRUSO*");
    Peer host(port), guest(port);
    host.send(rejoinLine(code, kKey) + "*H*");
    guest.send(rejoinLine(code, kKey) + "*G*");
    EXPECT_EQ(host.line(), pairedLine());
    EXPECT_EQ(host.line(), "*G*");
    EXPECT_EQ(guest.line(), pairedLine());
    EXPECT_EQ(guest.line(), "*H*");
    guest.send("*MAO*");
    EXPECT_EQ(host.line(), "*MAO*");
    EXPECT_FALSE(stranger.heardAnything());
    // Its wait ends as the pair's own would have: told it expired.
    EXPECT_EQ(stranger.line(), errorLine(kExpired));
}

}  // namespace

TEST(RelayRejoin, APairThatDroppedMeetsAgainByItsKey) {
    RelayProcess relay({"--rejoin-seconds", "1", "--sweep-seconds", "0.05"});
    Pair p = pairUp(relay.port());
    // One side's connection drops: the server closes the other's, so both tables notice.
    ::shutdown(p.host->fd(), SHUT_RDWR);
    EXPECT_TRUE(p.guest->closedByServer());
    comeBack(relay.port(), p.code);
    // The code is the pair's, not a new room's: a join with it finds nothing to join.
    Peer late(relay.port());
    late.send(joinLine(p.code));
    EXPECT_EQ(late.line(), errorLine(kNoSuchRoom));
    const std::string counters = relay.counters();
    EXPECT_NE(counters.find("waiting to come back 0, came back 1"), std::string::npos) << counters;
    // Neither the code nor the key reaches the log.
    relay.stop();
    EXPECT_NE(relay.log().find("paired again"), std::string::npos) << relay.log();
    EXPECT_EQ(relay.log().find(p.code), std::string::npos);
    EXPECT_EQ(relay.log().find(kKey), std::string::npos);
}

TEST(RelayRejoin, AServerKilledAndStartedAgainPairsTheTwoThatComeBack) {
    int port = 0;
    std::string code;
    {
        RelayProcess first;
        port = first.port();
        Pair p = pairUp(port);
        code = p.code;
        first.kill();
        EXPECT_TRUE(p.host->closedByServer());
        EXPECT_TRUE(p.guest->closedByServer());
    }
    // It kept nothing; the two that present the same code and key are paired all the same, on
    // several loops too, where one is handed over to the other's.
    RelayProcess again(
        RelayStart{{"--rejoin-seconds", "1", "--sweep-seconds", "0.05", "--threads", "3"}, port});
    ASSERT_EQ(again.port(), port);
    comeBack(port, code);
}

TEST(RelayRejoin, DrainingTellsEachTableAtTheEndOfItsFrameAndLetsNothingNewIn) {
    RelayProcess relay({"--admin", "127.0.0.1:0", "--drain-seconds", "30"});
    Pair p = pairUp(relay.port());
    // A hangup changes nothing.
    relay.signal(SIGHUP);
    EXPECT_EQ(httpGet(relay.adminPort(), "/health"), "200 ok\n");
    Peer waiting(relay.port());
    const std::string waitingCode = openRoom(waiting);

    p.host->send("*JOGA:");  // half a frame on its way to the guest
    ASSERT_EQ(p.guest->bytes(6), "*JOGA:");
    relay.signal(SIGTERM);
    EXPECT_TRUE(
        pumpUntil([&] { return httpGet(relay.adminPort(), "/health") == "503 draining\n"; }));
    EXPECT_EQ(p.host->line(), restartingLine());
    p.host->send("4*");
    EXPECT_EQ(p.guest->bytes(2 + restartingLine().size()), "4*" + restartingLine());

    // No new room and no rejoin; a room that was waiting may still take its guest.
    struct Case {
        std::string opening, answer;
    };
    for (const Case& c : {Case{openLine(), errorLine(kRestartingSoon)},
                          Case{rejoinLine(p.code, kKey), errorLine(kRestartingSoon)},
                          Case{joinLine(waitingCode), pairedLine()}}) {
        SCOPED_TRACE(c.opening);
        Peer late(relay.port());
        late.send(c.opening);
        EXPECT_EQ(late.line(), c.answer);
        // A pair made now is told at once that the server restarts.
        if (c.answer == pairedLine()) {
            EXPECT_EQ(late.line(), restartingLine());
        }
    }
    // Once the pairs have left, the server ends without waiting out its drain.
    p.host.reset();
    p.guest.reset();
    waiting.send("*FIM*");
    ::shutdown(waiting.fd(), SHUT_RDWR);
    EXPECT_TRUE(relay.finished(10000));
    EXPECT_NE(relay.log().find("warning: draining"), std::string::npos) << relay.log();
}
