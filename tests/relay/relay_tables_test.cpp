// SPDX-License-Identifier: GPL-3.0-or-later
// Two real tables meet in a room of a real quiranda-relay and play as over a direct connection;
// a refused code reaches the player; a side that drops mid-match takes the other's connection.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "net/relay_link.h"
#include "relay/protocol/room_protocol.h"
#include "relay_process.h"
#include "settings/temp_folder.h"
#include "support/scripted_player.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

long countOf(const std::vector<std::string>& frames, std::string_view f) {
    return std::count(frames.begin(), frames.end(), f);
}

void pointAt(TestTable& t, const RelayProcess& relay) {
    t.table.relayAddress = "127.0.0.1:" + relay.portText();
}

// The player of `t` opens a room from the menu; the code box is read (and copied) as a person
// would, and closed: the table waits on.
std::string openRoomFromTheMenu(TestTable& t) {
    t.dialogs.scripts["TForm9"].push_back([&t](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText(t.name);
        f["Ok"].click();
    });
    std::string shown;
    t.dialogs.scripts["TFormSala"].push_back([&shown](ui::Form& f) {
        shown = f["Codigo"].caption();
        f["Copiar"].click();
        f["Ok"].click();
    });
    t.table.view.AbrirSala.click();
    EXPECT_TRUE(t.table.connection().listening);
    EXPECT_TRUE(pumpUntil([&] { return !shown.empty(); })) << "no room code shown";
    EXPECT_EQ(t.dialogs.copied.size(), 1u);
    const std::string code = t.dialogs.copied.empty() ? "" : t.dialogs.copied.back();
    // The log says it in the game's own text, accents included.
    const auto& lines = t.table.view.Memo1.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const ui::LogLine& l) {
        return l.text == "Sala aberta, código "_w + code + ": aguardando o outro jogador";
    })) << "no line of the room in the log";
    return code;
}

// The player of `t` joins the room `typed` from the menu, typing the code as given.
void joinRoomFromTheMenu(TestTable& t, const std::string& typed) {
    t.dialogs.scripts["TForm8"].push_back([&t, typed](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText(t.name);
        f.get<ui::EditView>("Ipaddr").setText(typed);
        f["Ok"].click();
    });
    t.table.view.EntrarSala.click();
}

