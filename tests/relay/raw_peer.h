// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plain socket, blocking, that reads only when asked: the peer a slow player, a stranger or a
// load balancer would be. From 127.0.0.1 or another loopback address.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "relay/protocol/room_protocol.h"

namespace quiranda::testing {

class Peer {
  public:
    explicit Peer(int port, const char* from = nullptr, int receiveBuffer = 0, int segment = 0)
        : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        if (from) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            ::inet_pton(AF_INET, from, &local.sin_addr);
            EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
        }
        // Set before the connection, so that the window and the segments are small from the
        // handshake on.
        if (receiveBuffer)
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (segment) ::setsockopt(fd_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    }
    ~Peer() { ::close(fd_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void send(std::string_view bytes) {
        ASSERT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(bytes.size()));
    }
    // One asterisk-framed line from the server ("" when the connection ended first).
    std::string line(int timeoutMs = 5000) {
        std::string got;
        int stars = 0;
        while (stars < 2) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) != 1) return got;
            char c;
            if (::recv(fd_, &c, 1, 0) != 1) return got;
            got += c;
            if (c == '*') ++stars;
        }
        return got;
    }
    // Exactly `n` bytes ("" when the connection ended first).
    std::string bytes(std::size_t n) {
        std::string got(n, '\0');
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1) return "";
        if (::recv(fd_, got.data(), n, MSG_WAITALL) != static_cast<ssize_t>(n)) return "";
        return got;
    }
    // Whether anything (a byte or the end) is waiting to be read right now.
    bool heardAnything() {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 1;
    }
    // Whether the server closed this connection (reading whatever was still on its way).
    bool closedByServer(int timeoutMs = 5000) {
        char buffer[4096];
        for (;;) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) != 1) return false;
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return true;
        }
    }
    int fd() const { return fd_; }

  private:
    int fd_;
};

// Opens a room from `host` and gives its code.
inline std::string openRoom(Peer& host) {
    host.send(relay::openLine());
    const relay::Reply r = relay::parseReply(host.line());
    EXPECT_EQ(r.answer, relay::Answer::Code);
    return r.text;
}

// The body of GET `path` on the admin port, after its status code and a space ("" when there
// is no answer).
inline std::string httpGet(int port, const std::string& path) {
    Peer admin(port);
    admin.send("GET " + path + " HTTP/1.1\r\nHost: relay\r\n\r\n");
    std::string got;
    char buffer[4096];
    for (;;) {
        pollfd p{admin.fd(), POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1) break;
        const ssize_t n = ::recv(admin.fd(), buffer, sizeof buffer, 0);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t body = got.find("\r\n\r\n");
    if (got.size() < 12 || body == std::string::npos) return "";
    return got.substr(9, 3) + " " + got.substr(body + 4);
}

}  // namespace quiranda::testing
