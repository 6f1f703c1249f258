// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/frame_links.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <vector>

#include "relay/protocol/room_protocol.h"
#include "rules/frames.h"

namespace quiranda {

namespace {

// Reads what arrived and hands each whole frame on, copied, so that a handler may close or
// send on the link while the next frames wait.
void readFrames(QTcpSocket* socket, FrameSplitter& splitter,
                const std::function<void(std::string_view)>& each) {
    // A handler may close the link, which schedules the socket's deletion; the guarded pointer
    // turns null if that deletion happens before the loop ends.
    QPointer<QTcpSocket> alive(socket);
    const QByteArray bytes = socket->readAll();
    // The splitter is used only here, before the first handler runs, so a handler may erase the
    // link that owns it.
    const std::vector<std::string> frames =
        splitter.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            .strings();
    for (const std::string& f : frames) {
        // Once a handler has closed the link, the remaining frames of this read are dropped: with
        // three frames read and a close on the first, the second and third are not delivered.
        if (!alive || alive->state() != QAbstractSocket::ConnectedState) return;
        each(f);
    }
}

// Serves many clients on one listening port, each known to the owner by a number. Local closes and
// remote disconnects both end in close(), so the owner hears of either through onClosed.
class QtFrameHost : public FrameHost {
  public:
    // The sockets are children of context_ and outlive links_ during destruction. Cutting their
    // signals first keeps them from calling into a host being torn down, and onClosed is not
    // called for them.
    ~QtFrameHost() override {
        for (auto& [id, link] : links_)
            if (link.socket) QObject::disconnect(link.socket, nullptr, &context_, nullptr);
    }

    int listen(std::string_view address, int port) override {
        server_ = new QTcpServer(&context_);
        const QHostAddress where = address.empty()
                                       ? QHostAddress(QHostAddress::Any)
                                       : QHostAddress(QString::fromLatin1(
                                             address.data(), static_cast<int>(address.size())));
        // Port 0 lets the system pick a free port, which is why the real port is returned below; a
        // result of 0 means that listening failed.
        if (!server_->listen(where, static_cast<quint16>(port))) return 0;
        // One signal may stand for several waiting connections, so the queue is emptied until it
        // gives null.
        QObject::connect(server_, &QTcpServer::pendingConnectionAvailable, &context_, [this] {
            while (QTcpSocket* s = server_->nextPendingConnection()) adopt(s);
        });
        return server_->serverPort();
    }

    void send(int id, std::string_view message) override {
        const auto it = links_.find(id);
        // A message for an unknown or closed id is dropped silently, so callers need not check
        // first.
        if (it == links_.end() || !it->second.socket) return;
        const std::string text = frame(message);
        it->second.socket->write(text.data(), static_cast<qint64>(text.size()));
        it->second.socket->flush();
    }

    void close(int id) override {
        const auto it = links_.find(id);
        if (it == links_.end()) return;
        QTcpSocket* s = it->second.socket;
        // The entry goes before any callback, so a second close(id), even from inside onClosed,
        // finds nothing and the owner is told once.
        links_.erase(it);
        if (!s) return;
        // disconnectFromHost() can emit disconnected at once, which would re-enter close().
        QObject::disconnect(s, nullptr, &context_, nullptr);
        s->disconnectFromHost();
        // close() may be running inside one of this socket's own signals, so the deletion waits
        // for the event loop.
        s->deleteLater();
        if (onClosed) onClosed(id);
    }

    std::string peerAddress(int id) const override {
        const auto it = links_.find(id);
        if (it == links_.end() || !it->second.socket) return {};
        return it->second.socket->peerAddress().toString().toStdString();
    }

  private:
    struct Link {
        QPointer<QTcpSocket> socket;
        FrameSplitter splitter;
    };

    void adopt(QTcpSocket* s) {
        // Ids count up from 1 and are not reused after a close, so a late call with an old id
        // cannot reach a newer client.
        const int id = nextId_++;
        links_[id].socket = s;
        // The server hands the socket over as its own child; moving it to context_ frees its
        // lifetime from the server's.
        s->setParent(&context_);
        // Frames are small and each waits for the other side's answer: no delay to gather them.
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(s, &QTcpSocket::readyRead, &context_, [this, id, s] {
            const auto it = links_.find(id);
            if (it == links_.end()) return;
            readFrames(s, it->second.splitter, [this, id](std::string_view f) {
                // Checked for each frame, since the handler of an earlier one may have closed this
                // client.
                if (links_.count(id) && onFrame) onFrame(id, f);
            });
        });
        QObject::connect(s, &QTcpSocket::disconnected, &context_, [this, id] { close(id); });
        // Comes last, when the link is stored and its signals are connected, so the handler may
        // send or close at once.
        if (onJoined) onJoined(id);
    }