// The host opens a room, the guest joins it with the code the host was given.
struct RoomPair {
    RoomPair() {
        pointAt(host, relay);
        pointAt(guest, relay);
        code = openRoomFromTheMenu(host);
        EXPECT_TRUE(relay::isCode(code)) << code;
        // Read out and typed again: three and three, in lower case.
        std::string typed = code.substr(0, 3) + " " + code.substr(3);
        for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        joinRoomFromTheMenu(guest, typed);
        const bool joined = pumpUntil([&] {
            return host.table.connection().connected && guest.table.connection().connected &&
                   host.table.players().opponentName == guest.name &&
                   guest.table.players().opponentName == host.name;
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
    ASSERT_TRUE(pair.host.table.connection().isServer);
    ASSERT_FALSE(pair.guest.table.connection().isServer);
    // The room's opener is the server side: the guest's first frame is the version.
    ASSERT_FALSE(pair.host.received.empty());
    EXPECT_EQ(pair.host.received.front(), kVersionLiteral);
    EXPECT_TRUE(pair.host.table.connection().handshakeDone);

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
    EXPECT_TRUE(s.score().serverPoints >= 12 || s.score().clientPoints >= 12);
    EXPECT_EQ(c.score().clientPoints, s.score().clientPoints);
    EXPECT_EQ(c.score().serverPoints, s.score().serverPoints);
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

// A room's pair in the middle of a hand, both held at the second trick.
struct RoomHand : RoomPair {
    RoomHand() {
        client.holdWhen = [this] { return countOf(host.sent, "EMB") >= 2; };
        server.holdWhen = client.holdWhen;
        startMatch(host);
        EXPECT_TRUE(pumpUntil([&] { return countOf(guest.received, "EMB") >= 2; }, 20000));
    }
    ScriptedPlayer server{host}, client{guest};
};

bool resumedAt(TestTable& t) {
    if (t.table.awaitingRejoin()) return false;
    for (const std::string& line : t.logTexts())
        if (line.starts_with("Partida retomada: ")) return true;
    return false;
}

// The guest's connection to the meeting server breaks: both tables keep the match and call the
// server again with the room's code and the match's key, and the match goes on through the same
// room with the same way back as a direct connection. A stranger who knows the code but not the
// match gets nothing.
TEST(RelayTables, ADroppedRoomConnectionComesBackThroughTheSameRoom) {
    RoomHand pair;
    const SocketHandle h = pair.guest.sockets.connectedHandle();
    pair.guest.sockets.abortConnection();
    ASSERT_TRUE(pumpUntil([&] { return pair.host.table.awaitingRejoin(); }));
    EXPECT_TRUE(pumpUntil([&] { return pair.host.relay.comingBack(); }));
    EXPECT_FALSE(pair.host.sockets.hasListeningSocket()) << "no port of its own is opened";

    for (const std::string& says :
         {relay::rejoinLine(pair.code, std::string(relay::kKeyLength, 'a')),
          relay::joinLine(pair.code)}) {
        RawPeer stranger(static_cast<quint16>(pair.relay.port()));
        stranger.send(says);
        const std::string heard = stranger.readAll(300);
        EXPECT_EQ(heard.find("SALA:PAR"), std::string::npos) << says;
        EXPECT_TRUE(pair.host.table.awaitingRejoin());
    }

    // The guest's table hears of its own loss now, and calls the room again.
    pair.guest.table.Sockets1SessionClosed(h);
    ASSERT_TRUE(pumpUntil([&] { return resumedAt(pair.host) && resumedAt(pair.guest); }));
    EXPECT_TRUE(pair.guest.relay.inRoom());
    EXPECT_EQ(pair.host.table.score().clientPoints, pair.guest.table.score().clientPoints);
    EXPECT_EQ(pair.host.table.score().serverPoints, pair.guest.table.score().serverPoints);
    // The key, not the token, is what the meeting server saw.
    const std::string token = rules::tokenText(*pair.host.table.rejoinToken());
    EXPECT_EQ(pair.relay.log().find(token), std::string::npos);
}

// The meeting server is stopped in the middle of a hand, or killed, and started again. Stopped,
// it tells its paired tables it is restarting, which the tables take out of the game's stream;
// killed, it says nothing. Either way, once it is back both tables come back to their room and
// play the match to its end.
TEST(RelayTables, AMeetingServerRestartedInAHandIsComeBackToAndTheMatchPlayedOut) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "stopped");
        RoomHand pair;
        const int port = pair.relay.port();
        if (killed)
            pair.relay.kill();
        else
            pair.relay.stop();
        ASSERT_TRUE(pumpUntil(
            [&] { return pair.host.table.awaitingRejoin() && pair.guest.table.awaitingRejoin(); }));
        for (TestTable* t : {&pair.host, &pair.guest}) {
            EXPECT_FALSE(has(t->received, "SALA:REINICIO")) << t->name;
            EXPECT_EQ(has(t->logTexts(),
                          "O servidor de encontro está reiniciando: a partida espera por ele"_w),
                      !killed)
                << t->name;
        }
        RelayProcess again(RelayStart{{}, port});
        // Each table calls again every two seconds of its wait.
        ASSERT_TRUE(pumpUntil(
            [&] {
                for (TestTable* t : {&pair.host, &pair.guest})
                    if (t->table.awaitingRejoin()) t->table.view.Volta.tick();
                pumpFor(20);
                return resumedAt(pair.host) && resumedAt(pair.guest);
            },
            20000));
        EXPECT_EQ(pair.host.table.score().clientPoints, pair.guest.table.score().clientPoints);

        pair.server.holdWhen = nullptr;
        pair.client.holdWhen = nullptr;
        pair.server.poke();
        pair.client.poke();
        const auto over = [](const Table& t) {
            return t.view.Vitoria.visible() &&
                   std::max(t.score().clientPoints, t.score().serverPoints) >= 12;
        };
        ASSERT_TRUE(
            pumpUntil([&] { return over(pair.host.table) && over(pair.guest.table); }, 60000));
        EXPECT_EQ(pair.host.table.score().clientPoints, pair.guest.table.score().clientPoints);
        EXPECT_EQ(pair.host.table.score().serverPoints, pair.guest.table.score().serverPoints);
        for (TestTable* t : {&pair.host, &pair.guest}) {
            EXPECT_EQ(t->table.ownStepsRefused(), 0) << t->name;
            EXPECT_EQ(t->table.peerStepsRefused(), 0) << t->name;
            EXPECT_EQ(t->table.engine().surprises(), 0) << t->name;
        }
    }
}

TEST(RelayTables, ARefusedCodeOrAnUnreachableServerIsShownToThePlayer) {
    RelayProcess relay;
    TestTable guest{"CLIENTE"};
    pointAt(guest, relay);
    joinRoomFromTheMenu(guest, "AB3DEF");
    ASSERT_TRUE(pumpUntil([&] { return !guest.dialogs.boxes.empty(); }));
    EXPECT_EQ(guest.dialogs.boxes.back().text, RelayLink::refusalText(relay::kNoSuchRoom));
    EXPECT_FALSE(guest.table.connection().connected);
    EXPECT_FALSE(guest.relay.inRoom());

    // A room asked of a server that is not there: the component's own words, and the room is
    // not waiting any more.
    TestTable host{"SERVIDOR"};
    host.table.relayAddress = "127.0.0.1:1";
    host.dialogs.scripts["TForm9"].push_back([&](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText(host.name);
        f["Ok"].click();
    });
    host.table.view.AbrirSala.click();
    ASSERT_TRUE(pumpUntil([&] { return !host.dialogs.boxes.empty(); }));
    EXPECT_EQ(host.dialogs.boxes.back().text, "Connection refused");
    EXPECT_FALSE(host.relay.waitingForGuest());
}

TEST(RelayTables, TheRoomItemsNeedAMeetingServerAndFollowTheServerItem) {
    TestTable t{"ANA"};
    EXPECT_TRUE(t.table.view.AbrirSala.enabled());
    EXPECT_TRUE(t.table.view.EntrarSala.enabled());
    // No meeting server known: the player is told where to give one, and nothing opens.
    t.table.view.EntrarSala.click();
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_NE(t.dialogs.boxes[0].text.find("Op"), std::string::npos);
    EXPECT_TRUE(t.dialogs.shownForms.empty());
    // A table that listens offers neither, as it offers no second server.
    t.openServer();
    EXPECT_FALSE(t.table.view.Servidor.enabled());
    EXPECT_FALSE(t.table.view.AbrirSala.enabled());
    EXPECT_FALSE(t.table.view.EntrarSala.enabled());
    // A dialog closed without opening the room leaves the next server a plain one.
    TestTable u{"BIA"};
    u.table.relayAddress = "127.0.0.1:1";
    u.dialogs.scripts["TForm9"].push_back([](ui::Form& f) { f["BitBtn2"].click(); });
    u.table.view.AbrirSala.click();
    EXPECT_GT(u.openServer(), 0);
    EXPECT_FALSE(u.relay.inRoom());
}

TEST(RelayTables, TheMeetingServerIsKeptInTheSettingsFromTheOptionsDialog) {
    TempFolder folder;
    const std::string path = folder.file("quiranda.INI");
    {
        TestTable t{"ANA"};
        t.table.useSettingsFile(path);
        t.table.FormCreate();
        t.table.createOptionsDialog();
        EXPECT_EQ(t.table.relayAddress, "");
        t.dialogs.scripts["TForm2"].push_back([](ui::Form& f) {
            EXPECT_EQ(f.get<ui::EditView>("Encontro").text(), "");
            f.get<ui::EditView>("Encontro").setText(" encontro.example.org:5010 ");
            f["ToolbarButton971"].click();
        });
        t.table.Opes1Click();
        EXPECT_EQ(t.table.relayAddress, "encontro.example.org:5010");
    }
    TestTable again{"ANA"};
    again.table.useSettingsFile(path);
    again.table.FormCreate();
    EXPECT_EQ(again.table.relayAddress, "encontro.example.org:5010");
}

TEST(RelayTables, DisconnectingGivesAWaitingRoomUp) {
    RelayProcess relay;
    TestTable host{"SERVIDOR"};
    pointAt(host, relay);
    const std::string code = openRoomFromTheMenu(host);
    ASSERT_TRUE(host.relay.waitingForGuest());
    host.table.view.CloseB.click();
    EXPECT_FALSE(host.table.connection().listening);
    EXPECT_FALSE(host.relay.inRoom());
    EXPECT_TRUE(host.table.view.AbrirSala.enabled());
    // Once the server has seen the room go, its code opens nothing any more.
    ASSERT_TRUE(pumpUntil([&] { return relay.counters().find("closed 1") != std::string::npos; }));
    TestTable late{"CLIENTE"};
    pointAt(late, relay);
    joinRoomFromTheMenu(late, code);
    ASSERT_TRUE(pumpUntil([&] { return !late.dialogs.boxes.empty(); }));
    EXPECT_EQ(late.dialogs.boxes.back().text, RelayLink::refusalText(relay::kNoSuchRoom));
}

// The meeting server's restart line is its own, not the peer's: taken out wherever the reads
// cut it, and only between two of the game's frames (a frame that says the same words inside
// is the peer's).
TEST(RelayTables, TheRestartLineIsTakenOutOfTheGamesStreamWhereverTheReadsCutIt) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    TestTable guest{"CLIENTE"};
    guest.table.relayAddress = "127.0.0.1:" + std::to_string(server.serverPort());
    joinRoomFromTheMenu(guest, "AB3DEF");
    ASSERT_TRUE(pumpUntil([&] { return server.hasPendingConnections(); }));
    QTcpSocket* s = server.nextPendingConnection();
    ASSERT_TRUE(pumpUntil([&] { return s->bytesAvailable() > 0; }));
    const std::string restart = relay::restartingLine();
    const std::vector<std::string> pieces = {relay::pairedLine() + "*N:SERVI",
                                             "DOR**<SERVIDOR>SALA:REIN",
                                             "ICIO*",
                                             restart.substr(0, 4),
                                             restart.substr(4, 7),
                                             restart.substr(11) + "*FO:3*"};
    for (const std::string& p : pieces) {
        s->write(p.data(), static_cast<qint64>(p.size()));
        s->flush();
        pumpFor(20);
    }
    ASSERT_TRUE(pumpUntil([&] { return has(guest.received, "FO:3"); }));
    EXPECT_EQ(guest.received,
              (std::vector<std::string>{"N:SERVIDOR", "<SERVIDOR>SALA:REINICIO", "FO:3"}));
    EXPECT_TRUE(guest.relay.restartAnnounced());
}

