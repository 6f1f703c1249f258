// SPDX-License-Identifier: GPL-3.0-or-later
// Two quiranda-relay programs behind one name, sharing a real redis-server: a public room of
// one is listed by the other and joined through it (the guest is sent on to the room's server,
// a real table among them); a killed server's rooms leave the list; a server that loses Redis
// serves its own rooms and says so.
#include <gtest/gtest.h>

#include <QProcess>
#include <memory>
#include <string>

#include "raw_peer.h"
#include "redis_process.h"
#include "relay/protocol/room_protocol.h"
#include "relay_process.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::relay;
using namespace quiranda::testing;

namespace {

// A server of the pair: letter `node`, on a port chosen before it starts so that it can
// announce it.
std::unique_ptr<RelayProcess> node(const RedisProcess& redis, char letter, int port = 0) {
    if (port == 0) port = freePort();
    return std::make_unique<RelayProcess>(
        RelayStart{{"--redis", redis.url(), "--node", std::string(1, letter), "--announce",
                    "127.0.0.1:" + std::to_string(port), "--admin", "127.0.0.1:0"},
                   port});
}

// The codes a fresh connection to `port` is shown.
std::vector<std::string> listedAt(int port) {
    Peer lister(port);
    lister.send(listLine());
    const Reply head = parseReply(lister.line());
    std::vector<std::string> codes;
    for (std::size_t i = 0; i < head.shown; ++i)
        codes.push_back(parseReply(lister.line()).room.code);
    return codes;
}

}  // namespace

TEST(RelayRedis, APublicRoomOfOneServerIsListedAndJoinedThroughTheOther) {
    if (!haveRedisServer()) GTEST_SKIP() << "no redis-server";
    RedisProcess redis;
    auto a = node(redis, 'A');
    auto b = node(redis, 'B');
    Peer host(a->port());
    host.send(openPublicLine({"", 2, "paulista", 2, "ANA"}));
    const Reply opened = parseReply(host.line());
    ASSERT_EQ(opened.answer, Answer::Code);
    // The code names its server.
    EXPECT_EQ(opened.text.front(), 'A');
    Peer bHost(b->port());
    const std::string bCode = openRoom(bHost);
    EXPECT_EQ(bCode.front(), 'B');

    // Listed at the other server too (only the public one), and at its own at once.
    EXPECT_EQ(listedAt(a->port()), std::vector<std::string>{opened.text});
    EXPECT_TRUE(pumpUntil([&] { return listedAt(b->port()) == std::vector{opened.text}; }))
        << "server B never listed A's room";

    // A guest who asks B for A's room is sent on to A, with one line, and meets its host there.
    Peer asked(b->port());
    asked.send(joinLine(opened.text));
    const Reply sent = parseReply(asked.line());
    ASSERT_EQ(sent.answer, Answer::Redirect);
    EXPECT_EQ(sent.text, "127.0.0.1:" + a->portText());
    EXPECT_TRUE(asked.closedByServer());
    Peer guest(a->port());
    guest.send(joinLine(opened.text));
    EXPECT_EQ(guest.line(), pairedLine());
    EXPECT_EQ(host.line(), pairedLine());
    // Full: it leaves both lists.
    EXPECT_TRUE(listedAt(a->port()).empty());
    EXPECT_TRUE(pumpUntil([&] { return listedAt(b->port()).empty(); }));
    EXPECT_NE(httpGet(b->adminPort(), "/metrics").find("quiranda_relay_redirected_total 1"),
              std::string::npos);
}

TEST(RelayRedis, ATableSentOnToTheRoomsServerMeetsItsHost) {
    if (!haveRedisServer()) GTEST_SKIP() << "no redis-server";
    RedisProcess redis;
    auto a = node(redis, 'C');
    auto b = node(redis, 'D');
    ASSERT_TRUE(pumpUntil([&] {
        return httpGet(b->adminPort(), "/metrics").find("quiranda_relay_redis_up 1") !=
               std::string::npos;
    }));
    Peer host(a->port());
    const std::string code = openRoom(host);
    // B has heard of A once A's address is in Redis.
    ASSERT_TRUE(pumpUntil([&] {
        Peer probe(b->port());
        probe.send(joinLine(code));
        return parseReply(probe.line()).answer == Answer::Redirect;
    }));
    Peer againHost(a->port());  // the probe's join took the room: a fresh one for the table
    const std::string fresh = openRoom(againHost);
    TestTable table{"VISITA"};
    table.table.relayAddress = "127.0.0.1:" + b->portText();
    table.dialogs.scripts["TForm8"].push_back([&](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText(table.name);
        f.get<ui::EditView>("Ipaddr").setText(fresh);
        f["Ok"].click();
    });
    table.table.view.EntrarSala.click();
    // The table's events run while the test waits: it pumps, and reads once there is a line.
    EXPECT_TRUE(pumpUntil([&] { return table.table.connection().connected; }, 10000));
    ASSERT_TRUE(pumpUntil([&] { return againHost.heardAnything(); }));
    EXPECT_EQ(againHost.line(), pairedLine());
    // The guest's first frame, the version, reached the host through A.
    ASSERT_TRUE(pumpUntil([&] { return againHost.heardAnything(); }));
    EXPECT_EQ(againHost.line(), std::string("*") + std::string(kVersionLiteral) + "*");
}

