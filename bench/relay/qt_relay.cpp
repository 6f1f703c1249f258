// SPDX-License-Identifier: GPL-3.0-or-later
// The meeting server's pairing and copying on Qt Network instead of Boost.Asio, kept only so
// that the load bench can weigh the two libraries on the same traffic: the same opening lines,
// the same rooms, the same send cap, without the expiries and the limits on tries.
#include <QCoreApplication>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include "relay/protocol/room_protocol.h"

namespace {

using namespace quiranda::relay;

// Measured against what Qt still holds unsent for one socket, and checked after a write, so a
// queue passes the cap before its pair is closed.
constexpr qint64 kSendCap = 256 * 1024;

struct Room {
    QTcpSocket* host = nullptr;
    QTcpSocket* guest = nullptr;
};

// A socket's state is its place in the maps: no entry in peers_ means its opening line is
// unfinished, a null entry means an opener waiting for a guest, and a pointer means paired. All of
// it runs from socket signals on the one event loop, so there are no locks.
class QtRelay {
  public:
    explicit QtRelay(quint16 port) {
        server_.listen(QHostAddress::AnyIPv4, port);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { take(); });
    }
    quint16 port() const { return server_.serverPort(); }

  private:
    void take() {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            s->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] { readable(s); });
            QObject::connect(s, &QTcpSocket::disconnected, [this, s] { gone(s); });
        }
    }

    void readable(QTcpSocket* s) {
        auto peer = peers_.find(s);
        if (peer != peers_.end()) {
            if (!peer.value()) return;  // an opener still waiting: its bytes wait in Qt
            const QByteArray bytes = s->readAll();
            peer.value()->write(bytes);
            if (peer.value()->bytesToWrite() > kSendCap) closePair(s);
            return;
        }
        QByteArray& hello = hellos_[s];
        // Reads no further than the opening limit; later bytes stay in the socket's own buffer
        // until the pairing.
        hello += s->read(kMaxOpeningBytes - hello.size());
        const Opening o = parseOpening(std::string_view(hello.constData(), hello.size()));
        if (o.request == Request::Incomplete) return;
        // Copied out before the remove below, which ends the entry that hello refers to.
        const QByteArray early = hello.mid(static_cast<int>(o.consumed));
        hellos_.remove(s);
        if (o.request == Request::Open) {
            std::string code;
            do {
                code.clear();
                for (std::size_t i = 0; i < kCodeLength; ++i)
                    code += kCodeAlphabet[random_() % kCodeAlphabet.size()];
            } while (rooms_.contains(code));
            rooms_[code].host = s;
            codes_[s] = code;
            peers_[s] = nullptr;
            s->write(codeLine(code).c_str());
            return;
        }
        auto room = o.request == Request::Join ? rooms_.find(o.code) : rooms_.end();
        // An unknown code, a full room and a request that is neither open nor join all get the
        // same answer.
        if (room == rooms_.end() || room->second.guest) {
            s->write(errorLine(kNoSuchRoom).c_str());
            s->disconnectFromHost();
            return;
        }
        room->second.guest = s;
        QTcpSocket* host = room->second.host;
        codes_[s] = o.code;
        peers_[s] = host;
        peers_[host] = s;
        host->write((pairedLine().c_str() + early));
        s->write(pairedLine().c_str());
        // Bytes that arrived before the pairing have already had their readyRead, so without this
        // call they would sit until more came.
        if (host->bytesAvailable() > 0) readable(host);
        if (s->bytesAvailable() > 0) readable(s);
    }

    void closePair(QTcpSocket* s) {
        QTcpSocket* other = peers_.value(s, nullptr);
        for (QTcpSocket* x : {s, other}) {
            if (!x) continue;
            peers_.remove(x);
            const auto code = codes_.find(x);
            if (code != codes_.end()) {
                // Must come before the erase from codes_, which owns the string used as key here.
                // The second socket's erase finds nothing and does no harm.
                rooms_.erase(code->second);
                codes_.erase(code);
            }
            // Cuts the signal connections first, so that abort() cannot re-enter through gone().
            x->disconnect();
            x->abort();
            // Deferred because the socket may be the one whose signal is being handled.
            x->deleteLater();
        }
    }

    void gone(QTcpSocket* s) {
        hellos_.remove(s);
        closePair(s);
    }

    QTcpServer server_;
    std::mt19937_64 random_{std::random_device{}()};
    std::map<std::string, Room> rooms_;
    std::map<QTcpSocket*, std::string> codes_;
    QHash<QTcpSocket*, QTcpSocket*> peers_;
    QHash<QTcpSocket*, QByteArray> hellos_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The bench passes "--listen" first, which atoi turns into 0, so the system picks the port.
    QtRelay relay(argc > 1 ? static_cast<quint16>(std::atoi(argv[1])) : 0);
    std::printf("listening on %u\n", static_cast<unsigned>(relay.port()));
    // Into a pipe stdout is buffered, and the bench waits for this line to learn the port.
    std::fflush(stdout);
    return app.exec();
}
