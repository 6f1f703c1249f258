// SPDX-License-Identifier: GPL-3.0-or-later
// Frames between two real tables and between a table and a raw socket peer.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <algorithm>

#include "rules/frames.h"
#include "rules/routes.h"
#include "support/scripted_player.h"
#include "support/test_table.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

TEST(Wire, TheClientOpensWithTheVersionThenNameAndPhoto) {
    TablePair pair;
    ASSERT_GE(pair.client.sent.size(), 5u);
    EXPECT_EQ(pair.client.sent[0], "QUIRANDAPESCALU4.2");
    EXPECT_EQ(pair.client.sent[1], "VOLTA:1");
    EXPECT_EQ(pair.client.sent[2], "REGRAS:1");
    EXPECT_EQ(pair.client.sent[3], "N:CLIENTE");
    EXPECT_EQ(pair.client.sent[4], "FO:2");
    EXPECT_EQ(pair.server.sent[0], "N:SERVIDOR");
    EXPECT_EQ(pair.server.sent[1], "FO:2");
    EXPECT_TRUE(pair.server.table.connection().handshakeDone);
    // The version literal is checked, never routed: no red line on the server.
    EXPECT_FALSE(has(pair.server.logTexts(), "QUIRANDAPESCALU4.2"));
    EXPECT_EQ(pair.server.table.view.Label2.caption(), "CLIENTE");
    EXPECT_EQ(pair.client.table.view.Label3.caption(), "SERVIDOR");
}

