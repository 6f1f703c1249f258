// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The socket component reached through a meeting server. For a table the room is one more way
// to be the server side or the client side: opening a room is listening (the guest who joins is
// the client it accepts), joining one is connecting. Until the server pairs the two, this layer
// speaks for the table (the opening line, the code, a refusal); from the pairing on, every call
// and every event passes straight through, and the game's frames are those of a direct
// connection.
#include <functional>
#include <string>

#include "net/sockets.h"
#include "relay/protocol/room_protocol.h"

namespace quiranda {

class RelayLink : public SocketService, private SocketEvents {
  public:
    explicit RelayLink(SocketService& inner);
    ~RelayLink() override;
    RelayLink(const RelayLink&) = delete;
    RelayLink& operator=(const RelayLink&) = delete;

    // The meeting server: host (or address) and port.
    Bytes RelayHost;
    Bytes RelayPort = "5010";

    // The next listen() opens a room instead of a listening socket; the next connect() joins
    // the room `code` instead of connecting to IPAddr. Each is used once.
    void openRoomNext() { next_ = Stage::Opening; }
    void joinRoomNext(std::string code);
    // The next listen() (the opener's side) or connect() (the guest's) comes back to the room
    // `code` after its connection dropped, with the match's key (roomKey): the server pairs it
    // again with the other table that presents the same code and key.
    void rejoinRoomNext(std::string code, std::string key);
    // The next listen() opens a room that the server's list shows, with the player's name,
    // photo, rule set and seats. A server that lists no rooms (an older one) opens a room with
    // a code only, and publicRoomRefused() says so.
    void openPublicRoomNext(relay::PublicRoom room);
    // The next listen() waits in the quick match's queue for a player who wants the same
    // seats and rules. The server then makes this table the opener of a room for the two
    // (onQuickPartner), or the guest of the other's (onQuickGuest: the table takes the client
    // side, and the pairing comes as a connection's).
    void quickMatchNext(int seats, std::string rules);
    // Neither: the next listen() and connect() are plain ones.
    void disarm() { next_ = Stage::Direct; }
    // Waiting at the meeting server for the other table of the room to come back too.
    bool comingBack() const {
        return stage_ == Stage::BackAsOpener || stage_ == Stage::BackAsGuest;
    }
    // The server said it is restarting: the drop that follows is expected, and the tables come
    // back once it is up again.
    bool restartAnnounced() const { return restartAnnounced_; }
    bool publicRoomRefused() const { return publicRefused_; }
    // In the quick match's queue, or asking the server whether it has one.
    bool inQuickQueue() const {
        return stage_ == Stage::Queued || (stage_ == Stage::Probing && probeFor_ == Stage::Queued);
    }
    // The server has said the table is in its queue: from then on a newcomer who wants the
    // same finds it there. Until then one who asks later may still be queued first.
    bool queuedAtServer() const { return stage_ == Stage::Queued && queueConfirmed_; }

    // What a table presents to come back to its room: the first 16 bytes of SHA-256 over a
    // fixed prefix and the match's token, in hex, so the meeting server never sees the token.
    static std::string roomKey(std::string_view tokenHex);

    // The server has given the room its code (the opener passes it on to the other player).
    std::function<void(const std::string& code)> onRoomCode;
    std::function<void()> onQuickPartner;
    std::function<void(const std::string& code)> onQuickGuest;

    // The code of the room this side opened, while it waits for its guest.
    const std::string& roomCode() const { return code_; }

    bool inRoom() const { return stage_ != Stage::Direct; }
    bool waitingForGuest() const {
        return stage_ == Stage::Opening || stage_ == Stage::Waiting ||
               stage_ == Stage::BackAsOpener || stage_ == Stage::Probing || stage_ == Stage::Queued;
    }

    // What a refusal of the server means to a player.
    static std::string refusalText(std::string_view reason);

    SocketService& inner() { return inner_; }

