// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/qt_sockets.h"

#include "net/local_address.h"

#include <QHostInfo>
#include <QNetworkInterface>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace quiranda {

std::string_view winsockDescription(int code) {
    switch (code) {
        case 10004:
            return "Interrupted system call";
        case 10009:
            return "Bad file number";
        case 10013:
            return "Permission denied";
        case 10014:
            return "Bad address";
        case 10022:
            return "Invalid argument";
        case 10024:
            return "Too many open files";
        case 10035:
            return "Operation would block";
        case 10036:
            return "Operation now in progress";
        case 10037:
            return "Operation already in progress";
        case 10038:
            return "Socket operation on non-socket";
        case 10039:
            return "Destination address required";
        case 10040:
            return "Message too long";
        case 10041:
            return "Protocol wrong type for socket";
        case 10042:
            return "Bad protocol option";
        case 10043:
            return "Protocol not supported";
        case 10044:
            return "Socket type not supported";
        case 10045:
            return "Operation not supported on socket";
        case 10046:
            return "Protocol family not supported";
        case 10047:
            return "Address family not supported by protocol family";
        case 10048:
            return "Address already in use";
        case 10049:
            return "Can't assign requested address";
        case 10050:
            return "Network is down";
        case 10051:
            return "Network is unreachable";
        case 10052:
            return "Net dropped connection or reset";
        case 10053:
            return "Software caused connection abort";
        case 10054:
            return "Connection reset by peer";
        case 10055:
            return "No buffer space available";
        case 10056:
            return "Socket is already connected";
        case 10057:
            return "Socket is not connected";
        case 10058:
            return "Can't send after socket shutdown";
        case 10059:
            return "Too many references, can't splice";
        case 10060:
            return "Connection timed out";
        case 10061:
            return "Connection refused";
        case 10062:
            return "Too many levels of symbolic links";
        case 10063:
            return "File name too long";
        case 10064:
            return "Host is down";
        case 10065:
            return "No route to Host";
        case 10091:
            return "Network subsystem is unavailable";
        case 10092:
            return "WINSOCK DLL Version out of range";
        case 10093:
            return "Winsock not loaded yet";
        case 11001:
            return "Host not found";
        case 11002:
            return "Non-authoritative 'Host not found' (try again or check DNS setup)";
        case 11003:
            return "Non-recoverable errors: FORMERR, REFUSED, NOTIMP";
        case 11004:
            return "Valid name, no data record (check DNS setup)";
        default:
            return "Not a WinSock error";
    }
}

namespace {

// Qt folds many system errors into NetworkError and keeps the difference only in its message:
// either one of its own English texts or the system's text for the errno. Both are compared, so
// the player still reads "Connection timed out" rather than a generic network failure.
int codeFromMessage(const QString& message) {
    struct Known {
        int sysErrno;
        int winsock;
        const char* qtText;
    };
    static const Known known[] = {
        {ECONNREFUSED, 10061, "Connection refused"},
        {ECONNRESET, 10054, "Connection reset by peer"},
        {ECONNABORTED, 10053, nullptr},
        {ETIMEDOUT, 10060, "Connection timed out"},
        {EHOSTUNREACH, 10065, "Host unreachable"},
        {ENETUNREACH, 10051, "Network unreachable"},
        {ENETDOWN, 10050, nullptr},
        {EHOSTDOWN, 10064, nullptr},
        {ENETRESET, 10052, "Network dropped connection on reset"},
        {EADDRINUSE, 10048, "The bound address is already in use"},
        {EADDRNOTAVAIL, 10049, "The address is not available"},
        {ENOTCONN, 10057, nullptr},
        {ENOBUFS, 10055, nullptr},
    };
    for (const Known& k : known) {
        if (k.qtText && message == QLatin1String(k.qtText)) return k.winsock;
        if (message == QString::fromLocal8Bit(std::strerror(k.sysErrno))) return k.winsock;
    }
    return 0;
}

}  // namespace