    QObject context_;
    QTcpServer* server_ = nullptr;
    std::map<int, Link> links_;
    int nextId_ = 1;
};

// The client's single connection. Failure to connect, a remote disconnect and a local close all
// end in close(), which reports them through onClosed.
class QtFrameLink : public FrameLink {
  public:
    // Destroying the link is silent: the signals are cut first, and onClosed is not called.
    ~QtFrameLink() override {
        if (socket_) QObject::disconnect(socket_, nullptr, &context_, nullptr);
    }

    void connect(std::string_view host, int port) override {
        socket_ = new QTcpSocket(&context_);
        QObject::connect(socket_, &QTcpSocket::connected, &context_, [this] {
            socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            if (onConnected) onConnected();
        });
        QObject::connect(socket_, &QTcpSocket::readyRead, &context_, [this] {
            readFrames(socket_, splitter_, [this](std::string_view f) {
                if (onFrame) onFrame(f);
            });
        });
        QObject::connect(socket_, &QTcpSocket::disconnected, &context_, [this] { close(); });
        // A connection that is refused never emits disconnected, so the failure has to be turned
        // into a close here. An error on a socket still connected is left to the disconnected
        // signal.
        QObject::connect(socket_, &QTcpSocket::errorOccurred, &context_,
                         [this](QAbstractSocket::SocketError) {
                             if (socket_ && socket_->state() != QAbstractSocket::ConnectedState)
                                 close();
                         });
        // Started only after the signals are connected, so that an early failure is not missed.
        socket_->connectToHost(QString::fromLatin1(host.data(), static_cast<int>(host.size())),
                               static_cast<quint16>(port));
    }

    void send(std::string_view message) override {
        if (!socket_) return;
        const std::string text = frame(message);
        socket_->write(text.data(), static_cast<qint64>(text.size()));
        socket_->flush();
    }

    void close() override {
        if (!socket_) return;
        QTcpSocket* s = socket_;
        // Emptied before anything else happens, so a nested close() returns at once and onClosed
        // runs once for the connection.
        socket_ = nullptr;
        QObject::disconnect(s, nullptr, &context_, nullptr);
        s->disconnectFromHost();
        s->deleteLater();
        if (onClosed) onClosed();
    }

  private:
    QObject context_;
    QPointer<QTcpSocket> socket_;
    FrameSplitter splitter_;
};

// A guest's link into a room of four: the server's lines are frames too, read until the
// pairing; from then on every frame is the host's.
class RoomFrameLink : public FrameLink {
  public:
    explicit RoomFrameLink(std::string code) : code_(std::move(code)) {
        // The TCP connection alone is not reported to the owner: the code is sent first, and
        // onConnected waits for the pairing.
        inner_.onConnected = [this] { inner_.send("SALA:ENTRAR:" + code_); };
        inner_.onFrame = [this](std::string_view f) {
            if (paired_) {
                if (onFrame) onFrame(f);
                return;
            }
            // The splitter gives the frame's bare text, and parseReply is handed it between stars:
            // a frame `X` is parsed as `*X*`.
            const relay::Reply r = relay::parseReply("*" + std::string(f) + "*");
            if (r.answer == relay::Answer::Paired) {
                // Set before onConnected, because send() drops messages until then and the handler
                // may send straight away.
                paired_ = true;
                if (onConnected) onConnected();
            } else {
                // This reaches the owner as onClosed with no onConnected before it, which is how a
                // refused code shows.
                inner_.close();  // refused, or a line of no pairing
            }
        };
        inner_.onClosed = [this] {
            if (onClosed) onClosed();
        };
    }
    void connect(std::string_view host, int port) override { inner_.connect(host, port); }
    void send(std::string_view message) override {
        // Until the pairing the other end is still the server, so game messages are dropped, not
        // queued.
        if (paired_) inner_.send(message);
    }
    void close() override { inner_.close(); }

