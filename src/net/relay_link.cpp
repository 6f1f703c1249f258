// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/relay_link.h"

#include <QCryptographicHash>
#include <algorithm>

#include "relay/protocol/room_protocol.h"
#include "rules/shown.h"

namespace quiranda {

// Stands between a table and its socket service, and talks in lines with a meeting server until
// two tables are paired. The methods ending in Next record a stage and open nothing; listen() or
// connect() takes it over into stage_, and toServer() starts the connection.
// Sockets1SessionConnected() then sends the line that fits the stage, and Sockets1DataAvailable()
// reads the replies and moves stage_ on. After the pairing, calls and events go through to the
// inner service, and what is read passes fromPeer() first. The inner service must outlive this
// object, whose destructor still calls it.
RelayLink::RelayLink(SocketService& inner) : inner_(inner) {
    inner_.setEvents(this);
}

RelayLink::~RelayLink() {
    inner_.setEvents(nullptr);
}

void RelayLink::joinRoomNext(std::string code) {
    next_ = Stage::Joining;
    nextCode_ = std::move(code);
}

void RelayLink::rejoinRoomNext(std::string code, std::string key) {
    next_ = Stage::BackAsGuest;  // listen() makes it the opener's
    nextCode_ = std::move(code);
    nextKey_ = std::move(key);
}

// The room is not asked for at once: listen() first probes the server, and probed() sends this
// request when the probe is answered.
void RelayLink::openPublicRoomNext(relay::PublicRoom room) {
    next_ = Stage::Probing;
    nextProbeFor_ = Stage::Opening;
    nextWanted_ = std::move(room);
}

void RelayLink::quickMatchNext(int seats, std::string rules) {
    next_ = Stage::Probing;
    nextProbeFor_ = Stage::Queued;
    // For the queue probed() reads the seats and rules alone, so the other fields stay blank.
    nextWanted_ = relay::PublicRoom{"", seats, std::move(rules), 0, ""};
}

// Both tables must get the same key from the same token, so the prefix, the cut and the hex form
// belong to the protocol. Sixteen bytes give a key of 32 characters.
std::string RelayLink::roomKey(std::string_view tokenHex) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView("QUIRANDA-SALA:"));
    hash.addData(QByteArrayView(tokenHex.data(), static_cast<qsizetype>(tokenHex.size())));
    const QByteArray hex = hash.result().left(16).toHex();
    return std::string(hex.constData(), static_cast<std::size_t>(hex.size()));
}

std::string RelayLink::refusalText(std::string_view reason) {
    if (reason == relay::kNoSuchRoom)
        return Shown::tr("Sala não encontrada: confira o código (uma sala espera 10 minutos)"_w);
    if (reason == relay::kRoomFull) return Shown::tr("Esta sala já tem os seus dois jogadores"_w);
    if (reason == relay::kTooManyTries)
        return Shown::tr("Códigos demais tentados: espere um minuto e tente de novo"_w);
    if (reason == relay::kExpired)
        return Shown::tr("A sala fechou: ninguém entrou em 10 minutos"_w);
    if (reason == relay::kBadRequest)
        return Shown::tr("O servidor de encontro não entendeu o pedido"_w);
    if (reason == relay::kRestartingSoon)
        return Shown::tr("O servidor de encontro está reiniciando: tente de novo daqui a pouco"_w);
    // A reason not known here is shown as the server sent it.
    return fill(Shown::tr("O servidor de encontro recusou: %1"_w), {reason});
}

// Clears what belonged to the previous connection, code_ included, so callers that need a code set
// it after this call. The address goes into the inner service alone: this object's own IPAddr and
// Port keep the table's values for a later direct connection.
void RelayLink::toServer() {
    code_.clear();
    heard_.clear();
    pending_.clear();
    inFrame_ = false;
    held_.clear();
    restartAnnounced_ = false;
    inner_.IPAddr = RelayHost;
    inner_.Port = RelayPort;
    inner_.connect();
}

Bytes RelayLink::listenAddresses() const {
    return inner_.listenAddresses();
}