int winsockCode(QAbstractSocket::SocketError e, const QString& message) {
    if (e == QAbstractSocket::NetworkError || e == QAbstractSocket::UnknownSocketError)
        if (const int code = codeFromMessage(message)) return code;
    switch (e) {
        case QAbstractSocket::ConnectionRefusedError:
            return 10061;
        case QAbstractSocket::HostNotFoundError:
            return 11001;
        case QAbstractSocket::SocketAccessError:
            return 10013;
        case QAbstractSocket::SocketResourceError:
            return 10055;
        case QAbstractSocket::SocketTimeoutError:
            return 10060;
        case QAbstractSocket::DatagramTooLargeError:
            return 10040;
        case QAbstractSocket::NetworkError:
            return 10051;
        case QAbstractSocket::AddressInUseError:
            return 10048;
        case QAbstractSocket::SocketAddressNotAvailableError:
            return 10049;
        case QAbstractSocket::UnsupportedSocketOperationError:
            return 10045;
        case QAbstractSocket::RemoteHostClosedError:
            return 10054;
        case QAbstractSocket::TemporaryError:
            return 10035;
        default:
            return 0;
    }
}

namespace {

Bytes latin(const QString& s) {
    return s.toLatin1().toStdString();
}

QString qtext(const Bytes& b) {
    return QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size()));
}

// Port is a number or a service name ("telnet").
std::optional<quint16> portNumber(const Bytes& text) {
    bool ok = false;
    const uint n = qtext(text).trimmed().toUInt(&ok);
    if (ok) return n <= 65535 ? std::optional<quint16>(static_cast<quint16>(n)) : std::nullopt;
    if (text.empty()) return std::nullopt;
    if (const servent* s = getservbyname(text.c_str(), "tcp")) return ntohs(s->s_port);
    return std::nullopt;
}

// Peers reached through the dual-stack listening socket show their IPv4 address in its
// IPv6-mapped form; the log shows the dotted address players know.
QHostAddress plain(const QHostAddress& a) {
    bool isV4 = false;
    const quint32 v4 = a.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : a;
}

constexpr int kUnknownService = 11004;
constexpr int kBadAddress = 10049;
constexpr int kConnectionRefused = 10061;

}  // namespace

QtSockets::QtSockets() = default;

QtSockets::~QtSockets() {
    abortLookup();
    dropSocket();
    cancelListen();
}

SocketHandle QtSockets::listen() {
    cancelListen();
    server_ = new QTcpServer(&context_);
    server_->setListenBacklogSize(5);
    socketsChanged();
    serverHandle_ = nextHandle_++;
    const SocketHandle h = serverHandle_;
    const std::optional<quint16> port = portNumber(Port);
    if (!port) {
        report(h, kUnknownService);
        return h;
    }
    // QHostAddress::Any is dual-stack: players may join over IPv4 or IPv6.
    QHostAddress where(QHostAddress::Any);
    if (!ListenAddr.empty() && !where.setAddress(QString::fromLatin1(
                                   ListenAddr.data(), static_cast<int>(ListenAddr.size())))) {
        report(h, winsockCode(QAbstractSocket::SocketAddressNotAvailableError, QString()));
        return h;
    }
    if (!server_->listen(where, *port)) {
        report(h, winsockCode(server_->serverError(), server_->errorString()));
        return h;
    }
    QObject::connect(server_, &QTcpServer::pendingConnectionAvailable, &context_, [this, h] {
        if (server_ && serverHandle_ == h && events_) events_->Sockets1SessionAvailable(h);
    });
    QObject::connect(server_, &QTcpServer::acceptError, &context_,
                     [this, h](QAbstractSocket::SocketError e) {
                         if (server_ && serverHandle_ == h)
                             post(h, winsockCode(e, server_->errorString()), nullptr);
                     });
    return h;
}

