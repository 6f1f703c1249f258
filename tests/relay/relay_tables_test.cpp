// Two real tables meet in a room of a real quiranda-relay and play as over a direct connection;
// a refused code reaches the player; a side that drops mid-match takes the other's connection.
#include <gtest/gtest.h>

#include <algorithm>

#include "relay/room_protocol.h"
#include "relay_process.h"
#include "support/scripted_player.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

long countOf(const std::vector<std::string>& frames, std::string_view f) {
    return std::count(frames.begin(), frames.end(), f);
}

void pointAt(TestTable& t, const RelayProcess& relay) {
    t.relay.RelayHost = "127.0.0.1";
    t.relay.RelayPort = relay.portText();
}

// The host opens a room, the guest joins it with the code the host was given.
struct RoomPair {
    RoomPair() {
        pointAt(host, relay);
        pointAt(guest, relay);
        host.relay.onRoomCode = [this](const std::string& c) { code = c; };
        host.relay.openRoomNext();
        host.openServer();
        EXPECT_TRUE(pumpUntil([&] { return !code.empty(); })) << "no room code";
        guest.relay.joinRoomNext(code);
        guest.connectTo(1);  // the address in the dialog is not used: the room is
        const bool joined = pumpUntil([&] {
            return host.table.connected && guest.table.connected &&
                   host.table.opponentName == guest.name && guest.table.opponentName == host.name;
        });
        EXPECT_TRUE(joined) << "the two tables did not meet";
    }
    RelayProcess relay;
    TestTable host{"SERVIDOR"};
    TestTable guest{"CLIENTE"};
    std::string code;
};

void startMatch(TestTable& server) {
    Table& t = server.table;
    t.guarded([&] { t.newClick(NewGameSender::Novo1); });
}

}  // namespace

TEST(RelayTables, TwoTablesPlayAWholeMatchThroughARoomAsOverADirectConnection) {
    RoomPair pair;
    ASSERT_TRUE(pair.host.table.isServer);
    ASSERT_FALSE(pair.guest.table.isServer);
    // The room's opener is the server side: the guest's first frame is the version.
    ASSERT_FALSE(pair.host.received.empty());
    EXPECT_EQ(pair.host.received.front(), kVersionLiteral);
    EXPECT_TRUE(pair.host.table.handshakeDone);

    ScriptedPlayer server(pair.host), client(pair.guest);
    server.cardPolicy = [](const ScriptedPlayer::Turn& t) { return t.playable.back(); };
    startMatch(pair.host);
    const auto over = [&] {
        return countOf(pair.host.sent, "Vencedor") + countOf(pair.host.sent, "Perdedor") > 0 &&
               pair.guest.table.view.Vitoria.visible();
    };
    ASSERT_TRUE(pumpUntil(over, 60000));
    pumpFor(20);
    const Table& s = pair.host.table;
    const Table& c = pair.guest.table;
    EXPECT_TRUE(s.serverPoints >= 12 || s.clientPoints >= 12);
    EXPECT_EQ(c.clientPoints, s.clientPoints);
    EXPECT_EQ(c.serverPoints, s.serverPoints);
    EXPECT_EQ(s.engine().surprises(), 0);
    EXPECT_EQ(c.engine().surprises(), 0);
    // Every frame one side sent, the other took, in order: nothing added, nothing lost.
    EXPECT_EQ(pair.guest.received,
              std::vector<std::string>(pair.host.sent.begin(), pair.host.sent.end()));
    EXPECT_EQ(pair.host.received,
              std::vector<std::string>(pair.guest.sent.begin(), pair.guest.sent.end()));
    // Chat after the match passes like any frame.
    pair.guest.table.SendFrame("OI DA SALA");
    EXPECT_TRUE(pumpUntil([&] { return has(pair.host.received, "OI DA SALA"); }));
}

TEST(RelayTables, ASideThatDropsMidMatchTakesTheOthersConnection) {
    RoomPair pair;
    ScriptedPlayer server(pair.host), client(pair.guest);
    client.holdWhen = [&] { return countOf(pair.host.sent, "EMB") >= 2; };
    server.holdWhen = client.holdWhen;
    startMatch(pair.host);
    ASSERT_TRUE(pumpUntil([&] { return countOf(pair.guest.received, "EMB") >= 2; }, 20000));
    // The guest's program dies: no goodbye, the connection just ends.
    pair.guest.sockets.abortConnection();
    EXPECT_TRUE(pumpUntil([&] { return !pair.host.table.connected; }));
    EXPECT_FALSE(pair.host.table.handLive);
    EXPECT_TRUE(pair.host.table.view.Listen.enabled());
}

TEST(RelayTables, ARefusedCodeOrAnUnreachableServerIsShownToThePlayer) {
    RelayProcess relay;
    TestTable guest{"CLIENTE"};
    pointAt(guest, relay);
    guest.relay.joinRoomNext("AB3DEF");
    guest.connectTo(1);
    ASSERT_TRUE(pumpUntil([&] { return !guest.dialogs.boxes.empty(); }));
    EXPECT_EQ(guest.dialogs.boxes.back().text, RelayLink::refusalText(relay::kNoSuchRoom));
    EXPECT_FALSE(guest.table.connected);
    EXPECT_FALSE(guest.relay.inRoom());

    // A room asked of a server that is not there: the component's own words, and the room
    // is not waiting any more.
    TestTable host{"SERVIDOR"};
    host.relay.RelayHost = "127.0.0.1";
    host.relay.RelayPort = "1";
    host.relay.openRoomNext();
    host.openServer();
    ASSERT_TRUE(pumpUntil([&] { return !host.dialogs.boxes.empty(); }));
    EXPECT_EQ(host.dialogs.boxes.back().text, "Connection refused");
    EXPECT_FALSE(host.relay.waitingForGuest());
}
