// SPDX-License-Identifier: GPL-3.0-or-later
// The connection's life between real tables on loopback: the dialogs that start it, the socket's
// events, the teardown from either side, the identities that travel with it, and its failures.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <QTcpServer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>

#include "support/test_table.h"
#include "table/dialogs/connect_dialog.h"
#include "table/dialogs/name_dialog.h"
#include "table/dialogs/open_server_dialog.h"
#include "table/test_access.h"
#include "view/dialogs/player_name.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Log lines end in values that change from run to run, such as a port or a socket number, so the
// tests match only the fixed start of a line. The search covers the whole list, for places where
// the line's position in the log is not certain.
bool startsWithAny(const std::vector<std::string>& v, std::string_view prefix) {
    return std::any_of(v.begin(), v.end(),
                       [&](const std::string& s) { return s.starts_with(prefix); });
}

// Builds the value that a panel's picture is compared with, so photo(3) equals a picture of kind
// Photo with number 3. An empty picture is ui::Picture{}, which is a different value from any
// photo(n) used here.
ui::Picture photo(int n) {
    return {ui::Picture::Kind::Photo, n};
}

// The rows of the connection state table: what the handlers leave enabled in each state.
enum class State { NotConnected, Listening, Connecting, ConnectedAsServer, ConnectedAsClient };

// Compares one side with its row in a single pass. It does not wait for anything: when a state
// depends on network events, the caller must first pump until it is reached. The checks are
// EXPECT, so one wrong control does not hide the others, and the trace says which table failed.
void expectControls(TestTable& side, State state) {
    // The rows below are filled by position, so the order of these fields is part of the table.
    // Most are plain bools, and swapping two of them would still compile while checking the wrong
    // control.
    struct Row {
        bool connected, listening, connect, listen;
        std::optional<bool> closeB;  // the connect dialog leaves CloseB as it was
        bool menus, desconectar, novob;
    };
    // Read a row against the fields above. Listening, for example, is connected false, listening
    // true, Connect and Listen both off, CloseB on, the two menus off, Desconectar on and Novob
    // off.
    static const std::map<State, Row> rows = {
        {State::NotConnected, {false, false, true, true, false, true, false, false}},
        {State::Listening, {false, true, false, false, true, false, true, false}},
        {State::Connecting, {false, false, false, false, std::nullopt, false, true, true}},
        {State::ConnectedAsServer, {true, false, false, false, true, false, true, true}},
        {State::ConnectedAsClient, {true, false, false, false, true, false, true, true}},
    };
    // at() throws for a state without a row, so a new State value must get its row here before a
    // test can use it.
    const Row& r = rows.at(state);
    Table& t = side.table;
    SCOPED_TRACE(side.name);
    EXPECT_EQ(t.connection().connected, r.connected);
    EXPECT_EQ(t.connection().listening, r.listening);
    EXPECT_EQ(t.view.Connect.enabled(), r.connect);
    EXPECT_EQ(t.view.Listen.enabled(), r.listen);
    // Connecting holds no value here, so CloseB goes unchecked in that state. The test also keeps
    // the empty optional from being dereferenced.
    if (r.closeB) {
        EXPECT_EQ(t.view.CloseB.enabled(), *r.closeB);
    }
    EXPECT_EQ(t.view.Servidor.enabled(), r.menus);
    EXPECT_EQ(t.view.Cliente.enabled(), r.menus);
    EXPECT_EQ(t.view.Desconectar.enabled(), r.desconectar);
    EXPECT_EQ(t.view.Novob.enabled(), r.novob);
    // The quick message buttons depend on two things at once: a live connection, in either role,
    // and a text to send.
    const bool quick = state == State::ConnectedAsServer || state == State::ConnectedAsClient;
    // Buttons 1 to 5 take their texts from entries 6 to 10 of messageTexts. Button 1 reads entry
    // 6, and an empty entry keeps its button off even while connected.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(t.view.quickButton(n).enabled(),
                  quick && !t.options().messageTexts[5 + n].empty());
}

// A port on this machine where nobody listens.
quint16 deadPort() {
    QTcpServer probe;
    // Port 0 asks the system to pick any free port, so the test does not depend on a fixed number
    // being unused.
    probe.listen(QHostAddress::LocalHost, 0);
    // The number has to be read while the probe still listens, because a closed QTcpServer reports
    // port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Queues the answer to the connect dialog, so it must be called before the click that opens it.
// The script runs after this function has returned: address and port are therefore captured by
// value, while side is held by reference and must outlive the script.
void answerConnect(TestTable& side, const std::string& address, const std::string& port) {
    side.dialogs.scripts["TForm8"].push_back([&side, address, port](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText(side.name);
        f.get<ui::EditView>("Ipaddr").setText(address);
        f.get<ui::EditView>("Port").setText(port);
        // Ok comes last because it is enabled only with a usable name, an address and a port, as
        // OkIsEnabledOnlyForANameThatCanTravel checks.
        f["Ok"].click();
    });
}

}  // namespace

