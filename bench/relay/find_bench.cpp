// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a game on the meeting server, timed from a client on loopback (an upper bound of the
// server's own share): a full listing of 1,000 public rooms, and how soon the quick match pairs
// two players after the second arrives.
//   find_bench [--rooms N] [--listings N] [--pairs N] [--threads N]
// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "relay/protocol/room_protocol.h"
#include "relay/relay_server.h"

using namespace quiranda::relay;
using Clock = std::chrono::steady_clock;

namespace {

int connectTo(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) std::abort();
    return fd;
}

void sendAll(int fd, const std::string& bytes) {
    if (::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size()))
        std::abort();
}

// One asterisk-framed line.
std::string readLine(int fd) {
    std::string got;
    int stars = 0;
    char c;
    while (stars < 2 && ::recv(fd, &c, 1, 0) == 1) {
        got += c;
        if (c == '*') ++stars;
    }
    return got;
}

// Reads until `lines` frames came, in big reads.
void readLines(int fd, std::size_t lines) {
    std::size_t stars = 0;
    char buffer[65536];
    while (stars < 2 * lines) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) std::abort();
        stars += static_cast<std::size_t>(std::count(buffer, buffer + n, '*'));
    }
}

double millisSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void report(const char* what, std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const auto at = [&](double p) {
        return v[std::min(v.size() - 1,
                          static_cast<std::size_t>(p * static_cast<double>(v.size())))];
    };
    std::printf("%-52s n=%zu  p50 %.3f ms  p99 %.3f ms  max %.3f ms\n", what, v.size(), at(0.5),
                at(0.99), v.back());
}

}  // namespace

int main(int argc, char** argv) {
    int rooms = 1000, listings = 200, pairs = 500, threads = 4;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--rooms") rooms = value;
        if (flag == "--listings") listings = value;
        if (flag == "--pairs") pairs = value;
        if (flag == "--threads") threads = value;
    }
    boost::asio::io_context io;
    RelayOptions options;
    options.bind = "127.0.0.1";
    options.threads = threads;
    options.roomsPerAddress = options.greetingPerAddress = options.queuedPerAddress = 1000000;
    options.listEvery = std::chrono::milliseconds(0);
    RelayServer server(io, options);
    std::thread loop([&] { io.run(); });
    const int port = server.port();
    std::printf(
        "find_bench: %d public rooms, %d listings, %d quick pairs, %d loops; %u processors\n",
        rooms, listings, pairs, threads, std::thread::hardware_concurrency());

    std::vector<int> hosts;
    for (int i = 0; i < rooms; ++i) {
        const int fd = connectTo(port);
        sendAll(fd, openPublicLine(
                        {"", 2, "paulista", i % 4 + 1, "JOGADOR" + std::to_string(i % 1000)}));
        readLine(fd);
        hosts.push_back(fd);
    }
    std::vector<double> listed;
    const int lister = connectTo(port);
    for (int i = 0; i < listings; ++i) {
        const Clock::time_point t = Clock::now();
        sendAll(lister, listLine(kMostListed));
        readLines(lister, static_cast<std::size_t>(rooms) + 1);
        listed.push_back(millisSince(t));
    }
    report(("listing all of " + std::to_string(rooms) + " public rooms").c_str(), listed);

    std::vector<double> paired;
    std::vector<int> ends;
    for (int i = 0; i < pairs; ++i) {
        const int first = connectTo(port);
        sendAll(first, quickLine(2, "paulista"));
        readLine(first);  // FILA
        const int second = connectTo(port);
        const Clock::time_point t = Clock::now();
        sendAll(second, quickLine(2, "paulista"));
        readLine(first);   // the room's code
        readLine(first);   // PAR
        readLine(second);  // IR
        readLine(second);  // PAR
        paired.push_back(millisSince(t));
        ends.push_back(first);
        ends.push_back(second);
    }
    report("quick match: second's line to both told PAR", paired);
    for (int fd : hosts) ::close(fd);
    for (int fd : ends) ::close(fd);
    ::close(lister);
    boost::asio::post(io, [&] { server.stop(); });
    loop.join();
}
