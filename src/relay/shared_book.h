// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the meeting servers behind one name share through Redis: where each server is, and the
// public rooms each holds. Each server is a node named by one letter of the codes' alphabet,
// and every code it gives starts with that letter, so that a code says which server holds the
// room. A thread of its own talks to Redis every tick (hiredis, synchronous, one connection):
//
//   quiranda:node:L     the address tables reach node L at, "host:port"; it expires unless
//                       renewed, so a node that dies is forgotten within `life`
//   quiranda:public:L   a hash of node L's public rooms: code -> "MILLIS:SEATS:RULES:PHOTO:NAME"
//                       (MILLIS the time it opened), expiring with the node
//   quiranda:queue:S:R  the quick match's queue for S seats and rules R, the first come first:
//                       "L:TICKET" for a table waiting on node L
//   quiranda:inbox:L    what node L is told: "H:TICKET:GL:GTICKET:S:R", your waiter TICKET
//                       opens a room for node GL's GTICKET; "G:TICKET:CODE:HL:HOST:PORT", your
//                       waiter TICKET joins CODE on node HL, at HOST:PORT
//
// A node with a table in a queue pairs its first two (one script, so no two take the same), and
// tells the first's node to open the room; that node, once the room is there, tells the
// second's, whose table is sent on to it.
//
// The event loops never wait for Redis: they tell the book what changed and read what it last
// heard. When Redis goes, the server keeps its own rooms and its list of them, and says so.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "relay/protocol/room_protocol.h"

namespace quiranda::relay {

struct RedisAddress {
    std::string host = "127.0.0.1";
    int port = 6379;
    int database = 0;
};

// "redis://HOST[:PORT][/DB]", or nothing when it is none.
std::optional<RedisAddress> parseRedisUrl(std::string_view url);

// A public room as the list orders them: the oldest first, across every server.
struct ListedRoom {
    std::int64_t openedMillis = 0;
    PublicRoom room;
};

class SharedBook {
  public:
    struct Options {
        RedisAddress redis;
        char node = 0;
        std::string announce;  // "host:port" of this server, for the tables
        std::chrono::milliseconds tick = std::chrono::milliseconds(250);
        std::chrono::milliseconds life = std::chrono::seconds(3);
        std::function<void(bool up, const std::string& why)> changed;  // Redis reached or lost
        // How often the queue and the inbox are looked at.
        std::chrono::milliseconds quickTick = std::chrono::milliseconds(10);
        // This node's waiter `ticket` is to open a room for node `guestNode`'s `guestTicket`
        // (false when the waiter is gone); and this node's `ticket` is to join `code` on
        // `hostNode`. Called on the book's thread.
        std::function<bool(std::uint64_t ticket, char guestNode, std::uint64_t guestTicket)>
            hostFor;
        std::function<void(std::uint64_t ticket, const std::string& code, char hostNode,
                           const std::string& hostAddress)>
            joinAt;
    };
    explicit SharedBook(Options options);
    ~SharedBook();
    SharedBook(const SharedBook&) = delete;
    SharedBook& operator=(const SharedBook&) = delete;

    // This server's public rooms, as they come and go; from any thread.
    void published(const ListedRoom& room);
    void withdrawn(const std::string& code);
    // The other servers' public rooms as last read, oldest first.
    std::vector<ListedRoom> others() const;
    std::size_t othersCount() const;
    // Where the server of node `letter` is, as last read.
    std::optional<std::string> addressOf(char letter) const;
    bool up() const;
    std::uint64_t failures() const;

    // The quick match's shared queue: a table of this node waits, or waits no more.
    void queued(int seats, const std::string& rules, std::uint64_t ticket);
    void dequeued(int seats, const std::string& rules, std::uint64_t ticket);
    // This node opened `code` for node `guestNode`'s `guestTicket`: that node is told.
    void tellGuest(char guestNode, std::uint64_t guestTicket, const std::string& code);

  private:
    void run();
    bool tick(void* context);
    bool quickTick(void* context);

    Options options_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    bool up_ = false;
    std::uint64_t failures_ = 0;
    // Ours, and what changed since the last tick.
    std::map<std::string, ListedRoom> mine_;
    std::map<std::string, bool> changes_;  // code -> listed (true) or withdrawn
    bool resend_ = true;                   // after a (re)connection: all of ours again
    std::vector<ListedRoom> others_;
    std::map<char, std::string> nodes_;
    std::vector<std::vector<std::string>> quickWrites_;  // commands waiting for the thread
    std::map<std::string, int> myQueues_;  // the queues this node has tables in, and how many
    std::chrono::steady_clock::time_point lastSlowTick_{};
    std::thread thread_;
};

}  // namespace quiranda::relay
