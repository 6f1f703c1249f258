// SPDX-License-Identifier: GPL-3.0-or-later
// Received frames are handled in the order they arrived, however the reads cut them and whatever
// a handler waits in: the shuffle blink before a cut, the truco question, the hand-of-eleven
// question, an error box. A raw server writes the server side's frames; the client table reads
// them in reads of planned sizes.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rules/frames.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// The server side in raw bytes: the table connects to it and the test writes for it.
struct RawServer {
    RawServer() { EXPECT_TRUE(listener.listen(QHostAddress::LocalHost, 0)); }
    bool accept() {
        if (!pumpUntil([&] { return listener.hasPendingConnections(); })) return false;
        peer = listener.nextPendingConnection();
        return true;
    }
    void send(const std::string& bytes) {
        peer->write(bytes.data(), static_cast<qint64>(bytes.size()));
        peer->flush();
    }
    // Everything the table has written so far, and whether it holds `text` by now.
    bool heard(std::string_view text) {
        return pumpUntil([&] {
            heardBytes += peer->readAll().toStdString();
            return heardBytes.find(text) != std::string::npos;
        });
    }
    QTcpServer listener;
    QTcpSocket* peer = nullptr;
    std::string heardBytes;
};

// Hands the table its data in reads of the planned sizes, then in reads as large as they come.
class PlannedReads : public SocketEvents {
  public:
    PlannedReads(TestTable& t, std::vector<int> sizes) : t_(t), sizes_(std::move(sizes)) {
        t_.sockets.setEvents(this);
    }
    ~PlannedReads() override { t_.sockets.setEvents(&t_.table); }
    PlannedReads(const PlannedReads&) = delete;
    PlannedReads& operator=(const PlannedReads&) = delete;

    void Sockets1DataAvailable(SocketHandle h) override {
        t_.sockets.MaximumReceiveLength = next_ < sizes_.size() ? sizes_[next_++] : 8192;
        t_.table.Sockets1DataAvailable(h);
    }
    void Sockets1SessionAvailable(SocketHandle h) override { t_.table.Sockets1SessionAvailable(h); }
    void Sockets1SessionConnected(SocketHandle h) override { t_.table.Sockets1SessionConnected(h); }
    void Sockets1SessionClosed(SocketHandle h) override { t_.table.Sockets1SessionClosed(h); }
    void Sockets1ErrorOccurred(SocketHandle h, std::string_view d, int code) override {
        t_.table.Sockets1ErrorOccurred(h, d, code);
    }

  private:
    TestTable& t_;
    std::vector<int> sizes_;
    std::size_t next_ = 0;
};

// The client's hand, the server's, the turned-up card and the server player's first card.
const std::vector<std::string> kDeal = {"CORTAR:N", "ME:Esperando SERVIDOR, Cortar", "C:4 P7 C10E",
                                        "CC:5 M6 E12P", "MA:A C"};
const std::vector<std::string> kServerLeads = {"VcJoga:1", "ME:Esperando SERVIDOR, Jogar",
                                               "1M:5 M"};
const std::vector<std::string> kClientsTurn = {"VcJoga:0", "ME:SUA VEZ...", "JOGUE"};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// A hand whose frames the server side writes at once while one of them makes the client wait.
struct Nesting {
    const char* name;
    std::vector<std::string> frames;
    std::string waitsIn;               // the frame whose handler waits
    std::vector<std::string> answers;  // what the client answers before it plays
};

