// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/frame_links.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <vector>

#include "rules/frames.h"

namespace quiranda {

namespace {

// Reads what arrived and hands each whole frame on, copied, so that a handler may close or
// send on the link while the next frames wait.
void readFrames(QTcpSocket* socket, FrameSplitter& splitter,
                const std::function<void(std::string_view)>& each) {
    QPointer<QTcpSocket> alive(socket);
    const QByteArray bytes = socket->readAll();
    const std::vector<std::string> frames =
        splitter.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            .strings();
    for (const std::string& f : frames) {
        if (!alive || alive->state() != QAbstractSocket::ConnectedState) return;
        each(f);
    }
}

class QtFrameHost : public FrameHost {
  public:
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
        if (!server_->listen(where, static_cast<quint16>(port))) return 0;
        QObject::connect(server_, &QTcpServer::pendingConnectionAvailable, &context_, [this] {
            while (QTcpSocket* s = server_->nextPendingConnection()) adopt(s);
        });
        return server_->serverPort();
    }

    void send(int id, std::string_view message) override {
        const auto it = links_.find(id);
        if (it == links_.end() || !it->second.socket) return;
        const std::string text = frame(message);
        it->second.socket->write(text.data(), static_cast<qint64>(text.size()));
        it->second.socket->flush();
    }

    void close(int id) override {
        const auto it = links_.find(id);
        if (it == links_.end()) return;
        QTcpSocket* s = it->second.socket;
        links_.erase(it);
        if (!s) return;
        QObject::disconnect(s, nullptr, &context_, nullptr);
        s->disconnectFromHost();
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
        const int id = nextId_++;
        links_[id].socket = s;
        s->setParent(&context_);
        // Frames are small and each waits for the other side's answer: no delay to gather them.
        s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        QObject::connect(s, &QTcpSocket::readyRead, &context_, [this, id, s] {
            const auto it = links_.find(id);
            if (it == links_.end()) return;
            readFrames(s, it->second.splitter, [this, id](std::string_view f) {
                if (links_.count(id) && onFrame) onFrame(id, f);
            });
        });
        QObject::connect(s, &QTcpSocket::disconnected, &context_, [this, id] { close(id); });
        if (onJoined) onJoined(id);
    }

    QObject context_;
    QTcpServer* server_ = nullptr;
    std::map<int, Link> links_;
    int nextId_ = 1;
};

class QtFrameLink : public FrameLink {
  public:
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
        QObject::connect(socket_, &QTcpSocket::errorOccurred, &context_,
                         [this](QAbstractSocket::SocketError) {
                             if (socket_ && socket_->state() != QAbstractSocket::ConnectedState)
                                 close();
                         });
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

}  // namespace

std::unique_ptr<FrameHost> makeFrameHost() {
    return std::make_unique<QtFrameHost>();
}

std::unique_ptr<FrameLink> makeFrameLink() {
    return std::make_unique<QtFrameLink>();
}

}  // namespace quiranda
