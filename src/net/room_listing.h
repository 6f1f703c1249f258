// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The public rooms a meeting server lists, asked for on a connection of its own (a socket
// component beside the game's), so that a player may look at the list and still join by code
// with the table's link. The connection stays while the list is watched: each ask() lists
// again on it, and a connection lost is made again at the next ask().
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "net/sockets.h"
#include "relay/protocol/room_protocol.h"

namespace quiranda {

class RoomListing : private SocketEvents {
  public:
    explicit RoomListing(SocketService& sockets);
    ~RoomListing() override;
    RoomListing(const RoomListing&) = delete;
    RoomListing& operator=(const RoomListing&) = delete;

    // Asks the server at host:port for at most `most` of its public rooms (0: their count).
    // An ask while the last is still unanswered is dropped.
    void ask(const std::string& host, const std::string& port,
             std::size_t most = relay::kListedByDefault);
    // Lets the connection go.
    void stop();

    // The server's answer: how many public rooms wait, and the first of them, oldest first.
    std::function<void(std::size_t total, const std::vector<relay::PublicRoom>& rooms)> onListed;
    // No list from this server: an older one that knows no public rooms, or none reached.
    std::function<void()> onUnavailable;

  private:
    void Sockets1SessionAvailable(SocketHandle) override {}
    void Sockets1SessionConnected(SocketHandle socket) override;
    void Sockets1DataAvailable(SocketHandle socket) override;
    void Sockets1SessionClosed(SocketHandle socket) override;
    void Sockets1ErrorOccurred(SocketHandle socket, std::string_view description,
                               int code) override;
    void unavailable();

    SocketService& sockets_;
    std::string host_, port_;
    bool connected_ = false;
    bool connecting_ = false;
    bool asked_ = false;  // a listing line is on its way, its answer not all in
    std::size_t most_ = relay::kListedByDefault;
    std::string heard_;
    std::size_t total_ = 0, owed_ = 0;
    bool headRead_ = false;
    std::vector<relay::PublicRoom> rooms_;
};

}  // namespace quiranda
