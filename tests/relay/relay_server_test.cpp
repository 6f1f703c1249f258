// SPDX-License-Identifier: GPL-3.0-or-later
// The quiranda-relay program on 127.0.0.1 with raw sockets: codes, refusals, the lives of a
// room, the guessing limit and the send cap.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "raw_peer.h"
#include "relay/protocol/room_protocol.h"
#include "relay_process.h"

using namespace quiranda::relay;
using namespace quiranda::testing;

TEST(RelayServer, PairsAHostAndAGuestAndCopiesTheirBytesUntouched) {
    RelayProcess relay;
    Peer host(relay.port());
    const std::string code = openRoom(host);
    EXPECT_TRUE(isCode(code));
    // The guest's first game bytes may ride with its opening line; the code in lower case too.
    Peer guest(relay.port());
    std::string lower = code;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    guest.send(joinLine(lower) + "*QUIRANDAPESCALU4.2*");
    EXPECT_EQ(guest.line(), pairedLine());
    EXPECT_EQ(host.line(), pairedLine());
    EXPECT_EQ(host.line(), "*QUIRANDAPESCALU4.2*");
    const std::string binary("\0\xff*\r\n\x80*", 7);
    host.send(binary);
    std::string got(7, ' ');
    ASSERT_EQ(::recv(guest.fd(), got.data(), 7, MSG_WAITALL), 7);
    EXPECT_EQ(got, binary);
    // A pair closes together.
    ::shutdown(host.fd(), SHUT_RDWR);
    EXPECT_TRUE(guest.closedByServer());
    const std::string counters = relay.counters();
    EXPECT_NE(counters.find("opened 1, paired 1, closed 1"), std::string::npos) << counters;
    // The log names the room by number and never by its code.
    relay.stop();
    EXPECT_NE(relay.log().find("room 1 opened by 127.0.0.1"), std::string::npos) << relay.log();
    EXPECT_NE(relay.log().find("room 1 paired"), std::string::npos);
    EXPECT_NE(relay.log().find("room 1 closed: the host left"), std::string::npos);
    EXPECT_EQ(relay.log().find(code), std::string::npos);
}