// Follows one connection from the two dialogs to the finished greeting, checking the controls at
// each stage: listening, connecting, then connected in each role.
TEST(Connection, TwoTablesFindEachOtherThroughTheirDialogs) {
    TestTable server("SERVIDOR");
    TestTable client("CLIENTE");
    // The two sides get different photos, so a picture shown on the wrong panel or taken from the
    // wrong player cannot pass unnoticed.
    TableTestAccess::players(server.table).myPhoto = 3;
    TableTestAccess::players(client.table).myPhoto = 4;
    // Entry 6 belongs to quick button 1, so at least one quick button has to turn on when the
    // client becomes connected.
    TableTestAccess::options(client.table).messageTexts[6] = "Oi!";

    const quint16 port = server.openServer();
    expectControls(server, State::Listening);
    EXPECT_TRUE(server.table.connection().isServer);
    EXPECT_EQ(server.table.view.Label3.caption(), "SERVIDOR");
    EXPECT_EQ(server.table.view.Image25.picture(), photo(3));
    const auto log = server.logTexts();
    // The size is unsigned, so log.size() - 3 would wrap to a huge index on a shorter log. The
    // ASSERT stops the test before that.
    ASSERT_GE(log.size(), 3u);
    EXPECT_TRUE(log[log.size() - 3].starts_with("Listando no mastersocket("));
    EXPECT_EQ(log[log.size() - 2], " Port=" + std::to_string(port));
    EXPECT_EQ(log[log.size() - 1], " IP=127.0.0.1");

    client.connectTo(port);
    // Checked before the test pumps any events, while the controls are still as the dialog left
    // them.
    expectControls(client, State::Connecting);
    EXPECT_EQ(client.table.view.Label2.caption(), "CLIENTE");
    EXPECT_EQ(client.table.view.ADVImage.picture(), photo(4));

    // Waiting for the names alone would be too early for the client's pictures. The server's first
    // two frames are its name and its photo, so two received frames mean that the photo has
    // arrived as well.
    ASSERT_TRUE(pumpUntil([&] {
        return server.table.players().opponentName == "CLIENTE" &&
               client.table.players().opponentName == "SERVIDOR" && client.received.size() >= 2;
    }));
    // The client opens with the version literal and its offers of the way back to a match and
    // of the rule sets; each side then tells its name and photo, and the server answers the
    // offers.
    ASSERT_TRUE(pumpUntil([&] { return server.sent.size() >= 4; }));
    // The first five frames of the client are checked one by one and later ones are allowed. The
    // server's list is compared whole, so an extra, missing or reordered frame there fails the
    // test.
    ASSERT_GE(client.sent.size(), 5u);
    EXPECT_EQ(client.sent[0], "QUIRANDAPESCALU4.2");
    EXPECT_EQ(client.sent[1], "VOLTA:1");
    EXPECT_EQ(client.sent[2], "REGRAS:1");
    EXPECT_EQ(client.sent[3], "N:CLIENTE");
    EXPECT_EQ(client.sent[4], "FO:4");
    EXPECT_EQ(server.sent, (std::vector<std::string>{"N:SERVIDOR", "FO:3", "VOLTA:OK",
                                                     "REGRAS:JOGO:paulista"}));

    // Both tables show the client's player on the left and the server's on the right.
    for (TestTable* side : {&server, &client}) {
        SCOPED_TRACE(side->name);
        EXPECT_EQ(side->table.view.Label2.caption(), "CLIENTE");
        EXPECT_EQ(side->table.view.ADVImage.picture(), photo(4));
        EXPECT_EQ(side->table.view.Label3.caption(), "SERVIDOR");
        EXPECT_EQ(side->table.view.Image25.picture(), photo(3));
    }
    EXPECT_EQ(server.table.view.Label9.caption(), "Servidor");
    EXPECT_EQ(client.table.view.Label9.caption(), "Cliente");
    expectControls(server, State::ConnectedAsServer);
    expectControls(client, State::ConnectedAsClient);
    EXPECT_TRUE(client.table.view.mb1.enabled());

    // Connection lines name the peer by its dotted address, in silver on the client.
    const auto serverLog = server.logTexts();
    const auto joined = std::find_if(serverLog.begin(), serverLog.end(), [](const std::string& l) {
        return l.starts_with("Cliente conectado: socket(");
    });
    // Stops here if the line was not found, since the next check dereferences the iterator.
    ASSERT_NE(joined, serverLog.end());
    EXPECT_NE(joined->find(") IP=127.0.0.1 Port="), std::string::npos) << *joined;
    const auto& last = client.table.view.Memo1.lines().back();
    EXPECT_EQ(last.text, "Conectado com IP=127.0.0.1 na porta #" + std::to_string(port));
    EXPECT_EQ(last.color, ui::kLogSilver);
    EXPECT_TRUE(server.dialogs.boxes.empty());
    EXPECT_TRUE(client.dialogs.boxes.empty());
}