SocketHandle RelayLink::listen() {
    // The settings go first because toServer() then overwrites the inner address and port with the
    // server's.
    giveSettingsTo(inner_);
    redirects_ = 0;
    if (next_ == Stage::BackAsGuest) {
        next_ = Stage::Direct;
        stage_ = Stage::BackAsOpener;
        toServer();
        code_ = nextCode_;
        key_ = nextKey_;
        return kRoomHandle;
    }
    if (next_ == Stage::Probing) {
        next_ = Stage::Direct;
        stage_ = Stage::Probing;
        probeFor_ = nextProbeFor_;
        wanted_ = nextWanted_;
        publicRefused_ = false;
        listedOwed_ = 0;
        toServer();
        return kRoomHandle;
    }
    // A stage armed for joining is not for this call: the listen is a plain one, and next_ keeps
    // it for connect().
    if (next_ != Stage::Opening) {
        stage_ = Stage::Direct;
        return inner_.listen();
    }
    next_ = Stage::Direct;
    stage_ = Stage::Opening;
    toServer();
    return kRoomHandle;
}

void RelayLink::connect() {
    giveSettingsTo(inner_);
    redirects_ = 0;
    if (next_ == Stage::BackAsGuest) {
        next_ = Stage::Direct;
        stage_ = Stage::BackAsGuest;
        toServer();
        code_ = nextCode_;
        key_ = nextKey_;
        return;
    }
    if (next_ != Stage::Joining) {
        stage_ = Stage::Direct;
        inner_.connect();
        return;
    }
    next_ = Stage::Direct;
    stage_ = Stage::Joining;
    toServer();
    code_ = nextCode_;
}

// No second socket exists for a room: the connection made to the server becomes the guest's, and
// accept() merely marks it as taken.
SocketHandle RelayLink::accept() {
    if (stage_ == Stage::Accept) {
        stage_ = Stage::Paired;
        return inner_.connectedHandle();
    }
    return inner_.accept();
}

Bytes RelayLink::receiveText() {
    if (beforePairing()) return {};
    if (!pending_.empty()) {
        // Hands out the stored bytes in pieces no longer than the table's limit: 10000 bytes with
        // a limit of 8192 come as 8192 and then 1808. The floor of 1 keeps a zero limit from
        // returning nothing forever, and a negative one from turning into a huge unsigned number.
        const std::size_t n =
            std::min(pending_.size(), static_cast<std::size_t>(std::max(1, MaximumReceiveLength)));
        Bytes chunk = pending_.substr(0, n);
        pending_.erase(0, n);
        return fromPeer(std::move(chunk));
    }
    if (stage_ == Stage::Direct) return inner_.receiveText();
    return fromPeer(inner_.receiveText());
}

// Filters the stream byte by byte. A '*' outside a frame may begin the restart line, so bytes are
// held while they still match its beginning. held_ and inFrame_ last from one read to the next, so
// a line split over two reads is still recognised, and a read may return less than arrived, even
// nothing.
Bytes RelayLink::fromPeer(Bytes bytes) {
    static const std::string restart = relay::restartingLine();
    Bytes out;
    out.reserve(bytes.size() + held_.size());
    for (const char c : bytes) {
        if (!held_.empty() || (!inFrame_ && c == '*')) {
            held_ += c;
            if (held_ == restart) {
                // The server is going down: not the peer's, and the drop that follows is a
                // lost connection like any other.
                restartAnnounced_ = true;
                held_.clear();
            } else if (!restart.starts_with(held_)) {
                // An ordinary frame: its bytes so far go on to the table.
                for (const char h : held_)
                    if (h == '*') inFrame_ = !inFrame_;
                out += held_;
                held_.clear();
            }
            continue;
        }
        if (c == '*') inFrame_ = !inFrame_;
        out += c;
    }
    return out;
}

// Returns to the direct stage before closing the socket. restartAnnounced_ is left as it is, so
// the table can still ask about it after the drop; toServer() resets it.
void RelayLink::disconnect() {
    stage_ = Stage::Direct;
    code_.clear();
    heard_.clear();
    pending_.clear();
    inFrame_ = false;
    held_.clear();
    inner_.disconnect();
}

void RelayLink::cancelListen() {
    if (waitingForGuest() || stage_ == Stage::Accept) {
        // The room's only socket is the one to the server: letting it go closes the room.
        disconnect();
        return;
    }
    inner_.cancelListen();
}

// The connection to the server is hidden until the pairing, so the table does not take it for its
// opponent.
bool RelayLink::hasConnectedSocket() const {
    return !beforePairing() && inner_.hasConnectedSocket();
}

bool RelayLink::hasListeningSocket() const {
    if (waitingForGuest() || stage_ == Stage::Accept) return true;
    return inner_.hasListeningSocket();
}

