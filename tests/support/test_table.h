// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A complete table with the services a test wants: the real loopback socket, waits that take no
// time, dialogs answered by a script, a fixed shuffle seed, timers firing as fast as the event
// loop turns. Two of them play each other over 127.0.0.1.
#include <QTcpSocket>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/seat_dialogs.h"
#include "net/qt_sockets.h"
#include "net/relay_link.h"
#include "table/qt_services.h"
#include "table/table.h"

namespace quiranda::testing {

// A test's dialogs are answered by its script, as at any seat nobody looks at.
using bot::SeatDialogs;
using bot::ShownBox;

class FixedRandom : public RandomSource {
  public:
    std::uint32_t next = 20261218;
    std::uint32_t seed() override { return next++; }
};

// Runs the event loop until the condition holds or the time is up; returns the condition.
bool pumpUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Whether the frames (or log lines) hold s, and where its first copy is (-1: nowhere).
inline bool has(const std::vector<std::string>& v, std::string_view s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
inline int indexOf(const std::vector<std::string>& v, std::string_view s) {
    auto it = std::find(v.begin(), v.end(), s);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}
// Runs the event loop for a while (to let frames that should not come, not come).
void pumpFor(int ms);
// Steps a connection dialog's photo spin button until the preview shows photo n (1 to 4).
void choosePhoto(ui::Form& dialog, int n);

class TestTable {
  public:
    explicit TestTable(std::string name = "ANA");
    ~TestTable();

    QtSockets sockets;
    // The table reaches its socket through a meeting server's link, which passes everything
    // through until a test opens or joins a room.
    RelayLink relay{sockets};
    QtWaits waits;
    SeatDialogs dialogs;
    FixedRandom random;
    Table table;
    TableHooks hooks{table};  // the address shown; a test adds the computer's seat, the focus
    TimerDriver timers;

    std::string name;
    std::vector<std::string> sent;      // frames written by this table, in order
    std::vector<std::string> received;  // frames received, as the table took them up, in order

    // Opens the server on an ephemeral port of this machine and returns the port, through the
    // Listen button's own dialog answered with `name`, port "0" and the table's photo.
    quint16 openServer();
    // Connects to a server on 127.0.0.1 through the Connect button's dialog, answered the same
    // way. The outcome arrives as events: pump until it is there.
    void connectTo(quint16 port);

    std::vector<std::string> logTexts() const;
    // Stops keeping `sent` and `received` (a flood a test does not read).
    void stopRecordingFrames() { record_.reset(); }

  private:
    std::optional<TableWatch> record_;
};

// Two tables connected over loopback, identities exchanged.
struct TablePair {
    TablePair();
    TestTable server{"SERVIDOR"};
    TestTable client{"CLIENTE"};
};

// Two connected tables in a hand dealt after the client's cut: the server player leads.
struct DealtHand : TablePair {
    DealtHand();
};

// A raw TCP peer for tests that must speak bytes the game would never send.
class RawPeer {
  public:
    // A receive window of `receiveWindow` bytes, fixed before connecting, keeps the peer's
    // kernel from taking in megabytes it never reads (0: the system's own, growing window).
    // `from` is the local address to call from (another address of the loopback network).
    explicit RawPeer(quint16 port, int receiveWindow = 0, const char* from = nullptr);
    void send(std::string_view bytes);
    std::string readAll(int waitMs = 200);
    bool waitClosed(int timeoutMs = 3000);
    QTcpSocket socket;
};

}  // namespace quiranda::testing