TEST(Wire, VersionAndIdentityInOneReadRouteTheIdentity) {
    TestTable server("SERVIDOR");
    RawPeer peer(server.openServer());
    peer.send("*QUIRANDAPESCALU4.2**N:ZECA**FO:3*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.players().opponentName == "ZECA"; }));
    EXPECT_EQ(server.table.view.Label2.caption(), "ZECA");
    EXPECT_EQ(server.table.view.ADVImage.picture(), (ui::Picture{ui::Picture::Kind::Photo, 3}));
    EXPECT_TRUE(server.table.connection().connected);
}

TEST(Wire, AWrongFirstFrameRefusesTheConnection) {
    TestTable server("SERVIDOR");
    RawPeer peer(server.openServer());
    peer.send("*N:ZECA**FO:3*");
    ASSERT_TRUE(peer.waitClosed());
    const std::string bytes = peer.readAll(50);
    // The refusal text reaches the peer after the server's own identity.
    EXPECT_EQ(bytes, "*N:SERVIDOR**FO:2**Versões dos aplicativos são incompatíveis...*"_w);

    Table& t = server.table;
    EXPECT_FALSE(t.connection().connected);
    EXPECT_FALSE(t.connection().listening);
    EXPECT_FALSE(t.connection().handshakeDone);
    EXPECT_FALSE(t.flow().handLive);
    EXPECT_FALSE(server.sockets.hasListeningSocket());
    EXPECT_FALSE(server.sockets.hasConnectedSocket());
    EXPECT_TRUE(t.view.Connect.enabled());
    EXPECT_TRUE(t.view.Listen.enabled());
    EXPECT_FALSE(t.view.CloseB.enabled());
    EXPECT_TRUE(t.view.Servidor.enabled());
    EXPECT_TRUE(t.view.Cliente.enabled());
    EXPECT_FALSE(t.view.Desconectar.enabled());
    EXPECT_FALSE(t.view.Novob.enabled());
    EXPECT_TRUE(t.view.Placar.enabled());
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(t.view.quickButton(n).enabled());
    // The refused frame itself is not routed; the log shows the refusal in red.
    EXPECT_EQ(t.view.Label2.caption(), "");
    EXPECT_TRUE(has(server.logTexts(), "Versões dos aplicativos são incompatíveis..."_w));
    ASSERT_FALSE(server.dialogs.boxes.empty());
    EXPECT_EQ(server.dialogs.boxes.back().text,
              "As versões são incompatíveis entre o SERVIDOR e o CLIENTE"_w);
    // The frame after the refused one, in the same read, is still routed.
    EXPECT_EQ(t.players().opponentName, "");
    EXPECT_EQ(t.view.ADVImage.picture(), (ui::Picture{ui::Picture::Kind::Photo, 3}));
}

TEST(Wire, AMalformedNumberAbandonsOnlyItsOwnHandler) {
    TablePair pair;
    Table& c = pair.client.table;
    const auto boxesBefore = pair.client.dialogs.boxes.size();
    pair.server.table.SendFrame("FO:x");
    pair.server.table.SendFrame("N:OUTRO");
    pair.server.table.SendFrame("T:250");
    ASSERT_TRUE(pumpUntil([&] { return c.options().pauseTime == 250; }));
    EXPECT_EQ(c.players().opponentName, "OUTRO");
    ASSERT_EQ(pair.client.dialogs.boxes.size(), boxesBefore + 1);
    const auto& box = pair.client.dialogs.boxes.back();
    EXPECT_EQ(box.caption, "QUIRANDA 4.1");
    EXPECT_EQ(box.text, "'x' is not a valid integer value.");
    EXPECT_EQ(box.icon, BoxIcon::Error);
    EXPECT_TRUE(c.connection().connected);
}

TEST(Wire, FramesArriveWholeWhateverTheReadsCutThem) {
    TestTable server("SERVIDOR");
    RawPeer peer(server.openServer());
    const std::string stream = "*QUIRANDAPESCALU4.2**N:ZECA**FO:4**T:321**ME:Oi!**<ZECA>tudo bem?*";
    for (char ch : stream) {
        peer.send(std::string(1, ch));
        pumpFor(1);
    }
    ASSERT_TRUE(pumpUntil([&] { return server.table.options().pauseTime == 321; }));
    EXPECT_EQ(server.table.players().opponentName, "ZECA");
    EXPECT_EQ(server.table.view.Display.caption(), "Oi!");
    EXPECT_TRUE(has(server.logTexts(), "<ZECA>tudo bem?"));
}

TEST(Wire, UnknownAndEmptyFramesBecomeRedLogLines) {
    TablePair pair;
    pair.server.table.SendFrame("");
    pair.server.table.SendFrame("CORTAR:S");  // meant for the client: fine there
    pair.client.table.SendFrame("CORTAR:S");  // wrong side: a red line on the server
    pair.client.table.SendFrame("OR:1");      // also fine on the server
    ASSERT_TRUE(pumpUntil([&] { return has(pair.server.logTexts(), "CORTAR:S"); }));
    const auto& lines = pair.server.table.view.Memo1.lines();
    EXPECT_EQ(lines.back().color, ui::kLogRed);
    ASSERT_TRUE(pumpUntil([&] { return pair.client.received.size() >= 4; }));
    EXPECT_EQ(pair.client.table.view.Memo1.lines().back().text, "");
    EXPECT_EQ(pair.client.table.view.Memo1.lines().back().color, ui::kLogRed);
}

TEST(Wire, NothingIsSentWithoutAConnection) {
    TestTable alone;
    alone.table.SendFrame("N:ANA");
    EXPECT_TRUE(alone.sent.empty());
    EXPECT_TRUE(alone.dialogs.boxes.empty());
}

TEST(Wire, AnOverlongFrameIsDroppedWithOneRedLine) {
    TestTable server("SERVIDOR");
    RawPeer peer(server.openServer());
    peer.send("*QUIRANDAPESCALU4.2**N:ZECA**ME:" + std::string(20000, 'x') + "**T:444*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.options().pauseTime == 444; }));
    const auto log = server.logTexts();
    EXPECT_EQ(
        std::count(log.begin(), log.end(), "Mensagem longa demais descartada (mais de 8192 bytes)"),
        1);
    EXPECT_EQ(server.table.players().opponentName, "ZECA");
}

TEST(Wire, APeersPauseIsKeptToWhatTheOptionsCanSet) {
    TablePair pair;
    Table& s = pair.server.table;
    for (auto [frame, expected] : {std::pair{"T:100000000", 999}, {"T:-5", 0}, {"T:250", 250}}) {
        pair.client.table.SendFrame(frame);
        ASSERT_TRUE(pumpUntil([&] { return s.options().pauseTime == expected; })) << frame;
    }
}

TEST(Wire, APeerCannotStackErrorBoxes) {
    TablePair pair;
    Table& c = pair.client.table;
    const auto before = pair.client.dialogs.boxes.size();
    // While the first box is open the peer goes on sending bad numbers: they wait for the box to
    // close, and then go to the log, without a box each.
    std::size_t waitingWhileOpen = 0;
    pair.client.dialogs.whileBoxOpen = [&](const ShownBox& box) {
        if (box.text != "'x' is not a valid integer value.") return;
        for (const char* bad : {"FO:y", "FO:z", "T:77"}) pair.server.table.SendFrame(bad);
        pumpUntil([&] { return c.framesWaiting() == 3; });
        waitingWhileOpen = c.framesWaiting();
    };
    pair.server.table.SendFrame("FO:x");
    ASSERT_TRUE(pumpUntil([&] { return c.options().pauseTime == 77; }));
    EXPECT_EQ(waitingWhileOpen, 3u);
    const auto& boxes = pair.client.dialogs.boxes;
    EXPECT_EQ(boxes.size(), before + 1);
    EXPECT_TRUE(has(pair.client.logTexts(), "'y' is not a valid integer value."));
    EXPECT_TRUE(has(pair.client.logTexts(), "'z' is not a valid integer value."));
    // A later bad number, once the box has closed, has a box of its own again.
    pair.server.table.SendFrame("FO:w");
    ASSERT_TRUE(pumpUntil([&] { return boxes.size() == before + 2; }));
}

// The table pauses after every judged trick, and during a pause no event runs, Qt's own socket
// writes included. What was sent before the pause must already be at the peer: the card that
// ended the trick and its result, not only once the pause is over.
TEST(Wire, WhatIsSentBeforeAPauseReachesThePeerDuringIt) {
    TestTable server("SERVIDOR");
    RawPeer peer(server.openServer());
    Table& s = server.table;
    peer.send("*QUIRANDAPESCALU4.2**N:ZECA**FO:3*");
    ASSERT_TRUE(pumpUntil([&] { return s.players().opponentName == "ZECA"; }));
    // The client player cuts and leads; the server player's card ends the first trick.
    s.newClick(NewGameSender::Novo1);
    TableTestAccess::deal(s).serverLeads = false;
    ASSERT_TRUE(pumpUntil([&] { return has(server.sent, "CORTAR:S"); }));
    peer.send("*CA:5*");
    ASSERT_TRUE(pumpUntil([&] { return has(server.sent, "JOGUE"); }));
    peer.send(frame("1J:" + s.deal().clientHand[1]));
    ASSERT_TRUE(pumpUntil([&] { return s.view.Sua1.armed() == rules::ActionKind::Play; }));

    // From the card on the waits really sleep; at each, the peer is read (blocking on its own
    // socket, so the table's loop does not turn) for the last frame the table sent before it.
    const std::string card = "1M:" + s.deal().serverHand[1];
    std::string atPeer;
    auto peerHas = [&](const std::string& f) {
        QDeadlineTimer deadline(5000);
        while (atPeer.find(frame(f)) == std::string::npos && !deadline.hasExpired()) {
            peer.socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
            atPeer += peer.socket.readAll().toStdString();
        }
        return atPeer.find(frame(f)) != std::string::npos;
    };
    TableTestAccess::options(s).pauseTime = 7;
    server.waits.instant = false;
    long long slept = server.waits.sleptMs;
    std::vector<std::string> missed, pauseSaw;
    server.waits.paint = [&] {
        const long long ms = server.waits.sleptMs - slept;
        slept = server.waits.sleptMs;
        // A paint of its own, a wait before the card, or one after the pause that takes no time.
        if (ms == 0 || !has(server.sent, card) || server.waits.instant) return;
        if (!peerHas(server.sent.back())) missed.push_back(server.sent.back());
        if (ms != s.options().pauseTime) return;
        for (const std::string& f :
             {card, "1C:" + s.view.Label5.caption(), "1S:" + s.view.Label15.caption()})
            if (peerHas(f)) pauseSaw.push_back(f);
        server.waits.instant = true;  // the rest need not take time
    };
    s.view.Sua1.clickCard();
    EXPECT_TRUE(missed.empty()) << missed.front();
    EXPECT_EQ(pauseSaw.size(), 3u);
}

// Each frame is looked up in the list once: by the side that sends it, to take it into its own
// engine, and by the side that receives it, for its engine, the router and every check on the
// way. A whole match costs that and no more.
TEST(Wire, EveryFrameIsLookedUpOnceOnEachSide) {
    TablePair pair;
    ScriptedPlayer server(pair.server), client(pair.client);
    for (TestTable* t : {&pair.server, &pair.client}) {
        t->dialogs.always["TForm12"] = [](ui::Form& f) { f["Sim"].click(); };
        t->sent.clear();
        t->received.clear();
    }
    const std::uint64_t before = routeLookups();
    pair.server.table.newClick(NewGameSender::Novo1);
    ASSERT_TRUE(pumpUntil(
        [&] {
            return pair.server.table.view.Vitoria.visible() &&
                   pair.client.table.view.Vitoria.visible() &&
                   pair.server.sent.size() == pair.client.received.size() &&
                   pair.client.sent.size() == pair.server.received.size();
        },
        20000));
    const std::size_t frames = pair.server.sent.size() + pair.client.sent.size();
    EXPECT_EQ(routeLookups() - before, 2 * frames);
}
