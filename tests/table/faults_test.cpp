// SPDX-License-Identifier: GPL-3.0-or-later
// A peer is another person's program: floods, resets and strangers at the door must not stop
// the table, fill its memory or lose what it was doing.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <filesystem>

#include <netinet/in.h>
#include <sys/socket.h>

#include "support/scripted_player.h"
#include "support/test_table.h"
#include "table/test_access.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Caps the kernel's send buffer of the socket in this process that talks to `peerPort` on the
// loopback. The system grows a send buffer to megabytes on its own, and every byte of it would
// have to be answered before the table's own backlog starts to fill.
bool capSendBufferTowards(quint16 peerPort, int bytes) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(entry.path().filename().string());
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
        quint16 port = 0;
        if (peer.ss_family == AF_INET)
            port = ntohs(reinterpret_cast<sockaddr_in*>(&peer)->sin_port);
        else if (peer.ss_family == AF_INET6)
            port = ntohs(reinterpret_cast<sockaddr_in6*>(&peer)->sin6_port);
        if (port == peerPort)
            return ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) == 0;
    }
    return false;
}

long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// Streams `total` bytes of `pattern` to the table without ever holding more than a megabyte in
// the sender, so the only place the bytes could pile up is the receiving table.
void flood(RawPeer& peer, std::string_view pattern, std::size_t total) {
    std::string block;
    while (block.size() < (1u << 20)) block += pattern;
    for (std::size_t sent = 0; sent < total; sent += block.size()) {
        peer.socket.write(block.data(), static_cast<qint64>(block.size()));
        ASSERT_TRUE(pumpUntil([&] { return peer.socket.bytesToWrite() < (1 << 20); }, 20000));
    }
    ASSERT_TRUE(pumpUntil([&] { return peer.socket.bytesToWrite() == 0; }, 20000));
}

}  // namespace

