// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/room_listing.h"

namespace quiranda {

// Keeps a connection to a meeting server and gathers its listing replies into one onListed call.
// ask() sends the request at once when connected, and otherwise connects and leaves the sending to
// Sockets1SessionConnected(). A refusal, an unexpected reply, a close or an error goes to
// unavailable(), which drops the connection. The socket service must outlive this object.
RoomListing::RoomListing(SocketService& sockets) : sockets_(sockets) {
    sockets_.setEvents(this);
}

RoomListing::~RoomListing() {
    sockets_.setEvents(nullptr);
}

void RoomListing::ask(const std::string& host, const std::string& port, std::size_t most) {
    if (asked_ || connecting_) return;
    // An open connection serves just the server it was made to.
    if (connected_ && (host != host_ || port != port_)) stop();
    most_ = most;
    asked_ = true;
    headRead_ = false;
    rooms_.clear();
    if (connected_) {
        sockets_.sendText(relay::listLine(most_));
        return;
    }
    host_ = host;
    port_ = port;
    heard_.clear();
    connecting_ = true;
    sockets_.IPAddr = host;
    sockets_.Port = port;
    sockets_.connect();
}

void RoomListing::stop() {
    connected_ = connecting_ = asked_ = false;
    heard_.clear();
    sockets_.disconnect();
}

void RoomListing::unavailable() {
    // Stopping first clears the flags, so the callback may call ask() again.
    stop();
    if (onUnavailable) onUnavailable();
}

void RoomListing::Sockets1SessionConnected(SocketHandle) {
    connecting_ = false;
    connected_ = true;
    if (asked_) sockets_.sendText(relay::listLine(most_));
}

void RoomListing::Sockets1DataAvailable(SocketHandle) {
    heard_ += sockets_.receiveText();
    for (;;) {
        const relay::Reply r = relay::parseReply(heard_);
        if (r.answer == relay::Answer::Incomplete) return;
        heard_.erase(0, r.consumed);
        if (!headRead_ && r.answer == relay::Answer::List) {
            headRead_ = true;
            total_ = r.total;
            // With 3 rooms shown, three Listed replies must follow; with 0 the listing is complete
            // at once.
            owed_ = r.shown;
        } else if (headRead_ && owed_ > 0 && r.answer == relay::Answer::Listed) {
            rooms_.push_back(r.room);
            --owed_;
        } else {
            // A refusal (an older server's PEDIDO among them) or a line of no listing.
            unavailable();
            return;
        }
        if (headRead_ && owed_ == 0) {
            asked_ = false;
            headRead_ = false;
            // Moved out before the callback, which may call ask() and so clear rooms_.
            const std::vector<relay::PublicRoom> rooms = std::move(rooms_);
            rooms_.clear();
            if (onListed) onListed(total_, rooms);
            if (!connected_) return;
        }
    }
}

void RoomListing::Sockets1SessionClosed(SocketHandle) {
    unavailable();
}

void RoomListing::Sockets1ErrorOccurred(SocketHandle, std::string_view, int) {
    unavailable();
}

}  // namespace quiranda
