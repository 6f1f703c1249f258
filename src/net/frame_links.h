// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Connections that carry whole frames, for a game of four: the host's, one link per guest on a
// single listening port, and a guest's one link to its host. Events come from the event loop,
// one at a time; a frame is the message between its asterisks (rules/frames.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quiranda {

class FrameHost {
  public:
    virtual ~FrameHost() = default;
    std::function<void(int link)> onJoined;
    std::function<void(int link, std::string_view frame)> onFrame;
    std::function<void(int link)> onClosed;  // the peer went, or the host closed the link
    // Listens on `address` (empty: every address) at `port` (0: any free one); the port bound,
    // or 0 when it could not listen.
    virtual int listen(std::string_view address, int port) = 0;
    virtual void send(int link, std::string_view message) = 0;
    virtual void close(int link) = 0;
    // The address a link came from, as text ("" for no such link).
    virtual std::string peerAddress(int link) const = 0;
};

class FrameLink {
  public:
    virtual ~FrameLink() = default;
    std::function<void()> onConnected;
    std::function<void(std::string_view frame)> onFrame;
    std::function<void()> onClosed;  // refused, lost or closed by the host
    virtual void connect(std::string_view host, int port) = 0;
    virtual void send(std::string_view message) = 0;
    virtual void close() = 0;
};

// On Qt Network.
std::unique_ptr<FrameHost> makeFrameHost();
std::unique_ptr<FrameLink> makeFrameLink();

// Through a room of four of a meeting server, for players whose routers forward no port. The
// host's listen(address, port) names the meeting server: it opens the room there (its code
// through `onRoomCode`, for the host to pass on) and gives back the port, or 0 at once when it
// cannot start; every guest who joins the room is a link of its own, on a connection the host
// opens for it when the server says one came. A guest's connect(address, port) calls the
// meeting server and joins the room `code`; the link is connected once the server paired it
// with the host. The frames are those of a direct connection.
std::unique_ptr<FrameHost> makeRoomFrameHost(
    std::function<void(const std::string& code)> onRoomCode);
std::unique_ptr<FrameLink> makeRoomFrameLink(std::string code);

}  // namespace quiranda
