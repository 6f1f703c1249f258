// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The socket component: one listening socket and one connected socket, asynchronous
// notifications, text send and receive. Errors arrive through the error event with the
// component's English descriptions of the Windows Sockets codes.
#include <functional>
#include <string>
#include <string_view>

#include "rules/text.h"

namespace quiranda {

using SocketHandle = int;  // 0: no socket

class SocketEvents {
  public:
    virtual ~SocketEvents() = default;
    virtual void Sockets1SessionAvailable(SocketHandle listener) = 0;
    virtual void Sockets1SessionConnected(SocketHandle socket) = 0;
    virtual void Sockets1DataAvailable(SocketHandle socket) = 0;
    virtual void Sockets1SessionClosed(SocketHandle socket) = 0;
    virtual void Sockets1ErrorOccurred(SocketHandle socket, std::string_view description,
                                       int code) = 0;
    // The peer stopped reading while the table kept writing: more than MaximumSendBacklog bytes
    // waited to leave, and the component has dropped the connection. By default the same as the
    // peer closing it.
    virtual void Sockets1SendBacklogFull(SocketHandle socket) { Sockets1SessionClosed(socket); }
};

class SocketService {
  public:
    virtual ~SocketService() = default;

    // Published settings: the address or host name to connect to, and the port as a number or a
    // service name.
    Bytes IPAddr = "127.0.0.1";
    Bytes Port = "5000";
    // The local address a server listens on; empty for every address of this computer.
    Bytes ListenAddr;
    int MaximumReceiveLength = 8192;
    // At most this many written bytes wait for a peer that does not read; past it the
    // connection is dropped (Sockets1SendBacklogFull) rather than the memory growing.
    long long MaximumSendBacklog = 1 << 20;

    virtual void setEvents(SocketEvents* events) = 0;
    // Where a listen can be reached, for the player to read: the address given in ListenAddr,
    // or the addresses of this computer's network interfaces when it listens on all of them.
    virtual Bytes listenAddresses() const { return ListenAddr; }
    // The component's own message box (a host name that does not resolve).
    std::function<void(std::string_view caption, std::string_view text)> showMessage;

    // A service that stands in front of another hands it these settings before using it.
    void giveSettingsTo(SocketService& inner) const {
        inner.IPAddr = IPAddr;
        inner.Port = Port;
        inner.ListenAddr = ListenAddr;
        inner.MaximumReceiveLength = MaximumReceiveLength;
        inner.MaximumSendBacklog = MaximumSendBacklog;
        inner.showMessage = showMessage;
    }

    // Listens on every local address at Port with a queue of 5; returns the listening handle,
    // or 0 after reporting an error.
    virtual SocketHandle listen() = 0;
    // Connects to IPAddr:Port without blocking; the outcome arrives as an event. IPAddr is tried
    // as a numeric address (IPv4, or IPv6 with or without brackets) and otherwise looked up as a
    // host name, also without blocking; a name that does not resolve goes to showMessage and no
    // connection is attempted.
    virtual void connect() = 0;
    // Takes the waiting connection; it becomes the connected socket.
    virtual SocketHandle accept() = 0;
    // One write of the whole text on the connected socket, handed to the network at once: it
    // leaves before anything the caller does next.
    virtual void sendText(std::string_view text) = 0;
    // At most MaximumReceiveLength bytes from the current socket; empty when nothing is there.
    virtual Bytes receiveText() = 0;
    // Shuts the connected socket down and closes it at once (what was already written still
    // leaves first); a connection still being made or looked up is given up.
    virtual void disconnect() = 0;
    // Closes the listening socket.
    virtual void cancelListen() = 0;

    virtual bool hasConnectedSocket() const = 0;
    virtual bool hasListeningSocket() const = 0;
    // A caller waits in the listening queue, not yet taken.
    virtual bool hasPendingConnection() const { return false; }
    virtual SocketHandle listeningHandle() const = 0;
    virtual SocketHandle connectedHandle() const = 0;
    virtual void setCurrentSocket(SocketHandle socket) = 0;

    virtual Bytes peerAddress(SocketHandle socket) const = 0;
    virtual Bytes peerPort(SocketHandle socket) const = 0;
    virtual Bytes localAddress() const = 0;
    virtual Bytes localPort(SocketHandle socket) const = 0;
};

// The component's descriptions of the Windows Sockets error codes ("Not a WinSock error" for
// codes it does not know).
std::string_view winsockDescription(int code);

}  // namespace quiranda