bool RelayLink::hasPendingConnection() const {
    return stage_ == Stage::Direct && inner_.hasPendingConnection();
}

SocketHandle RelayLink::listeningHandle() const {
    if (waitingForGuest() || stage_ == Stage::Accept) return kRoomHandle;
    return inner_.listeningHandle();
}

SocketHandle RelayLink::connectedHandle() const {
    return beforePairing() ? 0 : inner_.connectedHandle();
}

Bytes RelayLink::localPort(SocketHandle socket) const {
    if (socket == kRoomHandle) return RelayPort;
    return inner_.localPort(socket);
}

void RelayLink::fail(std::string_view description) {
    // Read before disconnect(), which resets stage_ and would make every failure look like the
    // guest's. The side that waits for a guest gets the room's handle, the other gets 0.
    const bool opener = waitingForGuest();
    disconnect();
    if (events_) events_->Sockets1ErrorOccurred(opener ? kRoomHandle : 0, description, 0);
}

void RelayLink::Sockets1SessionAvailable(SocketHandle listener) {
    if (events_) events_->Sockets1SessionAvailable(listener);
}

void RelayLink::probed() {
    if (probeFor_ == Stage::Opening) {
        stage_ = Stage::Opening;
        // Goes out on the connection that carried the probe, so there is no new connect event to
        // wait for.
        inner_.sendText(relay::openPublicLine(wanted_));
    } else {
        stage_ = Stage::Queued;
        inner_.sendText(relay::quickLine(wanted_.seats, wanted_.rules));
    }
}

void RelayLink::probeRefused() {
    if (probeFor_ == Stage::Queued) {
        fail(Shown::tr("Este servidor de encontro não tem jogo rápido"_w));
        return;
    }
    // An older server: the room is opened as before, with its code alone.
    inner_.disconnect();
    stage_ = Stage::Opening;
    toServer();
    publicRefused_ = true;
}

void RelayLink::Sockets1SessionConnected(SocketHandle socket) {
    if (stage_ == Stage::Probing) {
        // Asks for zero rooms: the answer matters as proof that the server knows the command, not
        // for its contents.
        inner_.sendText(relay::listLine(0));
        return;
    }
    if (stage_ == Stage::Opening) {
        inner_.sendText(relay::openLine());
        return;
    }
    if (stage_ == Stage::Joining) {
        inner_.sendText(relay::joinLine(code_));
        return;
    }
    if (comingBack()) {
        inner_.sendText(relay::rejoinLine(code_, key_));
        return;
    }
    if (events_) events_->Sockets1SessionConnected(socket);
}