TEST(RelayRedis, AKilledServersRoomsLeaveTheListAndALostRedisLeavesEachServerItsOwn) {
    if (!haveRedisServer()) GTEST_SKIP() << "no redis-server";
    RedisProcess redis;
    auto a = node(redis, 'E');
    auto b = node(redis, 'F');
    Peer hostA(a->port()), hostB(b->port());
    hostA.send(openPublicLine({"", 2, "paulista", 1, "DE_A"}));
    ASSERT_EQ(parseReply(hostA.line()).answer, Answer::Code);
    hostB.send(openPublicLine({"", 2, "paulista", 1, "DE_B"}));
    ASSERT_EQ(parseReply(hostB.line()).answer, Answer::Code);
    ASSERT_TRUE(pumpUntil([&] { return listedAt(b->port()).size() == 2; }));
    a->kill();
    EXPECT_TRUE(pumpUntil([&] { return listedAt(b->port()).size() == 1; }, 6000))
        << "the killed server's room is still listed";

    // Redis goes: B says so, and serves its own room and list on.
    redis.stop();
    EXPECT_TRUE(pumpUntil([&] {
        return httpGet(b->adminPort(), "/metrics").find("quiranda_relay_redis_up 0") !=
               std::string::npos;
    }));
    EXPECT_EQ(httpGet(b->adminPort(), "/health"),
              "200 ok, redis unreachable: serving this server's rooms\n");
    EXPECT_EQ(listedAt(b->port()).size(), 1u);
    Peer local(b->port());
    const std::string code = openRoom(local);
    Peer guest(b->port());
    guest.send(joinLine(code));
    EXPECT_EQ(guest.line(), pairedLine());
    // And when Redis is back, so is the sharing.
    redis.start();
    EXPECT_TRUE(pumpUntil([&] { return httpGet(b->adminPort(), "/health") == "200 ok\n"; }, 10000));
    EXPECT_NE(b->log().find("redis: lost"), std::string::npos);
}

TEST(RelayRedis, QuickMatchPairsPlayersWhoCameToDifferentServers) {
    if (!haveRedisServer()) GTEST_SKIP() << "no redis-server";
    RedisProcess redis;
    auto a = node(redis, 'G');
    auto b = node(redis, 'H');
    for (RelayProcess* r : {a.get(), b.get()})
        ASSERT_TRUE(pumpUntil([&] {
            return httpGet(r->adminPort(), "/metrics").find("quiranda_relay_redis_up 1") !=
                   std::string::npos;
        }));
    Peer first(a->port());
    first.send(quickLine(2, "paulista") + "*QUIRANDAPESCALU4.2*");
    ASSERT_EQ(first.line(), queuedLine());
    Peer second(b->port());
    second.send(quickLine(2, "paulista"));
    ASSERT_EQ(second.line(), queuedLine());
    // The first in the shared queue opens a room on its server (it is the one who waited
    // longer, unless the two came within the time Redis takes to hear the first); the other is
    // sent on to it.
    const Reply heard = parseReply(first.line());
    const bool firstHosts = heard.answer == Answer::Code;
    Peer& host = firstHosts ? first : second;
    Peer& guest = firstHosts ? second : first;
    const RelayProcess& hostServer = firstHosts ? *a : *b;
    const Reply opened = firstHosts ? heard : parseReply(host.line());
    ASSERT_EQ(opened.answer, Answer::Code);
    EXPECT_EQ(opened.text.front(), firstHosts ? 'G' : 'H');
    if (firstHosts) {
        EXPECT_EQ(guest.line(), goToLine(opened.text));
    } else {
        EXPECT_EQ(heard.answer, Answer::GoTo);
    }
    EXPECT_EQ(guest.line(), redirectLine("127.0.0.1:" + hostServer.portText()));
    EXPECT_TRUE(guest.closedByServer());
    Peer joined(hostServer.port());
    joined.send(joinLine(opened.text));
    EXPECT_EQ(joined.line(), pairedLine());
    EXPECT_EQ(host.line(), pairedLine());
    // What a table sent while it waited reaches the other.
    if (firstHosts) {
        EXPECT_EQ(joined.line(), "*QUIRANDAPESCALU4.2*");
    }
}

TEST(RelayRedis, TwoBotsInTheQuickMatchOfTwoServersPlayTheirMatches) {
    if (!haveRedisServer()) GTEST_SKIP() << "no redis-server";
    RedisProcess redis;
    auto a = node(redis, 'J');
    auto b = node(redis, 'K');
    QProcess one, two;
    const auto bot = [](const RelayProcess& r, const char* name) {
        return QStringList{"--relay",   QString::fromStdString("127.0.0.1:" + r.portText()),
                           "--quick",   "--fast",
                           "--level",   "1",
                           "--matches", "1",
                           "--name",    name};
    };
    one.start(QUIRANDA_BOT_PROGRAM, bot(*a, "UM"));
    two.start(QUIRANDA_BOT_PROGRAM, bot(*b, "DOIS"));
    for (QProcess* p : {&one, &two}) {
        const bool done = p->waitForFinished(60000);
        if (!done) p->kill();
        EXPECT_TRUE(done && p->exitCode() == 0) << p->readAllStandardError().toStdString();
        EXPECT_TRUE(p->readAllStandardOutput().contains("match 1: "));
    }
}