TEST(Faults, AHundredMegabytesWithoutAsteriskOrOfEmptyFramesLeaveTheTableWorking) {
    TestTable server("SERVIDOR");
    RawPeer peer(server.openServer());
    peer.send("*QUIRANDAPESCALU4.2**N:ZECA**FO:3*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.players().opponentName == "ZECA"; }));
    // The kit's own record of every frame would grow with the flood; the table must not.
    server.stopRecordingFrames();
    const long before = residentKiB();

    flood(peer, "no asterisk here, just bytes ", 100u << 20);
    peer.send("*T:123*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.options().pauseTime == 123; }, 30000));

    flood(peer, "**", 100u << 20);
    peer.send("*T:321*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.options().pauseTime == 321; }, 60000));

    // What a flood leaves behind: a log of its last lines, nothing waiting in the stream.
    EXPECT_LE(server.table.view.Memo1.lineCount(), 11);
    EXPECT_TRUE(server.table.connection().connected);
    const long grown = residentKiB() - before;
    RecordProperty("resident_growth_kib", static_cast<int>(grown));
#ifndef __SANITIZE_ADDRESS__
    // (AddressSanitizer keeps freed memory in quarantine, so its resident size says nothing.)
    EXPECT_LT(grown, 64 * 1024) << "KiB grown while flooded";
#endif
    peer.send("*<ZECA>ainda aqui?*");
    ASSERT_TRUE(pumpUntil([&] { return has(server.logTexts(), "<ZECA>ainda aqui?"); }));
}

TEST(Faults, APeerThatResetsMidHandLeavesTheSurvivorReadyForAnotherGame) {
    auto pair = std::make_unique<TablePair>();
    ScriptedPlayer s(pair->server);
    s.stopBeforeTrick = 2;
    ScriptedPlayer c(pair->client);
    c.stopBeforeTrick = 2;
    // Without the way back to a match the reset ends it.
    pair->server.table.rejoinOffered = false;
    pair->server.table.view.Novob.click();
    ASSERT_TRUE(pumpUntil(
        [&] { return has(pair->server.received, "NJ:2") || has(pair->client.received, "NJ:2"); }));
    Table& t = pair->server.table;
    ASSERT_TRUE(t.connection().connected);

    // The client's program dies: its socket is torn down without a goodbye.
    pair->client.sockets.abortConnection();
    ASSERT_TRUE(pumpUntil([&] { return !t.connection().connected; }));
    EXPECT_FALSE(t.flow().handLive);
    EXPECT_TRUE(t.view.Listen.enabled());
    EXPECT_TRUE(t.view.Connect.enabled());
    EXPECT_FALSE(t.view.CloseB.enabled());
    EXPECT_FALSE(t.view.Sua1.visible());

    // The survivor opens a new server, and a new player joins and gets a deal.
    TestTable newcomer("NOVATO");
    newcomer.connectTo(pair->server.openServer());
    ASSERT_TRUE(pumpUntil(
        [&] { return t.connection().connected && t.players().opponentName == "NOVATO"; }));
    t.view.Novob.click();
    ASSERT_TRUE(pumpUntil([&] { return has(newcomer.received, "EMB"); }));
}

// The strongest card (the manilha of Paus) lets pending events run while its status shows. A
// peer that is gone by then must not have the trick judged and the hand brought back to life
// against nobody.
TEST(Faults, APeerGoneWhileTheZapIsShownLeavesNoLiveHand) {
    auto pair = std::make_unique<TablePair>();
    Table& t = pair->server.table;
    ScriptedPlayer s(pair->server), c(pair->client);
    // The server player only leads, so it comes to a turn with the client's card on the table.
    s.beforePlay = [&](const ScriptedPlayer::Turn&) { return t.cardsOnTable() == 0; };
    // Without the way back to a match the close ends the hand at once.
    t.rejoinOffered = false;
    t.view.Novob.click();
    const auto hand = t.view.ownHand();
    int slot = 0;
    ASSERT_TRUE(pumpUntil([&] {
        for (int n = 1; n <= 3; ++n)
            if (t.cardsOnTable() == 1 && t.movesNext() && hand[n - 1]->visible() &&
                hand[n - 1]->armed().has_value())
                slot = n;
        return slot != 0;
    }));
    TableTestAccess::deal(t).serverHand[slot] = TableTestAccess::deal(t).strengthTable[1];

    pair->client.sockets.abortConnection();
    // One pass of the loop reads the end of the stream; the close it announces is still queued
    // when the server player plays.
    QThread::msleep(50);
    QCoreApplication::processEvents();
    hand[slot - 1]->clickCard();
    ASSERT_FALSE(t.connection().connected) << "the close was not handled while the zap was shown";
    pumpFor(50);
    EXPECT_FALSE(t.flow().handLive);
    EXPECT_FALSE(t.view.Sua1.visible() || t.view.Sua2.visible() || t.view.Sua3.visible());
}

// The same pending events may hold a click of the server player's own: a call pressed then would
// be a step in the middle of playing the card, sent ahead of it, and the other table would take
// the call before the card. It is lost, as a click during a pause.
TEST(Faults, ACallClickedWhileTheZapIsShownIsLost) {
    TablePair pair;
    Table& t = pair.server.table;
    ScriptedPlayer s(pair.server), c(pair.client);
    s.beforePlay = [](const ScriptedPlayer::Turn&) { return false; };
    t.view.Novob.click();
    const auto hand = t.view.ownHand();
    int slot = 0;
    ASSERT_TRUE(pumpUntil([&] {
        for (int n = 1; n <= 3; ++n)
            if (t.movesNext() && t.view.TrucoButton.enabled() && hand[n - 1]->visible() &&
                hand[n - 1]->enabled() && hand[n - 1]->armed().has_value())
                slot = n;
        return slot != 0;
    }));
    TableTestAccess::deal(t).serverHand[slot] = TableTestAccess::deal(t).strengthTable[1];
    const std::size_t sentBefore = pair.server.sent.size();
    QTimer::singleShot(0, [&] { t.view.TrucoButton.click(); });
    hand[slot - 1]->clickCard();
    ASSERT_TRUE(pumpUntil([&] { return pair.client.received.size() >= pair.server.sent.size(); }));
    const std::vector<std::string> sent(pair.server.sent.begin() + static_cast<long>(sentBefore),
                                        pair.server.sent.end());
    // The card played is the zap put in the dealt card's place, which neither engine knows: only
    // whether a call went out matters here.
    EXPECT_FALSE(has(sent, "TRUCO")) << "the call went out in the middle of the card";
    EXPECT_EQ(t.engine().hand().level, 0);
}

TEST(Faults, ASecondClientDuringAMatchWaitsAndTheMatchGoesOn) {
    TablePair pair;
    ScriptedPlayer s(pair.server), c(pair.client);
    // The players wait in the second trick while the stranger calls, then play the match out.
    s.stopBeforeTrick = c.stopBeforeTrick = 2;
    pair.server.table.view.Novob.click();
    ASSERT_TRUE(pumpUntil([&] { return has(pair.client.received, "NJ:2"); }));
    RawPeer stranger(static_cast<quint16>(
        std::stoi(pair.server.sockets.localPort(pair.server.sockets.listeningHandle()))));
    stranger.send("*QUIRANDAPESCALU4.2**N:INTRUSO**FO:1*");
    pumpFor(50);
    EXPECT_EQ(pair.server.table.trickOnTable(), 2)
        << "the match went on before the stranger called";
    s.stopBeforeTrick = c.stopBeforeTrick = 0;
    s.poke();
    c.poke();
    ASSERT_TRUE(pumpUntil([&] { return pair.client.table.view.Vitoria.visible(); }, 60000));
    EXPECT_EQ(pair.server.table.players().opponentName, "CLIENTE");
    EXPECT_TRUE(stranger.readAll(50).empty()) << "the waiting caller was answered";
    EXPECT_TRUE(pair.server.table.connection().connected);
}

// Two tables whose players have played the first trick of a match and wait in the second: what
// the client sends next meets a hand in play.
namespace {

struct InSecondTrick : TablePair {
    InSecondTrick() {
        s.stopBeforeTrick = c.stopBeforeTrick = 2;
        server.table.view.Novob.click();
        ready = pumpUntil([&] { return has(client.received, "NJ:2"); });
    }
    ScriptedPlayer s{server}, c{client};
    bool ready = false;
};

}  // namespace

// No step of the game sends "CONTINUE". A peer that sends it anyway, in the middle of a trick or
// after a hand it won, must neither skip a trick nor have that hand scored again.
TEST(Faults, ContinueFromThePeerNeitherSkipsATrickNorScoresAHandTwice) {
    InSecondTrick pair;
    ASSERT_TRUE(pair.ready);
    Table& server = pair.server.table;
    const auto sendContinues = [&] {
        const std::size_t sent = pair.server.sent.size();
        for (int i = 0; i < 3; ++i) pair.client.table.SendFrame("CONTINUE");
        pumpFor(100);
        return std::vector<std::string>(pair.server.sent.begin() + static_cast<long>(sent),
                                        pair.server.sent.end());
    };
    // In the middle of the second trick.
    EXPECT_TRUE(sendContinues().empty());
    EXPECT_EQ(server.trickOnTable(), 2);
    EXPECT_TRUE(has(pair.server.logTexts(), "CONTINUE"));

    // After a hand is settled (the player to move ran), in the second trick of the next one.
    (server.movesNext() ? server : pair.client.table).CorreButtonClick();
    ASSERT_TRUE(pumpUntil([&] {
        return server.score().serverPoints + server.score().clientPoints > 0 &&
               std::count(pair.client.received.begin(), pair.client.received.end(), "NJ:2") == 2;
    }));
    const int points = server.score().serverPoints, clientPoints = server.score().clientPoints;
    for (const std::string& frame : sendContinues())
        EXPECT_FALSE(frame.starts_with("LL") || frame.starts_with("PA:") ||
                     frame.starts_with("PB:"))
            << frame;
    EXPECT_EQ(server.score().serverPoints, points);
    EXPECT_EQ(server.score().clientPoints, clientPoints);
}

// The client's card counts only on its turn: one sent while the server player is to play (a
// second card into the same trick, say) is logged and changes nothing.
TEST(Faults, ACardOutOfTurnIsNotTaken) {
    InSecondTrick pair;
    ASSERT_TRUE(pair.ready);
    Table& server = pair.server.table;
    Table& client = pair.client.table;
    if (!server.movesNext()) {
        // The client leads the second trick: it plays, and the turn is the server player's.
        ASSERT_TRUE(pumpUntil([&] { return client.view.Sua2.armed() == rules::ActionKind::Play; }));
        client.view.Sua2.clickCard();
        ASSERT_TRUE(pumpUntil([&] { return server.cardsOnTable() == 1; }));
    }
    const int cards = server.cardsOnTable();
    ASSERT_TRUE(server.movesNext());
    const std::size_t sent = pair.server.sent.size();
    pair.client.table.SendFrame("3J:" + std::string(client.deal().clientHand[3]));
    pumpFor(100);
    EXPECT_EQ(server.cardsOnTable(), cards);
    EXPECT_EQ(server.trickOnTable(), 2);
    EXPECT_EQ(pair.server.sent.size(), sent) << pair.server.sent.back();
    EXPECT_TRUE(has(pair.server.logTexts(), "3J:" + std::string(client.deal().clientHand[3])));
}

// Messages only a server sends, sent to the server by its peer in the middle of a hand: each is
// logged as unknown and none opens a trick, arms, blinds or locks the server's table, or writes
// its results.
TEST(Faults, MessagesOnlyAServerSendsAreNotTakenFromThePeer) {
    InSecondTrick pair;
    ASSERT_TRUE(pair.ready);
    Table& server = pair.server.table;
    pumpFor(50);
    const auto handlers = [&] {
        return std::vector{server.view.Sua1.armed(), server.view.Sua2.armed(),
                           server.view.Sua3.armed()};
    };
    const auto before = handlers();
    const Bytes label5 = server.view.Label5.caption(), label8 = server.view.Label8.caption();
    const bool placar = server.view.Placar.enabled(), shown = server.view.M1.visible();
    const int points = server.score().serverPoints + server.score().clientPoints;
    const std::vector<std::string> frames = {"NJ:3",      "JOGUE",     "onze",     "escuro",
                                             "trava",     "LIMPA",     "NEW",      "1C:Ganhou",
                                             "2S:Perdeu", "=C:Ganhou", "Vencedor", "Perdedor"};
    for (const std::string& f : frames) pair.client.table.SendFrame(f);
    ASSERT_TRUE(pumpUntil([&] { return has(pair.server.received, "Perdedor"); }));
    pumpFor(50);
    EXPECT_EQ(server.trickOnTable(), 2);
    EXPECT_EQ(handlers(), before);
    EXPECT_EQ(server.view.Label5.caption(), label5);
    EXPECT_EQ(server.view.Label8.caption(), label8);
    EXPECT_EQ(server.view.Placar.enabled(), placar);
    EXPECT_EQ(server.view.M1.visible(), shown);
    EXPECT_EQ(server.score().serverPoints + server.score().clientPoints, points);
    for (ui::CardView* card : server.view.ownHand())
        if (card->visible()) {
            EXPECT_EQ(card->show(), ui::ShowMode::Face) << card->name();
        }
    const auto log = pair.server.logTexts();
    // The log keeps its last ten lines.
    for (const char* f : {"escuro", "trava", "LIMPA", "NEW", "1C:Ganhou", "=C:Ganhou", "Perdedor"})
        EXPECT_TRUE(has(log, f)) << f;
}

// A peer that keeps asking for new games and never reads the answers: what waits to be written
// to it stays bounded, and the table lets it go as if it had closed, with a red line saying why.
TEST(Faults, APeerThatNeverReadsIsLetGoOnceAMegabyteWaitsForIt) {
    TestTable server("SERVIDOR");
    // Qt in the peer takes in nothing more, so the answers back up in the kernel and then here.
    // Both kernels keep little: the system gives up a peer whose window stays shut for 30 s,
    // and on a slow machine that would otherwise come before a megabyte waits here.
    RawPeer peer(server.openServer(), 16 << 10);
    peer.socket.setReadBufferSize(1);
    peer.send("*QUIRANDAPESCALU4.2**N:ZECA**FO:3*");
    ASSERT_TRUE(pumpUntil([&] { return server.table.players().opponentName == "ZECA"; }));
    ASSERT_TRUE(capSendBufferTowards(peer.socket.localPort(), 64 << 10));
    server.stopRecordingFrames();
    const long before = residentKiB();

    std::string block;
    while (block.size() < (256u << 10)) block += "*NOVO JOGO*";
    // Up to 64 MiB of requests, each answered with 17 bytes: without a limit all of it would
    // wait here.
    for (int i = 0; i < 256 && server.table.connection().connected; ++i) {
        peer.socket.write(block.data(), static_cast<qint64>(block.size()));
        pumpUntil(
            [&] {
                return peer.socket.bytesToWrite() < (256 << 10) ||
                       !server.table.connection().connected;
            },
            20000);
    }
    RecordProperty("resident_growth_kib", static_cast<int>(residentKiB() - before));
    ASSERT_FALSE(server.table.connection().connected);
    EXPECT_TRUE(has(server.logTexts(), "Conexão fechada: o outro lado não lê o que recebe"_w));
    EXPECT_TRUE(has(server.logTexts(), "Desconectado..."));
    EXPECT_FALSE(server.sockets.hasConnectedSocket());
    EXPECT_TRUE(server.table.view.Listen.enabled());
    EXPECT_TRUE(peer.waitClosed(10000));
}