void QtSockets::connect() {
    abortLookup();
    dropSocket();
    const std::optional<quint16> port = portNumber(Port);
    QString host = qtext(IPAddr).trimmed();
    // An IPv6 literal may be written the way URLs write it.
    if (host.startsWith('[') && host.endsWith(']')) host = host.mid(1, host.size() - 2);
    QHostAddress address;
    if (address.setAddress(host)) {
        startConnect(address, port);
        return;
    }
    // A host name: looked up without blocking the window; a name that does not resolve is
    // reported in the component's own box and no connection is attempted.
    lookupId_ = QHostInfo::lookupHost(host, &context_, [this, port](const QHostInfo& info) {
        lookupId_ = -1;
        for (const QHostAddress& a : info.addresses()) {
            if (a.protocol() == QAbstractSocket::IPv4Protocol ||
                a.protocol() == QAbstractSocket::IPv6Protocol) {
                startConnect(a, port);
                return;
            }
        }
        if (showMessage) showMessage("WINSOCK ERROR", "Cannot convert host address");
    });
}

void QtSockets::startConnect(const QHostAddress& address, std::optional<quint16> port) {
    auto* socket = new QTcpSocket(&context_);
    adopt(socket);
    if (!port || *port == 0) {
        // Nothing is tried; the refusal arrives as an event, like any outcome of a connect.
        post(socketHandle_, port ? kBadAddress : kUnknownService, socket);
        return;
    }
    QObject::connect(socket, &QTcpSocket::connected, &context_, [this, socket] {
        // A call to a free port of this computer's own range of passing ports can meet itself:
        // the system gives the calling socket that very port and joins it to itself. Nobody
        // listens there, so it is the refusal it would have been a moment later.
        if (socket->localPort() == socket->peerPort() &&
            socket->localAddress() == socket->peerAddress()) {
            QObject::disconnect(socket, nullptr, &context_, nullptr);
            socket->abort();
            if (socket == socket_) post(socketHandle_, kConnectionRefused, socket);
            return;
        }
        // Qt keeps no option for a socket that is not connected yet: it is set again now.
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        noticeSilentLoss(socket);
        if (socket == socket_ && events_) events_->Sockets1SessionConnected(socketHandle_);
    });
    socket->connectToHost(address, *port);
}

SocketHandle QtSockets::accept() {
    if (!server_ || !server_->hasPendingConnections()) return 0;
    dropSocket();
    adopt(server_->nextPendingConnection());
    return socketHandle_;
}

void QtSockets::noticeSilentLoss(QTcpSocket* socket) {
    // A peer that vanishes without a word (a router restarted, a laptop closed) would otherwise
    // look connected for hours: the system probes an idle connection after 10 s and gives it up
    // after three unanswered probes 5 s apart, or when sent bytes wait 30 s for their answer.
    const auto fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0) return;
    const int on = 1, idle = 10, interval = 5, probes = 3;
    const unsigned int unanswered = 30000;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &unanswered, sizeof unanswered);
}