// Runs the same farewell twice with the roles swapped. The side that leaves is asked and sends the
// order to clear; the other side must reach the same state without being asked.
TEST(Connection, ADisconnectFromEitherSideClearsBothTables) {
    for (const bool serverLeaves : {true, false}) {
        SCOPED_TRACE(serverLeaves ? "the server side leaves" : "the client side leaves");
        TablePair pair;
        TestTable& leaver = serverLeaves ? pair.server : pair.client;
        TestTable& other = serverLeaves ? pair.client : pair.server;
        // Both tables are first put into a state that differs from the cleared one: the turn mark
        // shown, a card moved to 300 and a turn message in the status line. Otherwise the checks
        // after the teardown could pass without any clearing.
        for (TestTable* side : {&pair.server, &pair.client}) {
            side->table.view.Sua1.setVisible(true);
            side->table.view.deck[1].setLeft(300);
            side->table.ShowStatus("SUA VEZ...");
        }

        // Answering No changes nothing.
        leaver.dialogs.confirmAnswers = {false};
        leaver.table.view.CloseB.click();
        EXPECT_TRUE(leaver.table.connection().connected);
        EXPECT_FALSE(has(leaver.sent, "LIMPATUDO"));

        // The single scripted No was spent on the first click. This second click gets the default
        // answer, which counts as Yes, as the teardown that follows shows.
        leaver.table.view.CloseB.click();
        ASSERT_TRUE(pumpUntil([&] { return !other.table.connection().connected; }));
        EXPECT_EQ(leaver.dialogs.questions,
                  (std::vector<std::string>{"Deseja Desconectar ? ", "Deseja Desconectar ? "}));
        // The peer is told to clear its table before the socket closes.
        EXPECT_TRUE(has(other.received, "LIMPATUDO"));
        // The question belongs to the side that leaves. The side that receives LIMPATUDO is torn
        // down without a dialog.
        EXPECT_TRUE(other.dialogs.questions.empty());
        for (TestTable* side : {&pair.server, &pair.client}) {
            SCOPED_TRACE(side->name);
            expectControls(*side, State::NotConnected);
            EXPECT_FALSE(side->table.view.Sua1.visible());
            EXPECT_EQ(side->table.view.deck[1].left(), 48);
            EXPECT_TRUE(side->table.view.Placar.enabled());
            EXPECT_FALSE(side->sockets.hasConnectedSocket());
            // Nobody's turn any more: the status line says the connection is over.
            EXPECT_EQ(side->table.view.Display.caption(), "Desconectado");
        }
        EXPECT_FALSE(pair.server.sockets.hasListeningSocket());
        EXPECT_FALSE(pair.server.table.connection().handshakeDone);
        EXPECT_TRUE(pair.server.dialogs.boxes.empty());
        EXPECT_TRUE(pair.client.dialogs.boxes.empty());
    }
}

// Once a client has introduced itself, its departure ends the listening too, so the server has to
// be opened again. This differs from a client dropped for not sending its version, after which the
// server listens on.
TEST(Connection, APeerThatClosesLeavesTheServerToOpenAgain) {
    TestTable server("SERVIDOR");
    const quint16 port = server.openServer();
    {
        RawPeer peer(port);
        // Two frames in a single write, each enclosed in asterisks. The server has to split them,
        // take the first as the version and the second as the name, which is what the wait for
        // ZECA confirms.
        peer.send("*QUIRANDAPESCALU4.2**N:ZECA*");
        ASSERT_TRUE(pumpUntil([&] { return server.table.players().opponentName == "ZECA"; }));
        peer.socket.disconnectFromHost();
        ASSERT_TRUE(pumpUntil([&] { return !server.table.connection().connected; }));
    }
    const auto log = server.logTexts();
    ASSERT_GE(log.size(), 2u);
    EXPECT_TRUE(log[log.size() - 2].starts_with("Ultima conexão no socket("_w));
    EXPECT_EQ(log.back(), "Desconectado...");
    expectControls(server, State::NotConnected);
    EXPECT_FALSE(server.sockets.hasListeningSocket());
    EXPECT_TRUE(server.dialogs.boxes.empty());
    EXPECT_TRUE(server.dialogs.questions.empty());

    // The refresh tick now runs and keeps the not-connected buttons; the role label stays.
    pumpFor(30);
    expectControls(server, State::NotConnected);
    EXPECT_FALSE(server.table.view.Novo1.enabled());
    EXPECT_EQ(server.table.view.Label9.caption(), "Servidor");

    // Nobody listens any more until the server is opened again.
    QTcpSocket late;
    // A refusal is the proof that the port is closed. If the server were still listening, the
    // system would complete this connection and the error would not come.
    late.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(pumpUntil([&] { return late.error() == QAbstractSocket::ConnectionRefusedError; }));
}