  private:
    QtFrameLink inner_;
    std::string code_;
    bool paired_ = false;
};

// The host of a room of four: one connection that holds the room, and one line per guest,
// called when the server tells the room's key for it.
class RoomFrameHost : public FrameHost {
  public:
    explicit RoomFrameHost(std::function<void(const std::string&)> onRoomCode)
        : onRoomCode_(std::move(onRoomCode)) {
        // room_ carries only talk with the server; each guest's frames travel on a connection of
        // their own, made by callLine().
        room_.onConnected = [this] { room_.send("SALA:ABRIR:4"); };
        room_.onFrame = [this](std::string_view f) {
            const relay::Reply r = relay::parseReply("*" + std::string(f) + "*");
            // Only the first code counts. A call for a line is ignored until the code is known,
            // because the line has to name its room.
            if (r.answer == relay::Answer::Code && code_.empty()) {
                code_ = r.text;
                if (onRoomCode_) onRoomCode_(code_);
            } else if (r.answer == relay::Answer::Line && !code_.empty()) {
                callLine(r.text);
            }
        };
    }

    int listen(std::string_view address, int port) override {
        // The port is that of the server to connect to, not one to open here, so 0 cannot mean
        // "any free port" and is refused.
        if (port <= 0 || port > 65535) return 0;
        host_ = std::string(address);
        port_ = port;
        room_.connect(host_, port_);
        // Returned before the connection is made: a nonzero result only says that the attempt
        // began, and the room exists for the owner once onRoomCode runs.
        return port;
    }

    void send(int id, std::string_view message) override {
        const auto it = lines_.find(id);
        // A line still waiting for its pairing has not been announced by onJoined, and messages to
        // it are dropped.
        if (it != lines_.end() && it->second.paired) it->second.link->send(message);
    }

    void close(int id) override {
        const auto it = lines_.find(id);
        // The entry is not erased here: the link's onClosed does that, so local and remote ends
        // share one path.
        if (it != lines_.end()) it->second.link->close();
    }

    // A guest's line comes through the meeting server: its address is the server's, which
    // never tells the guest's own.
    std::string peerAddress(int id) const override {
        const auto it = lines_.find(id);
        return it != lines_.end() && it->second.paired ? host_ : std::string();
    }

  private:
    struct Line {
        std::unique_ptr<QtFrameLink> link;
        bool paired = false;
    };

    void callLine(const std::string& key) {
        // Links parked by onClosed are freed here. This runs from a frame of room_, not from a
        // guest link's callback, so none of them is destroyed by its own call.
        gone_.clear();
        const int id = nextId_++;
        // References into a std::map survive later insertions, so other lines may be added while
        // this one is in use.
        Line& line = lines_[id];
        line.link = std::make_unique<QtFrameLink>();
        QtFrameLink& link = *line.link;
        link.onConnected = [this, id, key] {
            lines_[id].link->send("SALA:VOLTAR:" + code_ + ":" + key);
        };
        link.onFrame = [this, id](std::string_view f) {
            Line& l = lines_[id];
            if (l.paired) {
                if (onFrame) onFrame(id, f);
                return;
            }
            if (relay::parseReply("*" + std::string(f) + "*").answer == relay::Answer::Paired) {
                // Set before onJoined, so that a greeting sent from that handler passes the check
                // in send().
                l.paired = true;
                if (onJoined) onJoined(id);
            } else {
                // This runs onClosed, which erases the map entry behind `l`; nothing may touch `l`
                // afterwards.
                l.link->close();
            }
        };
        link.onClosed = [this, id] {
            const auto it = lines_.find(id);
            if (it == lines_.end()) return;
            // Read before the entry goes. A line that failed before its pairing was never
            // announced, so its end is not reported either.
            const bool paired = it->second.paired;
            // The link is inside its own call: it goes once that call is over.
            gone_.push_back(std::move(it->second.link));
            // The link was moved out first; erasing the entry with it inside would destroy the
            // object whose close() is still running.
            lines_.erase(it);
            if (paired && onClosed) onClosed(id);
        };
        link.connect(host_, port_);
    }

    std::function<void(const std::string&)> onRoomCode_;
    QtFrameLink room_;
    std::string host_, code_;
    int port_ = 0;
    std::map<int, Line> lines_;
    // Closed links kept alive until the next callLine() or the host's end.
    std::vector<std::unique_ptr<QtFrameLink>> gone_;
    int nextId_ = 1;
};

}  // namespace

std::unique_ptr<FrameHost> makeRoomFrameHost(
    std::function<void(const std::string& code)> onRoomCode) {
    return std::make_unique<RoomFrameHost>(std::move(onRoomCode));
}

std::unique_ptr<FrameLink> makeRoomFrameLink(std::string code) {
    return std::make_unique<RoomFrameLink>(std::move(code));
}

std::unique_ptr<FrameHost> makeFrameHost() {
    return std::make_unique<QtFrameHost>();
}

std::unique_ptr<FrameLink> makeFrameLink() {
    return std::make_unique<QtFrameLink>();
}

}  // namespace quiranda
