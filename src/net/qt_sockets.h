// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The socket component on Qt Network. Events are delivered from the Qt event loop, one at a time,
// each handler returning before the next event starts: data that is still waiting after a read
// of at most MaximumReceiveLength bytes is announced again by a further data event, so one busy
// connection never keeps the window from its clicks and timers.
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <optional>

#include "net/sockets.h"

namespace quiranda {

// What Qt reports (its error and its message), as the Windows Sockets code the error texts name
// (winsockDescription); 0 when there is none.
int winsockCode(QAbstractSocket::SocketError e, const QString& message);

class QtSockets : public SocketService {
  public:
    static constexpr qint64 kReadBufferBytes = 64 * 1024;
    QtSockets();
    ~QtSockets() override;

    void setEvents(SocketEvents* events) override { events_ = events; }
    SocketHandle listen() override;
    void connect() override;
    SocketHandle accept() override;
    void sendText(std::string_view text) override;
    Bytes receiveText() override;
    void disconnect() override;
    void cancelListen() override;

    bool hasConnectedSocket() const override { return socket_ != nullptr; }
    bool hasListeningSocket() const override { return server_ != nullptr; }
    bool hasPendingConnection() const override {
        return server_ && server_->hasPendingConnections();
    }
    SocketHandle listeningHandle() const override { return server_ ? serverHandle_ : 0; }
    SocketHandle connectedHandle() const override { return socket_ ? socketHandle_ : 0; }
    void setCurrentSocket(SocketHandle) override {}

    Bytes peerAddress(SocketHandle socket) const override;
    Bytes peerPort(SocketHandle socket) const override;
    Bytes localAddress() const override;
    Bytes listenAddresses() const override;
    Bytes localPort(SocketHandle socket) const override;

    // The port the listening socket is bound to (an ephemeral one when Port is "0").
    quint16 listeningPort() const;

    // Told from the event loop, once the step that did it is over, whenever the connected or the
    // listening socket came, went or was replaced: whoever watches over the connection waits for
    // this rather than looking again and again.
    std::function<void()> onSocketsChanged;

  private:
    void adopt(QTcpSocket* socket);
    static void noticeSilentLoss(QTcpSocket* socket);
    void dropSocket();
    void abortLookup();

  public:
    // Drops the connection at once, as a program that dies does: no goodbye, no events here.
    void abortConnection();

  private:
    // The error event now (a failing call) or from the event loop (what Qt reports later).
    void report(SocketHandle h, int code);
    void post(SocketHandle h, int code, QTcpSocket* socket);
    void announceData();
    void startConnect(const QHostAddress& address, std::optional<quint16> port);
    void socketsChanged();

    SocketEvents* events_ = nullptr;
    QObject context_;  // owns the Qt objects and their connections
    QTcpServer* server_ = nullptr;
    QTcpSocket* socket_ = nullptr;
    SocketHandle serverHandle_ = 0;
    SocketHandle socketHandle_ = 0;
    SocketHandle nextHandle_ = 100;
    bool dataEventQueued_ = false;
    bool backlogFull_ = false;  // the connected socket was dropped for a peer that never reads
    bool changeQueued_ = false;
    int lookupId_ = -1;
};

}  // namespace quiranda
