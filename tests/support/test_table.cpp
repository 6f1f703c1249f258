// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_table.h"
#include "table/test_access.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

namespace quiranda::testing {

bool pumpUntil(const std::function<bool()>& condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(50);
    }
    return true;
}

void pumpFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TestTable::TestTable(std::string name_)
    : table(Services::throughRooms(relay, waits, dialogs, random)),
      timers(table.view, 0.0),
      name(std::move(name_)) {
    waits.instant = true;
    // The idle lights keep their own pace; everything else fires as fast as the loop turns.
    timers.setScale("Luzes", 1.0);
    timers.setScale("PiscaLuz", 1.0);
    // The wait for a client's version keeps its length too (a test may shorten it).
    timers.setScale("VersionWait", 1.0);
    // The wait for a player who lost his connection runs in logical time: a test ticks its
    // seconds (the clock's timer would otherwise fire at every turn of the loop).
    timers.setScale("Volta", 1e3);
    hooks.localAddressText = [] { return Bytes("127.0.0.1"); };
    record_.emplace(
        table, [this](std::string_view f, bool out) { (out ? sent : received).emplace_back(f); });
    table.FormCreate();
    table.FormShow();
}

TestTable::~TestTable() {
    record_.reset();
}

void choosePhoto(ui::Form& dialog, int n) {
    const ui::Control& preview = dialog["Image1"];
    for (int i = 0; i < 4 && preview.picture().index < n; ++i) dialog["SpinButton1Up"].click();
    for (int i = 0; i < 4 && preview.picture().index > n; ++i) dialog["SpinButton1Down"].click();
}

quint16 TestTable::openServer() {
    // The player's photo stays what the table holds (2 unless a test chose another).
    dialogs.scripts["TForm9"].push_front([this](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText(name);
        f.get<ui::EditView>("Edit2").setText("0");
        choosePhoto(f, table.players().myPhoto);
        f["Ok"].click();
    });
    table.ListenClick();
    EXPECT_TRUE(table.connection().listening)
        << "the open-server dialog did not take the name " << name;
    name = table.players().myName;
    // The kit's own connection dialogs are not what a test asks about.
    dialogs.shownForms.clear();
    return sockets.listeningPort();
}

void TestTable::connectTo(quint16 port) {
    dialogs.scripts["TForm8"].push_front([this, port](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText(name);
        f.get<ui::EditView>("Ipaddr").setText("127.0.0.1");
        f.get<ui::EditView>("Port").setText(std::to_string(port));
        choosePhoto(f, table.players().myPhoto);
        f["Ok"].click();
    });
    table.ConnectClick();
    EXPECT_FALSE(table.connection().isServer);
    EXPECT_FALSE(dialogs.shownForms.empty());
    name = table.players().myName;
    dialogs.shownForms.clear();
}

std::vector<std::string> TestTable::logTexts() const {
    std::vector<std::string> out;
    for (const auto& l : table.view.Memo1.lines()) out.push_back(l.text);
    return out;
}

TablePair::TablePair() {
    const quint16 port = server.openServer();
    client.connectTo(port);
    // Joined once both know each other and the choice of the rule set has been answered, so
    // that no frame of the connection's start arrives in the middle of a test's own.
    const bool joined = pumpUntil([&] {
        return server.table.connection().connected && client.table.connection().connected &&
               server.table.players().opponentName == client.name &&
               client.table.players().opponentName == server.name &&
               std::any_of(server.received.begin(), server.received.end(),
                           [](const std::string& f) { return f.starts_with("REGRAS:OK:"); });
    });
    EXPECT_TRUE(joined) << "the two tables did not connect";
}

RawPeer::RawPeer(quint16 port, int receiveWindow, const char* from) {
    if (from || receiveWindow > 0)
        socket.bind(from ? QHostAddress(QString::fromLatin1(from)) : QHostAddress::LocalHost, 0);
    if (receiveWindow > 0) {
        // Bound first so that the socket exists, and its window is set, before the handshake
        // fixes the window's scale.
        socket.setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, receiveWindow);
    }
    socket.connectToHost("127.0.0.1", port);
    EXPECT_TRUE(pumpUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
}

void RawPeer::send(std::string_view bytes) {
    socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    socket.flush();
}

std::string RawPeer::readAll(int waitMs) {
    pumpFor(waitMs);
    const QByteArray b = socket.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

bool RawPeer::waitClosed(int timeoutMs) {
    return pumpUntil([&] { return socket.state() == QAbstractSocket::UnconnectedState; },
                     timeoutMs);
}

DealtHand::DealtHand() {
    server.table.view.Placar.setEnabled(true);
    TableTestAccess::deal(server.table).clientCuts = false;
    server.table.StartHand();
    Table& c = client.table;
    EXPECT_TRUE(pumpUntil([&] { return c.view.deck[7].armed() == rules::ActionKind::Cut; }));
    c.view.deck[7].clickCard();
    EXPECT_TRUE(pumpUntil([&] { return server.table.view.Sua1.enabled(); }));
}

}  // namespace quiranda::testing