const Nesting kNestings[] = {
    // The trace of a stalled match: the deal and the server player's first card arrive while
    // the client still blinks for the shuffle.
    {"the shuffle blink",
     join({{"N:SERVIDOR", "FO:2", "NEW", "EMB"}, kDeal, kServerLeads, kClientsTurn}),
     "CORTAR:N",
     {}},
    {"the truco question",
     join({{"N:SERVIDOR", "FO:2", "NEW", "EMB"},
           kDeal,
           {"VcJoga:1", "<SERVIDOR>TRUCO!!!", "TRUCO", "<SERVIDOR>vai?",
            "ME:Esperando SERVIDOR, Jogar", "1M:5 M"},
           kClientsTurn}),
     "TRUCO",
     {"TR:SIM"}},
    {"the hand-of-eleven question",
     join({{"N:SERVIDOR", "FO:2", "NEW", "PA:11", "PB:5", "EMB"},
           kDeal,
           {"trava", "onze", "<SERVIDOR>joga?"},
           kClientsTurn}),
     "onze",
     {"destrava", "OR:1"}},
    {"an error box",
     join({{"N:SERVIDOR", "FO:2", "NEW", "EMB", "CORTAR:N", "C:4 P7 C10E", "PA:x", "CC:5 M6 E12P",
            "MA:A C"},
           kServerLeads,
           kClientsTurn}),
     "PA:x",
     {}},
};

std::string bytesOf(const std::vector<std::string>& frames) {
    std::string out;
    for (const std::string& f : frames) out += frame(f);
    return out;
}

struct ReadPlan {
    std::string name;
    std::vector<int> sizes;
};

// Reads of one byte, of one frame each, cut once at every position, and cut at random.
std::vector<ReadPlan> readPlans(const std::vector<std::string>& frames) {
    const int total = static_cast<int>(bytesOf(frames).size());
    std::vector<ReadPlan> plans;
    plans.push_back({"one byte at a time", std::vector<int>(static_cast<std::size_t>(total), 1)});
    ReadPlan byFrame{"one frame a read", {}};
    for (const std::string& f : frames) byFrame.sizes.push_back(static_cast<int>(f.size()) + 2);
    plans.push_back(byFrame);
    for (int k = 1; k < total; ++k) plans.push_back({"cut at " + std::to_string(k), {k}});
    std::mt19937 random(21);
    for (int n = 0; n < 20; ++n) {
        ReadPlan p{"random cuts " + std::to_string(n), {}};
        for (int left = total; left > 0;) {
            const int size = std::uniform_int_distribution<int>(1, 40)(random);
            p.sizes.push_back(size);
            left -= size;
        }
        plans.push_back(p);
    }
    return plans;
}

// Connects a client table to the raw server, reading as planned, and feeds it a hand's frames
// while `waitsIn` holds it: the client must take each frame only after the one before has been
// handled, and play on.
void playThrough(const Nesting& nesting, const ReadPlan& plan) {
    SCOPED_TRACE(std::string(nesting.name) + ", " + plan.name);
    RawServer server;
    TestTable client("CLIENTE");
    PlannedReads reads(client, plan.sizes);
    Table& c = client.table;
    // The blink runs only when the test says: it must still be running while frames arrive.
    const bool holdBlink = nesting.waitsIn == "CORTAR:N";
    if (holdBlink) client.timers.setScale("Em", 1e5);

    std::size_t handledWhileWaiting = 0;
    std::size_t waitingBehind = 0;
    const auto waiting = std::find(nesting.frames.begin(), nesting.frames.end(), nesting.waitsIn);
    const auto later = static_cast<std::size_t>(nesting.frames.end() - waiting - 1);
    // Inside the wait: everything after the waiting frame has arrived, and none of it was taken.
    auto whileWaiting = [&] {
        EXPECT_TRUE(pumpUntil([&] { return c.framesWaiting() == later; }));
        waitingBehind = c.framesWaiting();
        handledWhileWaiting = client.received.size();
    };
    QTimer blinkHolder;
    if (holdBlink) {
        QObject::connect(&blinkHolder, &QTimer::timeout, [&] {
            if (!has(client.received, "CORTAR:N") || !c.view.Em.enabled()) return;
            blinkHolder.stop();
            whileWaiting();
            while (c.view.Em.enabled()) c.view.Em.tick();
        });
        blinkHolder.start(0);
    }
    client.dialogs.scripts["TForm7"].push_back([&](ui::Form& f) {
        whileWaiting();
        f["SIM"].click();
    });
    client.dialogs.scripts["TForm12"].push_back([&](ui::Form& f) {
        whileWaiting();
        f["Sim"].click();
    });
    client.dialogs.whileBoxOpen = [&](const ShownBox&) { whileWaiting(); };

    client.connectTo(server.listener.serverPort());
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(pumpUntil([&] { return c.connection().connected; }));
    server.send(bytesOf(nesting.frames));

    ASSERT_TRUE(pumpUntil([&] { return client.received.size() == nesting.frames.size(); }));
    EXPECT_EQ(client.received, nesting.frames);
    EXPECT_EQ(waitingBehind, later);
    // Up to and with the frame that waited, nothing more.
    EXPECT_EQ(handledWhileWaiting, nesting.frames.size() - later);

    // The hand goes on: the client's turn, its own cards, the server player's card on the table.
    ASSERT_TRUE(pumpUntil([&] { return c.view.Sua1.armed() == rules::ActionKind::Play; }));
    EXPECT_TRUE(c.view.Sua1.visible() && c.view.Sua1.enabled());
    EXPECT_EQ(c.deal().clientHand[1], "4 P");
    EXPECT_EQ(c.deal().serverHand[3], "12P");
    c.view.Sua1.clickCard();
    std::string replies;
    for (const std::string& a : nesting.answers) replies += frame(a);
    replies += frame("1J:4 P");
    EXPECT_TRUE(server.heard(replies)) << server.heardBytes;
}

}  // namespace