TEST(RelayServer, RefusesAWrongCodeAThirdJoinerAndAGarbledLine) {
    RelayProcess relay;
    Peer host(relay.port());
    const std::string code = openRoom(host);
    Peer guest(relay.port());
    guest.send(joinLine(code));
    ASSERT_EQ(guest.line(), pairedLine());

    const std::string other = code[0] == '2' ? "3" + code.substr(1) : "2" + code.substr(1);
    struct Case {
        std::string opening;
        std::string answer;
    };
    const Case cases[] = {
        {joinLine(other), errorLine(kNoSuchRoom)},
        {joinLine(code), errorLine(kRoomFull)},
        {"*QUIRANDAPESCALU4.2*", errorLine(kBadRequest)},
        {"GET / HTTP/1.1\r\n", errorLine(kBadRequest)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        Peer stranger(relay.port());
        stranger.send(c.opening);
        EXPECT_EQ(stranger.line(), c.answer);
        EXPECT_TRUE(stranger.closedByServer());
    }
    // The pair did not notice.
    host.send("*OI*");
    EXPECT_EQ(guest.line(), "*OI*");
}

TEST(RelayServer, ARoomNobodyJoinsExpiresAndAPairWithNoByteIsClosed) {
    {
        RelayProcess relay({"--unpaired-seconds", "0.3", "--sweep-seconds", "0.05"});
        Peer waiting(relay.port());
        const std::string code = openRoom(waiting);
        EXPECT_EQ(waiting.line(), errorLine(kExpired));
        EXPECT_TRUE(waiting.closedByServer());
        Peer late(relay.port());
        late.send(joinLine(code));
        EXPECT_EQ(late.line(), errorLine(kNoSuchRoom));
        EXPECT_NE(relay.counters().find("expired 1, idle 0"), std::string::npos);
    }
    RelayProcess relay({"--idle-seconds", "0.3", "--sweep-seconds", "0.05"});
    Peer host(relay.port());
    const std::string code = openRoom(host);
    Peer guest(relay.port());
    guest.send(joinLine(code));
    EXPECT_EQ(guest.line(), pairedLine());
    EXPECT_EQ(host.line(), pairedLine());
    EXPECT_TRUE(host.closedByServer());
    EXPECT_TRUE(guest.closedByServer());
    const std::string counters = relay.counters();
    EXPECT_NE(counters.find("expired 0, idle 1"), std::string::npos) << counters;
}

TEST(RelayServer, AnAddressMayTryTenWrongCodesAMinute) {
    RelayProcess relay;
    // Right codes are no guesses: players behind one address join as often as they like.
    for (int i = 0; i < 15; ++i) {
        Peer host(relay.port());
        const std::string code = openRoom(host);
        Peer guest(relay.port());
        guest.send(joinLine(code));
        EXPECT_EQ(guest.line(), pairedLine()) << "join " << i + 1;
    }
    Peer host(relay.port());
    const std::string code = openRoom(host);
    const std::string wrong = code[0] == '2' ? "3" + code.substr(1) : "2" + code.substr(1);
    for (int i = 0; i < 10; ++i) {
        Peer guesser(relay.port());
        guesser.send(joinLine(wrong));
        EXPECT_EQ(guesser.line(), errorLine(kNoSuchRoom)) << "try " << i + 1;
    }
    // The eleventh is refused unread, even with the right code.
    Peer eleventh(relay.port());
    eleventh.send(joinLine(code));
    EXPECT_EQ(eleventh.line(), errorLine(kTooManyTries));
    // Opening a room is not a guess.
    Peer opener(relay.port());
    EXPECT_TRUE(isCode(openRoom(opener)));
}

TEST(RelayServer, ASideThatStopsReadingClosesThePairAtTheSendCap) {
    // On one loop, and on three, where the guest always arrives on another loop than its
    // room's and is handed over to it.
    for (const std::vector<std::string>& loops :
         {std::vector<std::string>{"--threads", "1"}, std::vector<std::string>{"--threads", "3"}}) {
        SCOPED_TRACE(loops[1] + " loops");
        RelayProcess relay(loops);
        Peer host(relay.port());
        const std::string code = openRoom(host);
        Peer guest(relay.port());
        // Small system buffers, so that the server's own queue is what fills.
        const int small = 16 * 1024;
        ::setsockopt(guest.fd(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        guest.send(joinLine(code));
        ASSERT_EQ(guest.line(), pairedLine());
        ASSERT_EQ(host.line(), pairedLine());
        // The host writes on, the guest never reads: the pair must end, not the memory grow.
        const std::string chunk(64 * 1024, 'x');
        long long written = 0;
        bool ended = false;
        while (!ended && written < (64LL << 20)) {
            pollfd p{host.fd(), POLLOUT, 0};
            if (::poll(&p, 1, 5000) != 1) break;
            if (p.revents & (POLLERR | POLLHUP)) {
                ended = true;
                break;
            }
            const ssize_t n =
                ::send(host.fd(), chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && errno != EAGAIN) ended = true;
            if (n > 0) written += n;
        }
        EXPECT_TRUE(ended || host.closedByServer()) << written << " bytes written";
        EXPECT_TRUE(guest.closedByServer());
        const std::string counters = relay.counters();
        EXPECT_NE(counters.find("send cap 1"), std::string::npos) << counters;
    }
}

TEST(RelayServer, RoomsOnSeveralLoopsPairAcrossThemAndAddUpInOneCount) {
    // Each connection goes to the loop holding the fewest, so a guest never arrives on its
    // room's loop here: every one is handed over, its first game bytes with it.
    RelayProcess relay({"--threads", "3"});
    constexpr int kRooms = 6;
    std::vector<std::unique_ptr<Peer>> hosts, guests;
    std::vector<std::string> codes;
    for (int i = 0; i < kRooms; ++i) {
        hosts.push_back(std::make_unique<Peer>(relay.port()));
        codes.push_back(openRoom(*hosts.back()));
        guests.push_back(std::make_unique<Peer>(relay.port()));
        guests.back()->send(joinLine(codes.back()) + "*G" + std::to_string(i) + "*");
    }
    for (int i = 0; i < kRooms; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        EXPECT_EQ(guests[i]->line(), pairedLine());
        EXPECT_EQ(hosts[i]->line(), pairedLine());
        EXPECT_EQ(hosts[i]->line(), "*G" + n + "*");
        hosts[i]->send("*H" + n + "*");
        EXPECT_EQ(guests[i]->line(), "*H" + n + "*");
    }
    Peer third(relay.port());
    third.send(joinLine(codes.front()));
    EXPECT_EQ(third.line(), errorLine(kRoomFull));
    // Either side leaving closes its pair, wherever each side was first read.
    for (int i = 0; i < kRooms; ++i) {
        Peer& leaving = i % 2 == 0 ? *hosts[i] : *guests[i];
        Peer& staying = i % 2 == 0 ? *guests[i] : *hosts[i];
        ::shutdown(leaving.fd(), SHUT_RDWR);
        EXPECT_TRUE(staying.closedByServer()) << i;
    }
    std::string counters;
    EXPECT_TRUE(pumpUntil([&] {
        counters = relay.counters();
        return counters.find("connections 0,") != std::string::npos;
    }));
    EXPECT_NE(counters.find("rooms waiting 0, paired 0; since start: opened 6, paired 6, closed 6"),
              std::string::npos)
        << counters;
    EXPECT_NE(counters.find("room full 1"), std::string::npos) << counters;
    EXPECT_NE(counters.find("bytes relayed 48"), std::string::npos) << counters;
}