// A guest's window killed in the middle of a hand and started again comes back to its room
// with the match it kept.
TEST(RelayTables, AKilledWindowComesBackToItsRoomWithItsKeptMatch) {
    TempFolder folder;
    const std::string settings = folder.file("quiranda.INI");
    RelayProcess relay;
    TestTable host{"SERVIDOR"};
    auto guest = std::make_unique<TestTable>("CLIENTE");
    guest->table.useSettingsFile(settings);
    pointAt(host, relay);
    pointAt(*guest, relay);
    joinRoomFromTheMenu(*guest, openRoomFromTheMenu(host));
    ASSERT_TRUE(pumpUntil([&] { return host.table.players().opponentName == "CLIENTE"; }));
    {
        ScriptedPlayer server(host), client(*guest);
        client.holdWhen = [&] { return countOf(host.sent, "EMB") >= 2; };
        server.holdWhen = client.holdWhen;
        startMatch(host);
        ASSERT_TRUE(pumpUntil([&] { return countOf(guest->received, "EMB") >= 2; }, 20000));
    }
    const Table& h = host.table;
    const std::string score =
        std::to_string(h.score().clientPoints) + " x " + std::to_string(h.score().serverPoints);
    guest->sockets.abortConnection();
    guest.reset();
    ASSERT_TRUE(pumpUntil([&] { return host.table.awaitingRejoin(); }));

    TestTable again{"CLIENTE"};
    again.table.useSettingsFile(settings);
    again.dialogs.keepsRecords = true;
    ASSERT_TRUE(again.table.offerKeptMatch());
    EXPECT_TRUE(has(again.dialogs.questions, "Voltar à partida contra SERVIDOR ("_w + score + ")"));
    ASSERT_TRUE(pumpUntil([&] { return resumedAt(host) && resumedAt(again); }));
    EXPECT_TRUE(again.relay.inRoom());
}