TEST(FrameOrder, EveryFrameWaitsForTheOnesBeforeItWhateverTheReadsAndTheWaits) {
    for (const Nesting& nesting : kNestings)
        for (const ReadPlan& plan : readPlans(nesting.frames)) {
            playThrough(nesting, plan);
            if (::testing::Test::HasFailure()) return;
        }
}

// The connection ends while frames wait behind an open question: the end acts at once (the
// question closes with the table), and what the old connection sent is never handled, neither
// then nor on the next connection.
TEST(FrameOrder, FramesWaitingWhenTheConnectionEndsAreDropped) {
    TestTable client("CLIENTE");
    Table& c = client.table;
    auto server = std::make_unique<RawServer>();
    bool stillOpen = true;
    client.dialogs.scripts["TForm7"].push_back([&](ui::Form& f) {
        EXPECT_TRUE(pumpUntil([&] { return c.framesWaiting() == 2; }));
        server->peer->disconnectFromHost();
        EXPECT_TRUE(pumpUntil([&] { return !c.connection().connected; }));
        stillOpen = f.isOpen();
        f["SIM"].click();
    });
    client.connectTo(server->listener.serverPort());
    ASSERT_TRUE(server->accept());
    ASSERT_TRUE(pumpUntil([&] { return c.connection().connected; }));
    const std::vector<std::string> hand =
        join({{"N:SERVIDOR", "NEW", "EMB"}, kDeal, {"VcJoga:1", "TRUCO", "ME:depois", "T:55"}});
    server->send(bytesOf(hand));
    ASSERT_TRUE(pumpUntil([&] { return !c.connection().connected; }));
    pumpFor(20);
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(client.received.back(), "TRUCO");
    EXPECT_EQ(c.framesWaiting(), 0u);
    EXPECT_NE(c.view.Display.caption(), "depois");
    EXPECT_NE(c.options().pauseTime, 55);

    server = std::make_unique<RawServer>();
    client.connectTo(server->listener.serverPort());
    ASSERT_TRUE(server->accept());
    ASSERT_TRUE(pumpUntil([&] { return c.connection().connected; }));
    server->send(bytesOf({"N:OUTRO"}));
    ASSERT_TRUE(pumpUntil([&] { return c.players().opponentName == "OUTRO"; }));
    EXPECT_EQ(client.received.back(), "N:OUTRO");
    EXPECT_FALSE(has(client.received, "ME:depois"));
}
