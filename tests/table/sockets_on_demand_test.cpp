// SPDX-License-Identifier: GPL-3.0-or-later
// The socket component loaded on first use: nothing is loaded while the table only asks about
// sockets or this computer's address, the first listen loads it with the table's settings and
// its events reach the table, and a missing module is an error the player can read, not a crash.
#include <gtest/gtest.h>

#include <QHostInfo>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "net/sockets_on_demand.h"
#include "rules/errors.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

struct Heard : SocketEvents {
    std::vector<std::string> events;
    void Sockets1SessionAvailable(SocketHandle) override { events.push_back("available"); }
    void Sockets1SessionConnected(SocketHandle) override { events.push_back("connected"); }
    void Sockets1DataAvailable(SocketHandle) override { events.push_back("data"); }
    void Sockets1SessionClosed(SocketHandle) override { events.push_back("closed"); }
    void Sockets1ErrorOccurred(SocketHandle, std::string_view, int code) override {
        events.push_back("error " + std::to_string(code));
    }
};

void expectNoSocket(const SocketService& s) {
    EXPECT_FALSE(s.hasConnectedSocket());
    EXPECT_FALSE(s.hasListeningSocket());
    EXPECT_FALSE(s.hasPendingConnection());
    EXPECT_EQ(s.listeningHandle(), 0);
    EXPECT_EQ(s.connectedHandle(), 0);
    EXPECT_EQ(s.peerAddress(0), "");
    EXPECT_EQ(s.localPort(0), "0");
}

// The address the "IP: " label has always shown, as Qt Network finds it.
std::string addressAsQtFindsIt() {
    QHostAddress named;
    for (const QHostAddress& a : QHostInfo::fromName(QHostInfo::localHostName()).addresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol) {
            named = a;
            break;
        }
    if (!named.isNull() && !named.isLoopback()) return named.toString().toStdString();
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback())
            return a.toString().toStdString();
    return named.isNull() ? "0.0.0.0" : named.toString().toStdString();
}

}  // namespace

TEST(SocketsOnDemand, LoadsOnTheFirstListenAndServesAPeer) {
    Heard heard;
    SocketsOnDemand sockets({QUIRANDA_TEST_MODULE_DIR});
    sockets.setEvents(&heard);
    // Questions, a disconnect and a read with no socket yet leave the network unloaded.
    sockets.disconnect();
    sockets.cancelListen();
    EXPECT_EQ(sockets.receiveText(), "");
    expectNoSocket(sockets);
    EXPECT_EQ(sockets.localAddress(), addressAsQtFindsIt());
    ASSERT_FALSE(sockets.loaded());

    // The settings given before the load are the ones the listen uses.
    sockets.Port = "0";
    sockets.ListenAddr = "127.0.0.1";
    sockets.MaximumReceiveLength = 4;
    const SocketHandle listener = sockets.listen();
    ASSERT_TRUE(sockets.loaded());
    ASSERT_TRUE(sockets.hasListeningSocket());
    EXPECT_EQ(sockets.listeningHandle(), listener);
    EXPECT_EQ(sockets.listenAddresses(), "127.0.0.1");
    const quint16 port = static_cast<quint16>(std::stoi(sockets.localPort(listener)));
    ASSERT_NE(port, 0);

    QTcpSocket peer;
    peer.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([&] { return has(heard.events, "available"); }));
    sockets.accept();
    ASSERT_TRUE(sockets.hasConnectedSocket());
    peer.write("OLA!MAIS");
    ASSERT_TRUE(pumpUntil([&] { return has(heard.events, "data"); }));
    EXPECT_EQ(sockets.receiveText(), "OLA!");
    sockets.sendText("BOM");
    ASSERT_TRUE(pumpUntil([&] { return peer.bytesAvailable() >= 3; }));
    EXPECT_EQ(peer.readAll(), "BOM");
    sockets.disconnect();
    sockets.cancelListen();
    expectNoSocket(sockets);
}

TEST(SocketsOnDemand, AMissingModuleIsAReadableErrorOnlyWhenTheNetworkIsNeeded) {
    QTemporaryDir empty;
    SocketsOnDemand sockets({empty.path()});
    expectNoSocket(sockets);
    for (const auto& use : std::vector<std::function<void()>>{[&] { sockets.listen(); },
                                                              [&] { sockets.connect(); }}) {
        try {
            use();
            ADD_FAILURE() << "no error without the module";
        } catch (const QuirandaError& e) {
            EXPECT_NE(std::string(e.what()).find("quiranda-sockets"), std::string::npos);
        }
    }
    EXPECT_FALSE(sockets.loaded());
}
