// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The socket component, loaded the first time the table needs the network. The window starts
// without Qt Network and its libraries (Kerberos, GSSAPI, the proxy resolver): the component
// lives in a small module of its own (quiranda-sockets.so) that is loaded on the first listen
// or connect. Until then there is no socket, and every question about one answers as the
// component does with none; the computer's own address needs no socket.
#include <QLibrary>
#include <QStringList>
#include <memory>

#include "net/sockets.h"

namespace quiranda {

class SocketsOnDemand : public SocketService {
  public:
    // The module is looked for in each of `folders`, in order.
    explicit SocketsOnDemand(QStringList folders);
    ~SocketsOnDemand() override;
    SocketsOnDemand(const SocketsOnDemand&) = delete;
    SocketsOnDemand& operator=(const SocketsOnDemand&) = delete;

    // Where the window's module is: beside the program (a build), then the private library
    // folder of an install, found from the program's folder.
    static QStringList programFolders();
    static constexpr const char* kModuleName = "quiranda-sockets";

    bool loaded() const { return inner_ != nullptr; }

    void setEvents(SocketEvents* events) override;
    SocketHandle listen() override;
    void connect() override;
    SocketHandle accept() override;
    void sendText(std::string_view text) override;
    Bytes receiveText() override;
    void disconnect() override;
    void cancelListen() override;

    bool hasConnectedSocket() const override;
    bool hasListeningSocket() const override;
    bool hasPendingConnection() const override;
    SocketHandle listeningHandle() const override;
    SocketHandle connectedHandle() const override;
    void setCurrentSocket(SocketHandle socket) override;

    Bytes peerAddress(SocketHandle socket) const override;
    Bytes peerPort(SocketHandle socket) const override;
    Bytes localAddress() const override;
    Bytes listenAddresses() const override;
    Bytes localPort(SocketHandle socket) const override;

  private:
    // The component, loaded now if it was not; throws AppException when the module is missing
    // or broken, which the error box shows.
    SocketService& component() const;
    // The published settings, as they are now, handed to the component.
    SocketService& withSettings() const;

    QStringList folders_;
    SocketEvents* events_ = nullptr;
    mutable QLibrary module_;
    mutable std::unique_ptr<SocketService> inner_;
};

}  // namespace quiranda
