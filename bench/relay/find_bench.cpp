// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a game on the meeting server, timed from a client on loopback (an upper bound of the
// server's own share): a full listing of 1,000 public rooms, and how soon the quick match pairs
// two players after the second arrives.
// With --redis URL (a redis-server of the bench's own: its database 15 is emptied), also the
// quick match across two servers sharing it, and what 10,000 tables queued cost in Redis.
//   find_bench [--rooms N] [--listings N] [--pairs N] [--threads N] [--redis URL] [--queued N]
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

#include <hiredis/hiredis.h>

#include "relay/protocol/room_protocol.h"
#include "relay/relay_server.h"
#include "relay/shared_book.h"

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
    std::fflush(stdout);
}

}  // namespace

int freePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t size = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
    ::close(fd);
    return ntohs(a.sin_port);
}

// Two servers sharing `url`: pairs of one player on each, timed from the second's line to both
// told PAR (the second sent on to the first's server and joined there).
void acrossTwo(const std::string& url, int pairs) {
    boost::asio::io_context io;
    std::vector<std::unique_ptr<RelayServer>> servers;
    std::vector<int> ports;
    for (char node : {'A', 'B'}) {
        RelayOptions o;
        o.bind = "127.0.0.1";
        o.port = static_cast<std::uint16_t>(freePort());
        o.threads = 2;
        o.roomsPerAddress = o.greetingPerAddress = o.queuedPerAddress = 1000000;
        o.redis = url;
        o.node = node;
        o.announce = "127.0.0.1:" + std::to_string(o.port);
        servers.push_back(std::make_unique<RelayServer>(io, o));
        ports.push_back(o.port);
    }
    std::thread loop([&] { io.run(); });
    while (!servers[0]->sharedUp() || !servers[1]->sharedUp())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::vector<double> paired;
    std::vector<int> ends;
    for (int i = 0; i < pairs; ++i) {
        const int first = connectTo(ports[0]);
        sendAll(first, quickLine(2, "paulista"));
        readLine(first);  // FILA
        // Redis hears of the first within the book's turn; the second comes after it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const int second = connectTo(ports[1]);
        const Clock::time_point t = Clock::now();
        sendAll(second, quickLine(2, "paulista"));
        readLine(second);                                // FILA
        const Reply code = parseReply(readLine(first));  // the room on A
        readLine(second);                                // IR
        readLine(second);                                // OUTRO
        const int joined = connectTo(ports[0]);
        sendAll(joined, joinLine(code.text));
        readLine(joined);  // PAR
        readLine(first);   // PAR
        paired.push_back(millisSince(t));
        for (int fd : {first, second, joined}) ends.push_back(fd);
    }
    report("quick match across two servers, second's line to PAR", paired);
    for (int fd : ends) ::close(fd);
    boost::asio::post(io, [&] {
        for (auto& s : servers) s->stop();
    });
    loop.join();
}

long long usedMemory(redisContext* c) {
    redisReply* r = static_cast<redisReply*>(redisCommand(c, "INFO memory"));
    const std::string info(r->str, r->len);
    freeReplyObject(r);
    const std::size_t at = info.find("used_memory:");
    return std::atoll(info.c_str() + at + 12);
}

// What `queued` tables waiting cost in Redis, written as a server writes them ("L:TICKET" in a
// queue per seats and rules), in a database of the bench's own.
void queuedInRedis(const RedisAddress& redis, int queued) {
    redisContext* c = redisConnect(redis.host.c_str(), redis.port);
    if (!c || c->err) std::abort();
    freeReplyObject(redisCommand(c, "SELECT 15"));
    freeReplyObject(redisCommand(c, "FLUSHDB"));
    const long long before = usedMemory(c);
    const char* kinds[] = {"2:paulista", "4:paulista", "2:mineiro", "4:mineiro", "2:gaucho"};
    for (int i = 0; i < queued; ++i) {
        const std::string key = std::string("quiranda:queue:") + kinds[i % 5];
        const std::string entry =
            std::string(1, kCodeAlphabet[static_cast<std::size_t>(i % 30)]) + ":" +
            std::to_string(1000000000ull + static_cast<unsigned long long>(i) * 7919);
        freeReplyObject(redisCommand(c, "RPUSH %s %s", key.c_str(), entry.c_str()));
    }
    const long long after = usedMemory(c);
    std::printf("%d tables queued in Redis: %.2f MB (%.0f bytes a table)\n", queued,
                static_cast<double>(after - before) / 1e6,
                static_cast<double>(after - before) / queued);
    freeReplyObject(redisCommand(c, "FLUSHDB"));
    redisFree(c);
}

int main(int argc, char** argv) {
    int rooms = 1000, listings = 200, pairs = 500, threads = 4, queued = 10000;
    std::string redis;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--rooms") rooms = value;
        if (flag == "--listings") listings = value;
        if (flag == "--pairs") pairs = value;
        if (flag == "--threads") threads = value;
        if (flag == "--queued") queued = value;
        if (flag == "--redis") redis = argv[i + 1];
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
    if (redis.empty()) return 0;
    const auto address = parseRedisUrl(redis);
    if (!address) std::abort();
    acrossTwo(redis, std::min(pairs, 200));
    queuedInRedis(*address, queued);
}