// The failure arrives as an event after the dialog has closed, so the test waits for the box. The
// box does not reset the controls: the table stays in Connecting until Desconectar is clicked, and
// as nothing was connected, no question is asked.
TEST(Connection, ConnectingWhereNobodyListensShowsTheRefusal) {
    TestTable client("CLIENTE");
    client.connectTo(deadPort());
    ASSERT_TRUE(pumpUntil([&] { return !client.dialogs.boxes.empty(); }));
    const ShownBox& box = client.dialogs.boxes.front();
    EXPECT_EQ(box.caption, "QUIRANDA 4.1");
    EXPECT_EQ(box.text, "Connection refused");
    EXPECT_EQ(client.dialogs.boxes.size(), 1u);
    // The controls stay as the dialog left them until the player disconnects.
    expectControls(client, State::Connecting);
    client.table.view.Desconectar.click();
    expectControls(client, State::NotConnected);
    EXPECT_TRUE(client.dialogs.questions.empty());
}

TEST(Connection, AHostNameThatDoesNotResolveMakesNoAttempt) {
    TestTable client("CLIENTE");
    // A name with a blank is refused by the resolver itself, before any query leaves the machine.
    answerConnect(client, "nome invalido", "5000");
    client.table.ConnectClick();
    ASSERT_TRUE(pumpUntil([&] { return !client.dialogs.boxes.empty(); }));
    // Leaves time for a second box, so that the count below means one message for one failed
    // lookup and no later connection error.
    pumpFor(20);
    ASSERT_EQ(client.dialogs.boxes.size(), 1u);
    EXPECT_EQ(client.dialogs.boxes[0].caption, "WINSOCK ERROR");
    EXPECT_EQ(client.dialogs.boxes[0].text, "Cannot convert host address");
    EXPECT_FALSE(client.sockets.hasConnectedSocket());
    expectControls(client, State::Connecting);
}

// Accepts an IPv6 address with and without brackets. Both forms must lead to the same address, and
// the log shows it without brackets.
TEST(Connection, AnIPv6LiteralIsConnectedToAsItIs) {
    QTcpServer probe;
    // A machine may have no IPv6 loopback. Trying to bind to it first turns that case into a
    // skipped test instead of a failure.
    if (!probe.listen(QHostAddress::LocalHostIPv6, 0)) GTEST_SKIP() << "no IPv6 loopback here";
    probe.close();
    TestTable server("SERVIDOR");
    TestTable client("CLIENTE");
    quint16 port = server.openServer();
    for (const std::string address : {"::1", "[::1]"}) {
        SCOPED_TRACE(address);
        answerConnect(client, address, std::to_string(port));
        client.table.ConnectClick();
        // Both ends are awaited, because the client and the server learn of the connection through
        // separate events.
        ASSERT_TRUE(pumpUntil([&] {
            return server.table.connection().connected && client.table.connection().connected;
        }));
        EXPECT_TRUE(startsWithAny(client.logTexts(), "Conectado com IP=::1 na porta #"));
        client.table.CloseBClick();
        ASSERT_TRUE(pumpUntil([&] { return !server.table.connection().connected; }));
        // The client's departure also ended the server's listening, so each pass needs a newly
        // opened server, and the port is read again because it may have changed.
        port = server.openServer();
    }
}

// Calls the client's error handler directly while the real socket is still healthy. The client's
// part of the teardown is therefore checked at once, without pumping, and the server finds out
// later through the closing of the client's socket.
TEST(Connection, AnErrorOnTheLiveConnectionShowsOneBoxThenTearsDown) {
    TablePair pair;
    // The event as the component delivers it when a connected socket breaks.
    pair.client.table.Sockets1ErrorOccurred(pair.client.sockets.connectedHandle(),
                                            "Connection reset by peer", 10054);
    ASSERT_EQ(pair.client.dialogs.boxes.size(), 1u);
    EXPECT_EQ(pair.client.dialogs.boxes[0].text, "Connection reset by peer");
    expectControls(pair.client, State::NotConnected);
    EXPECT_EQ(pair.client.logTexts().back(), "Desconectado...");
    EXPECT_TRUE(pair.client.dialogs.questions.empty());

    // Nothing claims the connection any more: a chat line is not even attempted.
    pair.client.table.view.Edit1.setText("alguém?"_w);
    // Key 13 is Enter, which would send the chat line. The box count below is still one, so typing
    // after the teardown raises no further error.
    pair.client.table.view.Edit1.keyDown(13);
    ASSERT_TRUE(pumpUntil([&] { return !pair.server.table.connection().connected; }));
    EXPECT_EQ(pair.client.dialogs.boxes.size(), 1u);
    expectControls(pair.server, State::NotConnected);
}