void QtSockets::adopt(QTcpSocket* socket) {
    socket->setParent(&context_);
    // Every frame leaves as it is sent, and a handler often sends a few in a row: without this,
    // each small write would wait for the peer to acknowledge the one before it.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Qt would otherwise take everything the peer sends into memory at once; with a bounded
    // buffer a flooding peer is held back by TCP itself while the table reads at its own pace.
    socket->setReadBufferSize(kReadBufferBytes);
    // The system's own buffer is kept as small: what a flood leaves queued when it ends is read
    // in a few milliseconds, so the next game frame is not kept waiting behind megabytes.
    socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, kReadBufferBytes);
    noticeSilentLoss(socket);
    socket_ = socket;
    backlogFull_ = false;
    socketsChanged();
    socketHandle_ = nextHandle_++;
    const SocketHandle h = socketHandle_;
    QObject::connect(socket, &QTcpSocket::readyRead, &context_, [this, socket] {
        if (socket == socket_) announceData();
    });
    // A caller that waited in the listening queue may have sent its first frames already, and
    // Qt has buffered them without anyone listening: they are announced now, not when (if ever)
    // more bytes arrive.
    if (socket->bytesAvailable() > 0) announceData();
    // Errors and the close are queued, in the order Qt reports them: the game's handlers open
    // message boxes with their own event loops, which must not run inside Qt's socket code.
    QObject::connect(
        socket, &QTcpSocket::disconnected, &context_,
        [this, socket, h] {
            if (socket != socket_) return;
            // Bytes that arrived just before the close are still handed to the game first.
            while (socket_ == socket && socket->bytesAvailable() > 0 && events_)
                events_->Sockets1DataAvailable(h);
            if (socket == socket_ && events_) events_->Sockets1SessionClosed(h);
        },
        Qt::QueuedConnection);
    QObject::connect(socket, &QTcpSocket::errorOccurred, &context_,
                     [this, socket, h](QAbstractSocket::SocketError e) {
                         if (socket != socket_) return;
                         // The peer's close, and on Linux also a reset that a read runs into,
                         // reach Qt as RemoteHostClosedError: a close, not an error.
                         if (e == QAbstractSocket::RemoteHostClosedError) return;
                         post(h, winsockCode(e, socket->errorString()), socket);
                     });
}

void QtSockets::announceData() {
    if (dataEventQueued_) return;
    dataEventQueued_ = true;
    // Delivered as its own event, so a handler waiting in a nested loop sees later reads too.
    // A handler that did not read what was announced hears of it again once it returns.
    QTimer::singleShot(0, &context_, [this] {
        dataEventQueued_ = false;
        if (socket_ && socket_->bytesAvailable() > 0 && events_) {
            const SocketHandle h = socketHandle_;
            QTcpSocket* s = socket_;
            events_->Sockets1DataAvailable(h);
            if (s == socket_ && socket_->bytesAvailable() > 0) announceData();
        }
    });
}

void QtSockets::report(SocketHandle h, int code) {
    if (events_) events_->Sockets1ErrorOccurred(h, winsockDescription(code), code);
}

void QtSockets::post(SocketHandle h, int code, QTcpSocket* socket) {
    QMetaObject::invokeMethod(
        &context_,
        [this, h, code, alive = QPointer<QTcpSocket>(socket), fromSocket = socket != nullptr] {
            // An error of a socket the game has since let go of is no longer news.
            if (fromSocket && (!alive || alive != socket_)) return;
            report(h, code);
        },
        Qt::QueuedConnection);
}

void QtSockets::sendText(std::string_view text) {
    // The rest of the step that overflowed writes into nothing; the teardown follows.
    if (backlogFull_ && socket_) return;
    if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) {
        // Reported from the event loop, like Qt's own errors: the handler that sent goes on to
        // its end first, and the game never tears a connection down in the middle of a step.
        post(socket_ ? socketHandle_ : 0, 10057, socket_);
        return;
    }
    if (socket_->bytesToWrite() + static_cast<qint64>(text.size()) > MaximumSendBacklog) {
        // A peer that sends but never reads would have every answer kept here for ever. The
        // connection goes now, without its pending bytes; the table hears of it from the event
        // loop, after the step that wrote, as it hears of a close.
        backlogFull_ = true;
        QTcpSocket* s = socket_;
        const SocketHandle h = socketHandle_;
        s->disconnect(&context_);
        s->abort();
        QMetaObject::invokeMethod(
            &context_,
            [this, h, alive = QPointer<QTcpSocket>(s)] {
                if (alive && alive == socket_ && events_) events_->Sockets1SendBacklogFull(h);
            },
            Qt::QueuedConnection);
        return;
    }
    socket_->write(text.data(), static_cast<qint64>(text.size()));
    // Handed to the network now, not on the next pass of the event loop: whatever the handler
    // does next (a pause, a long computation), the peer has the frame already.
    socket_->flush();
}