    void setEvents(SocketEvents* events) override { events_ = events; }
    Bytes listenAddresses() const override;
    SocketHandle listen() override;
    void connect() override;
    SocketHandle accept() override;
    void sendText(std::string_view text) override { inner_.sendText(text); }
    Bytes receiveText() override;
    void disconnect() override;
    void cancelListen() override;
    bool hasConnectedSocket() const override;
    bool hasListeningSocket() const override;
    bool hasPendingConnection() const override;
    SocketHandle listeningHandle() const override;
    SocketHandle connectedHandle() const override;
    void setCurrentSocket(SocketHandle socket) override { inner_.setCurrentSocket(socket); }
    Bytes peerAddress(SocketHandle socket) const override { return inner_.peerAddress(socket); }
    Bytes peerPort(SocketHandle socket) const override { return inner_.peerPort(socket); }
    Bytes localAddress() const override { return inner_.localAddress(); }
    Bytes localPort(SocketHandle socket) const override;

  private:
    enum class Stage {
        Direct,        // no room: a plain connection, or none
        Opening,       // connecting to the server to open a room, or waiting for its code
        Waiting,       // the room is open under code_, its guest not yet come
        Joining,       // connecting to the server to join code_, or waiting for the pairing
        Accept,        // paired as the opener: the table is told, its accept() takes the guest
        Paired,        // paired: everything passes through
        BackAsOpener,  // coming back to code_ as the side that accepts, until paired again
        BackAsGuest,   // coming back to code_ as the side that connects, until paired again
        Probing,       // asking the server for its list, to learn that it knows public rooms
        Queued,        // in the quick match's queue
    };
    // The room's stand-in for a listening socket (the component's own handles start at 100).
    static constexpr SocketHandle kRoomHandle = 1;

    void toServer();
    // The server answered the probe: it knows public rooms and the quick match.
    void probed();
    // An older server refused the probe.
    void probeRefused();
    // Ends the room before its pairing and tells the table why.
    void fail(std::string_view description);
    bool beforePairing() const {
        return stage_ == Stage::Opening || stage_ == Stage::Waiting || stage_ == Stage::Joining ||
               stage_ == Stage::Probing || stage_ == Stage::Queued || comingBack();
    }
    // The peer's bytes with the server's restart line taken out of them.
    Bytes fromPeer(Bytes bytes);

    void Sockets1SessionAvailable(SocketHandle listener) override;
    void Sockets1SessionConnected(SocketHandle socket) override;
    void Sockets1DataAvailable(SocketHandle socket) override;
    void Sockets1SessionClosed(SocketHandle socket) override;
    void Sockets1ErrorOccurred(SocketHandle socket, std::string_view description,
                               int code) override;
    void Sockets1SendBacklogFull(SocketHandle socket) override;

    SocketService& inner_;
    SocketEvents* events_ = nullptr;
    Stage next_ = Stage::Direct;
    Stage stage_ = Stage::Direct;
    std::string code_;
    std::string nextCode_;
    std::string key_;
    std::string nextKey_;
    // What the probe is for (Opening a public room, or Queued), and what it will ask.
    Stage probeFor_ = Stage::Direct;
    Stage nextProbeFor_ = Stage::Direct;
    relay::PublicRoom wanted_;
    relay::PublicRoom nextWanted_;
    bool publicRefused_ = false;
    // Times this call was sent on to another server (a second is the most a code needs).
    int redirects_ = 0;
    // Listed rooms still to come after the probe's answer.
    std::size_t listedOwed_ = 0;
    bool queueConfirmed_ = false;  // the server answered the queue's line
    // Where the peer's stream stands for the restart line, which the server sends only between
    // two of the game's frames: inside a frame or not, and the start of what may be that line.
    bool inFrame_ = false;
    std::string held_;
    bool restartAnnounced_ = false;
    std::string heard_;    // the server's lines so far
    std::string pending_;  // the peer's first bytes, read with the pairing
};

}  // namespace quiranda