TEST(Connection, APeerThatResetsTheConnectionEndsTheSession) {
    TestTable server("SERVIDOR");
    RawPeer peer(server.openServer());
    peer.send("*QUIRANDAPESCALU4.2**N:ZECA*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.connection().connected; }));
    // A close with a zero linger sends a reset instead of the orderly end.
    linger abortive{1, 0};
    // The option has to be set while the socket is open, since the descriptor is no longer valid
    // after close().
    ASSERT_EQ(setsockopt(static_cast<int>(peer.socket.socketDescriptor()), SOL_SOCKET, SO_LINGER,
                         &abortive, sizeof abortive),
              0);
    peer.socket.close();
    ASSERT_TRUE(pumpUntil([&] { return !server.table.connection().connected; }));
    // An error box could still follow the disconnect, so the events run a little longer before the
    // boxes are counted.
    pumpFor(20);
    // Linux reports a reset met by a read as the peer's close; elsewhere it is one error box.
    EXPECT_LE(server.dialogs.boxes.size(), 1u);
    expectControls(server, State::NotConnected);
    EXPECT_FALSE(server.sockets.hasListeningSocket());
}

// The system completes the second TCP connection by itself and holds it in the queue, so the peer
// can connect and send although the table has not accepted it. The table must neither read its
// name nor answer it while the first client is seated.
TEST(Connection, ASecondClientWaitsInTheListeningQueue) {
    TablePair pair;
    RawPeer second(pair.server.sockets.listeningPort());
    second.send("*QUIRANDAPESCALU4.2**N:INTRUSO*");
    // There is no event to wait for when the expected result is that nothing happens, so the test
    // runs the loop for a fixed time and then looks.
    pumpFor(100);
    EXPECT_EQ(pair.server.table.players().opponentName, "CLIENTE");
    EXPECT_FALSE(has(pair.server.received, "N:INTRUSO"));
    EXPECT_EQ(second.readAll(10), "");
    // It is let go when the server side stops listening.
    pair.server.table.CloseBClick();
    EXPECT_TRUE(second.waitClosed());
}

// The dialog's state is set whether or not the socket could be opened: after the error box the
// controls still read as Listening, and CloseB leads back to the start.
TEST(Connection, AListenThatFailsStillShowsTheListeningState) {
    QTcpServer holder;
    // Keeps the port occupied on every address for the whole test, so the bind of the table fails
    // whichever address it uses.
    ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
    TestTable server("SERVIDOR");
    server.dialogs.scripts["TForm9"].push_back([&](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText("SERVIDOR");
        f.get<ui::EditView>("Edit2").setText(std::to_string(holder.serverPort()));
        f["Ok"].click();
    });
    server.table.ListenClick();
    ASSERT_EQ(server.dialogs.boxes.size(), 1u);
    EXPECT_EQ(server.dialogs.boxes[0].text, "Address already in use");
    expectControls(server, State::Listening);
    server.table.view.CloseB.click();
    expectControls(server, State::NotConnected);
    EXPECT_FALSE(server.sockets.hasListeningSocket());
}

// Closing the window is a different farewell from CloseB: it has its own question and sends
// VOLTA:FIM instead of LIMPATUDO.
TEST(Connection, ClosingTheWindowWhileConnectedAsksFirst) {
    TablePair pair;
    pair.client.dialogs.confirmAnswers = {false};
    EXPECT_FALSE(pair.client.table.requestClose());
    EXPECT_EQ(pair.client.dialogs.questions.back(), "Deseja desconectar?");
    EXPECT_TRUE(pair.client.table.connection().connected);

    // The greeting has already filled the sent list, so the count is taken here to show that the
    // closing adds exactly one frame.
    const auto sentBefore = pair.client.sent.size();
    EXPECT_TRUE(pair.client.table.requestClose());
    // Between hands only the word that this player is not coming back is sent (the peer knows
    // the way back to a match); the peer sees the close.
    ASSERT_EQ(pair.client.sent.size(), sentBefore + 1);
    EXPECT_EQ(pair.client.sent.back(), "VOLTA:FIM");
    ASSERT_TRUE(pumpUntil([&] { return !pair.server.table.connection().connected; }));
    EXPECT_FALSE(has(pair.server.received, "LIMPATUDO"));

    // Without a connection there is nothing to lose, so the window may close at once and no
    // question appears.
    TestTable alone;
    EXPECT_TRUE(alone.table.requestClose());
    EXPECT_TRUE(alone.dialogs.questions.empty());
}

TEST(Connection, CancellingADialogKeepsTheNotConnectedState) {
    TestTable side("ANA");
    // The stored name differs from the OUTRO typed in both dialogs, so a cancelled dialog that
    // kept its text would show up in the check of myName.
    TableTestAccess::players(side.table).myName = "ANA";
    side.dialogs.scripts["TForm9"].push_back([](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText("OUTRO");
        f["BitBtn2"].click();
    });
    side.dialogs.scripts["TForm8"].push_back([](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText("OUTRO");
        f["BitBtn2"].click();
    });
    side.table.view.Listen.click();
    side.table.view.Connect.click();
    EXPECT_EQ(side.dialogs.shownForms, (std::vector<std::string>{"TForm9", "TForm8"}));
    expectControls(side, State::NotConnected);
    EXPECT_EQ(side.table.players().myName, "ANA");
    EXPECT_FALSE(side.table.connection().isServer);
    EXPECT_TRUE(side.table.view.Luzes.enabled());
    EXPECT_FALSE(side.sockets.hasListeningSocket());
    EXPECT_FALSE(side.sockets.hasConnectedSocket());
}

TEST(Connection, OnlyTheOwnPanelOpensTheIdentityDialogAndOnlyWhileConnected) {
    // First the case without a connection: clicking either panel opens no dialog at all.
    TestTable alone;
    alone.table.view.Label2.click();
    alone.table.view.Label3.dblClick();
    EXPECT_TRUE(alone.dialogs.shownForms.empty());

    TablePair pair;
    pair.server.table.view.Label2.click();      // the client's panel
    pair.client.table.view.Image25.dblClick();  // the server's panel
    EXPECT_FALSE(has(pair.server.dialogs.shownForms, "TForm10"));
    EXPECT_FALSE(has(pair.client.dialogs.shownForms, "TForm10"));

    // The dialog starts with the current name. The typed "ze*ca" then passes through the name
    // rules, loses its asterisk and becomes ZECA on both tables.
    pair.server.dialogs.scripts["TForm10"].push_back([](ui::Form& f) {
        EXPECT_EQ(f.get<ui::EditView>("Edit1").text(), "SERVIDOR");
        f.get<ui::EditView>("Edit1").setText("ze*ca");
        choosePhoto(f, 1);
        f["Ok"].click();
    });
    pair.server.table.view.Image25.dblClick();
    // Name and photo travel in separate frames, N: and FO:, so the arrival of one does not prove
    // the arrival of the other. Each gets its own wait.
    ASSERT_TRUE(pumpUntil([&] { return pair.client.table.players().opponentName == "ZECA"; }));
    ASSERT_TRUE(pumpUntil([&] { return pair.client.table.view.Image25.picture() == photo(1); }));
    EXPECT_EQ(pair.server.table.players().myName, "ZECA");
    EXPECT_EQ(pair.server.table.players().myPhoto, 1);
    // The server's player sits on the right on both tables, so Label3 and Image25 change on each
    // side while the client's name in Label2 stays.
    for (TestTable* side : {&pair.server, &pair.client}) {
        SCOPED_TRACE(side->name);
        EXPECT_EQ(side->table.view.Label3.caption(), "ZECA");
        EXPECT_EQ(side->table.view.Image25.picture(), photo(1));
        EXPECT_EQ(side->table.view.Label2.caption(), "CLIENTE");
    }
}

// The translation has two steps: the Qt error and its message give a numeric code, and the code
// gives the text. NetworkError covers several causes, so there the message decides: "Host
// unreachable" becomes "No route to Host". An error with no counterpart, such as the refused
// proxy, ends as "Not a WinSock error".
TEST(Connection, QtErrorsReadAsTheWindowsSocketsTextsPlayersKnow) {
    using E = QAbstractSocket::SocketError;
    struct Case {
        E error;
        QString message;
        std::string_view description;
    };
    const Case cases[] = {
        {E::ConnectionRefusedError, "Connection refused", "Connection refused"},
        {E::AddressInUseError, "The bound address is already in use", "Address already in use"},
        {E::SocketTimeoutError, "Socket operation timed out", "Connection timed out"},
        // NetworkError keeps the cause only in its message: Qt's own or the system's text.
        {E::NetworkError, "Connection timed out", "Connection timed out"},
        {E::NetworkError, QString::fromLocal8Bit(std::strerror(ETIMEDOUT)), "Connection timed out"},
        {E::NetworkError, QString::fromLocal8Bit(std::strerror(ECONNRESET)),
         "Connection reset by peer"},
        {E::NetworkError, QString::fromLocal8Bit(std::strerror(ECONNABORTED)),
         "Software caused connection abort"},
        {E::NetworkError, "Host unreachable", "No route to Host"},
        {E::NetworkError, "Network unreachable", "Network is unreachable"},
        {E::ProxyConnectionRefusedError, "Proxy refused", "Not a WinSock error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(winsockDescription(winsockCode(c.error, c.message)), c.description);
    }
}

TEST(ConnectionDialogs, OkIsEnabledOnlyForANameThatCanTravel) {
    struct Case {
        const char* typed;
        bool ok;
    };
    // The cases fix three rules, applied after asterisks are dropped. The name must not be empty,
    // so "***" fails. It holds ten characters at most, so ABCDEFGHIJ passes and ABCDEFGHIJK does
    // not. Its second character must not be a colon, so "J*:X" fails as "J:X", while "JOAO:M"
    // passes with its colon further on.
    const Case cases[] = {
        {"", false},      {"ANA", true},     {"ABCDEFGHIJ", true}, {"ABCDEFGHIJK", false},
        {"J:OAO", false}, {"m:aria", false}, {"J*:X", false},      {"***", false},
        {"JOAO:M", true}, {"A*B", true},
    };
    TestTable side;
    // The other two dialogs are built with this one, so it is declared first and, as locals are
    // destroyed in reverse order, outlives them.
    ui::TForm8 connect(side.table);
    ui::TForm9 open(side.table, connect);
    ui::TForm10 rename(side.table, connect);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        for (ui::Form* dialog : {static_cast<ui::Form*>(&connect), static_cast<ui::Form*>(&open),
                                 static_cast<ui::Form*>(&rename)}) {
            SCOPED_TRACE(dialog->name());
            dialog->get<ui::EditView>("Edit1").setText(c.typed);
            // The dialog's timer is fired by hand, so the state of Ok is checked after a tick as
            // well as the change of text, without waiting for real time.
            dialog->get<ui::TimerCtl>("Timer1").tick();
            EXPECT_EQ((*dialog)["Ok"].enabled(), c.ok);
        }
    }
    // The connect dialog also needs an address and a port; the open-server port takes no part.
    connect.name.Edit1.setText("ANA");
    connect.Ipaddr.setText("");
    EXPECT_FALSE(connect.Ok.enabled());
    // The address is put back before the port is emptied, so that the second refusal can come only
    // from the missing port.
    connect.Ipaddr.setText("127.0.0.1");
    connect.Port.setText("");
    EXPECT_FALSE(connect.Ok.enabled());
    open.name.Edit1.setText("ANA");
    open.Edit2.setText("");
    EXPECT_TRUE(open.Ok.enabled());
}

TEST(ConnectionDialogs, NamesAreTakenInUpperCaseWithoutAsterisks) {
    EXPECT_EQ(ui::playerName("ze*ca"), "ZECA");
    EXPECT_EQ(ui::playerName("joão"_w), "JOÃO"_w);
    // These letters need a real case table. Subtracting 32 from the character code, which works
    // for most accented Latin letters, would turn ÿ into ß and the division sign ÷ into ×; ÷ has
    // no upper case and must stay as it is.
    EXPECT_EQ(ui::playerName("çäöüÿœ÷"_w), "ÇÄÖÜŸŒ÷"_w);
}

TEST(ConnectionDialogs, ThePhotoSpinStopsAtOneAndAtFour) {
    TestTable side;
    TableTestAccess::players(side.table).myPhoto = 2;
    ui::TForm8 photos(side.table);
    ui::TForm9 dialog(side.table, photos);
    dialog.FormShow();
    EXPECT_EQ(dialog.picker.Image1.picture(), photo(2));
    // Starting from photo 2, three steps down would reach -1 without a limit, but the index stays
    // at 1. Five steps up from there would reach 6, and it stops at 4.
    for (int i = 0; i < 3; ++i) dialog.picker.SpinButton1Down.click();
    EXPECT_EQ(dialog.picker.index(), 1);
    EXPECT_EQ(dialog.picker.Image1.picture(), photo(1));
    for (int i = 0; i < 5; ++i) dialog.picker.SpinButton1Up.click();
    EXPECT_EQ(dialog.picker.index(), 4);
    EXPECT_EQ(dialog.picker.Image1.picture(), photo(4));
    // The connect dialog starts from its own photo, not the player's.
    ui::TForm8 connect(side.table);
    // The player's photo is 2, yet this dialog opens at 1, which shows that its picker does not
    // read the player's choice.
    connect.FormShow();
    EXPECT_EQ(connect.picker.index(), 1);
    EXPECT_FALSE(connect.I1.visible());
    EXPECT_GE(connect.I1.left(), connect.clientWidth());
    EXPECT_EQ(connect.photo(3), photo(3));
    // Photos end at 4, so asking for number 5 gives an empty picture instead of a Photo with an
    // unknown number.
    EXPECT_EQ(connect.photo(5), ui::Picture{});
}

// A peer's texts are cut to what their controls hold: a name to its ten characters on both
// sides, a status to one line of the display, a chat line to a line of the log.
TEST(Connection, ThePeersLongTextsAreCutToWhatTheirControlsHold) {
    // Longer than any of the three limits checked below, so each text really has to be cut.
    const std::string huge(8000, 'X');
    TablePair pair;
    for (TestTable* from : {&pair.client, &pair.server}) {
        TestTable& to = from == &pair.client ? pair.server : pair.client;
        // SendFrame skips the dialog, whose Ok would refuse such a name. The receiving table must
        // therefore cut the text itself and cannot rely on the sender's checks.
        from->table.SendFrame("N:" + huge);
        from->table.SendFrame("ME:" + huge);
        from->table.SendFrame("<Z>" + huge);
        // The chat line is sent last and frames arrive in order, so once it is the newest one
        // received, the name and the status have come in too. The size check comes first because
        // back() needs a non-empty list.
        ASSERT_TRUE(pumpUntil([&] {
            return to.received.size() >= 3 && to.received.back()[0] == '<';
        })) << from->name;
        EXPECT_EQ(to.table.players().opponentName, std::string(10, 'X'));
        // The opponent's label depends on the role: a server shows the client on the left in
        // Label2, and a client shows the server on the right in Label3.
        const ui::Control& label =
            to.table.connection().isServer ? to.table.view.Label2 : to.table.view.Label3;
        EXPECT_EQ(label.caption(), std::string(10, 'X'));
        EXPECT_EQ(to.table.view.Display.caption(), std::string(kStatusChars, 'X'));
        // The limit counts the whole line including the three characters of "<Z>", so the log
        // keeps kLogLineChars - 3 of the X letters.
        EXPECT_EQ(to.logTexts().back(), ("<Z>" + huge).substr(0, kLogLineChars));
    }
}

// A stranger who takes the seat and says nothing, or only a byte now and then, is let go once
// the wait for the version is over; the server listens on and greets the next client.
TEST(Connection, AClientWithoutTheVersionInTimeIsLetGoAndTheServerListensOn) {
    TestTable server("SERVIDOR");
    const quint16 port = server.openServer();
    // Shortens the wait to 50 ms to keep the test quick. The log line below reports whole seconds,
    // which is why it says 0 s.
    server.table.view.VersionWait.setInterval(50);
    // The second text opens a frame but does not close it with an asterisk. Bytes that do not
    // complete the version must not keep the seat, so both strangers end the same way.
    for (const char* says : {"", "*QUI"}) {
        RawPeer stranger(port);
        ASSERT_TRUE(pumpUntil([&] { return server.table.connection().connected; })) << says;
        stranger.send(says);
        ASSERT_TRUE(pumpUntil([&] { return !server.table.connection().connected; })) << says;
        EXPECT_TRUE(stranger.waitClosed()) << says;
        // Only the stranger's connection ends. The listening socket stays open, so the next pass
        // and the real client can use the same port without opening the server again.
        EXPECT_TRUE(server.table.connection().listening);
        EXPECT_TRUE(server.sockets.hasListeningSocket());
        EXPECT_TRUE(
            has(server.logTexts(), "Conexão fechada: o cliente não mandou a versão em 0 s"_w));
        EXPECT_FALSE(server.table.view.Listen.enabled());
        EXPECT_TRUE(server.table.view.CloseB.enabled());
    }
    // A long wait again, so that the real client is not let go before its version arrives on a
    // slow machine.
    server.table.view.VersionWait.setInterval(10000);
    TestTable client("CLIENTE");
    client.connectTo(port);
    ASSERT_TRUE(pumpUntil([&] {
        return server.table.players().opponentName == "CLIENTE" &&
               client.table.players().opponentName == "SERVIDOR";
    }));
    pumpFor(50);
    EXPECT_TRUE(server.table.connection().connected);
}

// "Abrindo Servidor" says where the server will listen: the one address it was bound to, or every
// address of the computer, the loopback one last.
TEST(Connection, TheOpenServerDialogShowsWhereItWillListen) {
    for (const std::string bind : {"127.0.0.1", ""}) {
        SCOPED_TRACE(bind.empty() ? "every address" : bind);
        TestTable server("SERVIDOR");
        // An empty address stands for listening on every address, and the dialog then has to list
        // them instead of showing a single one.
        server.sockets.ListenAddr = bind;
        std::string shown;
        // The script reads the label and clicks nothing, so the text is captured as the player
        // would see it on opening the dialog.
        server.dialogs.scripts["TForm9"].push_back(
            [&](ui::Form& f) { shown = f["Label3"].caption(); });
        server.table.ListenClick();
        // rfind with position 0 can match only at the start, so this tests the prefix. It also
        // catches a script that did not run, because shown would still be empty.
        ASSERT_EQ(shown.rfind("Escuta em: ", 0), 0u) << shown;
        if (!bind.empty()) {
            EXPECT_EQ(shown, "Escuta em: 127.0.0.1");
        }
        // With every address listed, the others depend on the machine, so the loopback one is the
        // part that can be checked anywhere.
        EXPECT_NE(shown.find("127.0.0.1"), std::string::npos) << shown;
    }
}