Bytes QtSockets::receiveText() {
    if (!socket_) return {};
    const QByteArray data = socket_->read(MaximumReceiveLength);
    // What is left is announced at once, before the read's frames are handled: a handler that
    // waits in a nested loop takes the rest of the stream in too (the table queues it).
    if (socket_->bytesAvailable() > 0) announceData();
    return Bytes(data.constData(), static_cast<std::size_t>(data.size()));
}

void QtSockets::dropSocket() {
    if (!socket_) return;
    QTcpSocket* s = socket_;
    socket_ = nullptr;
    socketsChanged();
    s->disconnect(&context_);
    if (s->state() != QAbstractSocket::ConnectedState) {
        // A connection still being made is given up at once rather than completed and closed.
        s->abort();
        s->deleteLater();
        return;
    }
    // Bytes already written still leave before the close (the teardown sends one last frame).
    s->flush();
    if (s->bytesToWrite() == 0 && s->socketDescriptor() >= 0) {
        // Only the sending half is closed, and what the peer still sends is read away until it
        // closes too: a socket closed with unread bytes is reset, and a reset can make the
        // peer's system drop that last frame unread, which would then look like a lost
        // connection rather than a player leaving.
        ::shutdown(static_cast<int>(s->socketDescriptor()), SHUT_WR);
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        s->readAll();
        QTimer::singleShot(2000, s, [s] { s->abort(); });
        return;
    }
    s->disconnectFromHost();
    if (s->state() != QAbstractSocket::UnconnectedState) {
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QTimer::singleShot(2000, s, [s] { s->abort(); });
    } else {
        s->deleteLater();
    }
}

void QtSockets::abortConnection() {
    if (!socket_) return;
    QTcpSocket* s = socket_;
    socket_ = nullptr;
    socketsChanged();
    s->disconnect(&context_);
    s->abort();
    s->deleteLater();
}

void QtSockets::abortLookup() {
    if (lookupId_ < 0) return;
    QHostInfo::abortHostLookup(lookupId_);
    lookupId_ = -1;
}

void QtSockets::disconnect() {
    abortLookup();
    dropSocket();
}

void QtSockets::cancelListen() {
    if (!server_) return;
    server_->disconnect(&context_);
    server_->close();
    server_->deleteLater();
    server_ = nullptr;
    socketsChanged();
}

void QtSockets::socketsChanged() {
    if (!onSocketsChanged || changeQueued_) return;
    changeQueued_ = true;
    QMetaObject::invokeMethod(
        &context_,
        [this] {
            changeQueued_ = false;
            if (onSocketsChanged) onSocketsChanged();
        },
        Qt::QueuedConnection);
}

Bytes QtSockets::peerAddress(SocketHandle) const {
    return socket_ ? latin(plain(socket_->peerAddress()).toString()) : Bytes();
}

Bytes QtSockets::peerPort(SocketHandle) const {
    return socket_ ? std::to_string(socket_->peerPort()) : Bytes();
}

Bytes QtSockets::localAddress() const {
    return addressOfThisComputer();
}

Bytes QtSockets::listenAddresses() const {
    if (!ListenAddr.empty()) return ListenAddr;
    // Every interface: its IPv4 addresses, the ones another computer can reach first.
    Bytes list;
    for (bool loopback : {false, true})
        for (const QHostAddress& a : QNetworkInterface::allAddresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol && a.isLoopback() == loopback)
                list += (list.empty() ? "" : ", ") + latin(a.toString());
    return list.empty() ? Bytes("todos") : list;
}

Bytes QtSockets::localPort(SocketHandle h) const {
    if (server_ && h == serverHandle_) return std::to_string(server_->serverPort());
    if (socket_) return std::to_string(socket_->localPort());
    return "0";
}

quint16 QtSockets::listeningPort() const {
    return server_ ? server_->serverPort() : 0;
}

}  // namespace quiranda