void RelayLink::Sockets1DataAvailable(SocketHandle socket) {
    if (!beforePairing()) {
        if (events_) events_->Sockets1DataAvailable(socket);
        return;
    }
    // Replies may arrive in parts or several at once. The text gathers in heard_, the loop takes
    // off one reply at a time, and an incomplete one stays for the next event.
    heard_ += inner_.receiveText();
    for (;;) {
        const relay::Reply r = relay::parseReply(heard_);
        switch (r.answer) {
            case relay::Answer::Incomplete:
                return;
            case relay::Answer::Bad:
            case relay::Answer::Line:        // only said to the host of a room of four
            case relay::Answer::Restarting:  // only said into a paired room
                fail(Shown::tr("Resposta inesperada do servidor de encontro"));
                return;
            case relay::Answer::Error:
                if (stage_ == Stage::Probing && r.text == relay::kBadRequest) {
                    probeRefused();
                    return;
                }
                fail(refusalText(r.text));
                return;
            case relay::Answer::List:
                if (stage_ != Stage::Probing) {
                    fail(Shown::tr("Resposta inesperada do servidor de encontro"));
                    return;
                }
                heard_.erase(0, r.consumed);
                // Rooms the server lists anyway must be read off before the next request: with 2
                // shown, two Listed replies bring the count to 0 and the second calls probed().
                listedOwed_ = r.shown;
                if (listedOwed_ == 0) probed();
                continue;
            case relay::Answer::Listed:
                if (stage_ != Stage::Probing || listedOwed_ == 0) {
                    fail(Shown::tr("Resposta inesperada do servidor de encontro"));
                    return;
                }
                heard_.erase(0, r.consumed);
                if (--listedOwed_ == 0) probed();
                continue;
            case relay::Answer::Redirect: {
                // Another server of the same name holds the room: the same line, said there.
                if ((stage_ != Stage::Joining && !comingBack()) || redirects_ >= 2) {
                    fail(Shown::tr("Resposta inesperada do servidor de encontro"));
                    return;
                }
                ++redirects_;
                // The last colon parts host from port, since an IPv6 address has colons of its
                // own: "[::1]:5010" gives "::1" and "5010".
                const std::size_t colon = r.text.rfind(':');
                std::string host = r.text.substr(0, colon);
                if (host.size() > 2 && host.front() == '[' && host.back() == ']')
                    host = host.substr(1, host.size() - 2);
                const Stage stage = stage_;
                // Copied because toServer() clears code_, and the connect event needs the code to
                // repeat the same line at the new server.
                const std::string code = code_, key = key_;
                inner_.disconnect();
                // The new address replaces the old one for later calls too, until the owner sets
                // another.
                RelayHost = host;
                RelayPort = r.text.substr(colon + 1);
                toServer();
                stage_ = stage;
                code_ = code;
                key_ = key;
                return;
            }
            case relay::Answer::Queued:
                if (stage_ != Stage::Queued) {
                    fail(Shown::tr("Resposta inesperada do servidor de encontro"));
                    return;
                }
                heard_.erase(0, r.consumed);
                continue;
            case relay::Answer::GoTo:
                if (stage_ != Stage::Queued) {
                    fail(Shown::tr("Resposta inesperada do servidor de encontro"));
                    return;
                }
                // The other table waited longer: this one is its guest, and the pairing follows.
                code_ = r.text;
                stage_ = Stage::Joining;
                heard_.erase(0, r.consumed);
                if (onQuickGuest) onQuickGuest(code_);
                // The callback may have disconnected; the rest of the replies then no longer
                // concerns this table.
                if (stage_ != Stage::Joining) return;
                continue;
            case relay::Answer::Code: {
                if (stage_ != Stage::Opening && stage_ != Stage::Queued) {
                    fail(Shown::tr("Resposta inesperada do servidor de encontro"));
                    return;
                }
                // Noted before stage_ changes, since it decides which callback is told.
                const bool quick = stage_ == Stage::Queued;
                code_ = r.text;
                stage_ = Stage::Waiting;
                heard_.erase(0, r.consumed);
                if (quick) {
                    if (onQuickPartner) onQuickPartner();
                } else if (onRoomCode) {
                    onRoomCode(code_);
                }
                // The code's box may have closed the room meanwhile.
                if (stage_ != Stage::Waiting) return;
                continue;
            }
            case relay::Answer::Paired: {
                // What came after the pairing is the peer's: the table reads it first.
                pending_ = heard_.substr(r.consumed);
                heard_.clear();
                const bool opener = stage_ == Stage::Waiting || stage_ == Stage::BackAsOpener;
                if (stage_ == Stage::Opening || stage_ == Stage::Probing ||
                    stage_ == Stage::Queued) {
                    fail(Shown::tr("Resposta inesperada do servidor de encontro"));
                    return;
                }
                // The opener stops at Accept until the table calls accept(); the guest is paired
                // at once.
                stage_ = opener ? Stage::Accept : Stage::Paired;
                if (!events_) return;
                if (opener)
                    events_->Sockets1SessionAvailable(kRoomHandle);
                else
                    events_->Sockets1SessionConnected(inner_.connectedHandle());
                // The inner service may give no new event for bytes already read, so one is raised
                // here. The stage and socket are checked again because the handler just called may
                // have disconnected, or not yet accepted.
                if (!pending_.empty() && stage_ == Stage::Paired && inner_.hasConnectedSocket())
                    events_->Sockets1DataAvailable(inner_.connectedHandle());
                return;
            }
        }
    }
}

void RelayLink::Sockets1SessionClosed(SocketHandle socket) {
    if (beforePairing()) {
        fail(Shown::tr("O servidor de encontro fechou a conexão"_w));
        return;
    }
    if (events_) events_->Sockets1SessionClosed(socket);
}

void RelayLink::Sockets1ErrorOccurred(SocketHandle socket, std::string_view description, int code) {
    if (beforePairing()) {
        // Copied because a string_view owns no text, and fail() disconnects before it passes the
        // description on.
        const std::string text(description);
        fail(text);
        return;
    }
    if (events_) events_->Sockets1ErrorOccurred(socket, description, code);
}

void RelayLink::Sockets1SendBacklogFull(SocketHandle socket) {
    if (events_) events_->Sockets1SendBacklogFull(socket);
}

}  // namespace quiranda
