// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The meeting server: tables that cannot reach each other connect out to it, one opens a room
// and gets its code, the other joins with it, and from then on the server copies their
// bytes both ways untouched. A room costs two sockets and a couple of kilobytes, and nothing
// waits in a queue for a side that keeps up.
//
// It runs on one or more Boost.Asio event loops, each on a thread of its own. Connections are
// dealt to the loops in turn as they arrive; a room lives on its opener's loop, and a guest
// that arrived on another loop is handed over to that one when it joins, so that every byte of
// a pair is copied by one thread without a lock. Only the book of codes, the count of tries
// and what each address holds are shared, and only arriving, opening and joining touch them.
//
// When a pair's connection drops, or the server restarts, the two tables call again with the
// room's code and a key both derive from their match: the server pairs the two that present the
// same code and key, and keeps the code from new rooms meanwhile. It never learns more than the
// key, and a restarted server, which kept nothing, pairs them all the same.
//
// A room may be public, shown in the list any table may ask for; the quick match pairs tables
// that ask for the same seats and rules; a room of four gives each guest a line of its own to
// the host. Several servers behind one name share the list and the queue through Redis
// (shared_book.h), each giving codes that start with its letter.
// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "relay/attempt_limit.h"
#include "relay/outbox.h"
#include "relay/protocol/room_protocol.h"
#include "relay/shared_book.h"

namespace quiranda::relay {

enum class LogLevel { error, warning, info, debug };

struct RelayOptions {
    std::string bind = "::";  // both IPv6 and IPv4
    std::uint16_t port = 0;   // 0: a free port (see RelayServer::port)
    // Event loops, each on a thread of its own: the caller's io_context is the first.
    int threads = 1;
    // A room nobody joined closes after this long; a pair with no byte either way, after this.
    std::chrono::milliseconds unpairedLife = std::chrono::minutes(10);
    std::chrono::milliseconds idleLife = std::chrono::minutes(30);
    // A connection that has not said what it wants by then is let go.
    std::chrono::milliseconds helloLife = std::chrono::seconds(30);
    // How long a pair that dropped may take to come back, and a table that came back may wait
    // for the other.
    std::chrono::milliseconds rejoinLife = std::chrono::minutes(2);
    // How often the lives above are looked at.
    std::chrono::milliseconds sweepEvery = std::chrono::seconds(1);
    // Bytes that may wait for one slow side; past it the pair is closed.
    std::size_t sendCap = 256 * 1024;
    // Wrong codes one address may try in a window (an IPv4 address, an IPv6 /64).
    int triesPerWindow = 10;
    std::chrono::milliseconds tryWindow = std::chrono::minutes(1);
    // Rooms one address may hold waiting for their guest (or for a table coming back), and
    // connections that have not said their first line yet.
    int roomsPerAddress = 20;
    int greetingPerAddress = 20;
    // Tables one address may have waiting in the quick match's queue.
    int queuedPerAddress = 4;
    // The least time between two listings on one connection.
    std::chrono::milliseconds listEvery = std::chrono::milliseconds(100);
    // Several servers behind one name: this one's letter (every code it gives starts with
    // it), the address tables reach it at, and the Redis they share their public rooms
    // through ("redis://host:port"). Without them the server keeps its list to itself.
    char node = 0;
    std::string announce;
    std::string redis;
    // Every connection starts with a PROXY protocol v2 header, from a balancer in front.
    bool proxyProtocol = false;
    // One line per room opened, paired and closed (never a code, a key or a game byte) at
    // info, trouble at warning. Called from any of the loops' threads.
    std::function<void(LogLevel, const std::string&)> log;
};

struct RelayCounters {
    std::uint64_t connections = 0;                    // open now
    std::uint64_t roomsWaiting = 0, roomsPaired = 0;  // now
    std::uint64_t opened = 0, paired = 0, closed = 0;
    std::uint64_t expired = 0, idleClosed = 0, capClosed = 0;
    std::uint64_t unknownCode = 0, roomFull = 0, tooManyTries = 0, badRequests = 0;
    std::uint64_t addressLimit = 0, draining = 0;
    std::uint64_t bytesRelayed = 0, framesRelayed = 0;
    std::uint64_t greeting = 0, rejoinWaiting = 0, rejoined = 0;  // now, and since start
    std::uint64_t outOfDescriptors = 0;
    std::uint64_t queued = 0;                     // bytes waiting for slow sides, now
    std::uint64_t publicRooms = 0, inQueue = 0;   // now
    std::uint64_t listings = 0, quickPaired = 0;  // since start
    std::uint64_t redirected = 0;                 // since start
    bool shared = false, redisUp = false;         // with --redis: whether it is reached now
    std::uint64_t redisLost = 0;                  // times Redis was lost
};

class RelayServer {
  public:
    // Whether it shares its list through Redis, and whether Redis answers now.
    bool shared() const { return shared_ != nullptr; }
    bool sharedUp() const { return shared_ && shared_->up(); }
    // Listens on `io`, which the caller runs; further loops, if options.threads asks for them,
    // run on threads of the server's own until it is destroyed.
    RelayServer(boost::asio::io_context& io, RelayOptions options);
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    std::uint16_t port() const;
    // The sums over every loop, as they stand (from any thread).
    RelayCounters counters() const;
    std::string countersLine() const;
    // The counters and the loops' figures in the Prometheus text format.
    std::string metricsText() const;
    // Stops accepting and closes every connection; on the thread that runs `io`.
    void stop();
    // From now on refuses new rooms, and tells every paired table that the server restarts
    // (at the end of the frame it is in the middle of); from any thread.
    void drain();
    bool draining() const { return draining_; }
    // Rooms waiting or paired, on every loop.
    std::uint64_t roomsOpen() const;
    // Whether every loop has swept within `within`: none is stuck.
    bool loopsAlive(std::chrono::milliseconds within) const;

    struct Side;
    struct Room;
    struct Loop;

  private:
    using Clock = std::chrono::steady_clock;

    void accept();
    void greet(Loop& loop, boost::asio::ip::tcp::socket socket);
    void readNext(const std::shared_ptr<Side>& side);
    void drain(const std::shared_ptr<Side>& side);
    // What a side sent: its opening line, or bytes for its peer. False when the side is closed.
    bool take(const std::shared_ptr<Side>& side, std::string_view bytes);
    bool takeProxyHeader(const std::shared_ptr<Side>& side);
    void onOpening(const std::shared_ptr<Side>& side);
    void rejoinRoom(const std::shared_ptr<Side>& side, const std::string& code,
                    const std::string& key, std::string early);
    // What an address holds, under the book's lock.
    bool mayGreet(const std::string& key);
    void leaveGreeting(Side& side);
    void releaseWaiting(Room& room);
    void openRoom(const std::shared_ptr<Side>& side, std::string early,
                  const PublicRoom* listed = nullptr, int seats = 2);
    void listRooms(const std::shared_ptr<Side>& side, std::size_t most);
    void quickMatch(const std::shared_ptr<Side>& side, const PublicRoom& wanted, std::string early);
    // The queued table the quick match found becomes the opener of `room`; on its own loop.
    void hostQuickRoom(const std::shared_ptr<Side>& waiter, const std::shared_ptr<Room>& room);
    // Under the book's lock.
    void leaveQueue(Side& side);
    // The shared queue paired a table waiting here with one of another server (or of this
    // one): it opens the room and the other is told, or it joins the other's room.
    bool hostForOther(std::uint64_t ticket, char guestNode, std::uint64_t guestTicket);
    void joinForOther(std::uint64_t ticket, const std::string& code, char hostNode,
                      const std::string& hostAddress);
    std::size_t publicRoomCount() const;
    // Under the book's lock: a public room leaves the list, here and in the shared book.
    void unlist(const Room& room);
    // Where the room of `code` is when another server holds it.
    std::optional<std::string> elsewhere(const std::string& code) const;
    void joinRoom(const std::shared_ptr<Side>& side, const std::string& code, std::string early);
    void handOver(const std::shared_ptr<Side>& side, const std::shared_ptr<Room>& room,
                  std::string early);
    void pair(const std::shared_ptr<Room>& room, const std::shared_ptr<Side>& guest,
              std::string early);
    void refuse(const std::shared_ptr<Side>& side, std::string_view reason);
    // Queues bytes for a side; false when they would pass the cap.
    bool send(const std::shared_ptr<Side>& side, std::string_view bytes,
              Clock::time_point readAt = Clock::now());
    // A peer's bytes for a side, where the restart line may be owed at the end of a frame.
    bool relay(const std::shared_ptr<Side>& to, std::string_view bytes, Clock::time_point readAt);
    void sayRestarting(const std::shared_ptr<Side>& side);
    void timeFrame(Loop& loop, Clock::time_point readAt);
    std::string freshCode();
    void flush(const std::shared_ptr<Side>& side);
    void closeSide(const std::shared_ptr<Side>& side);
    void closeRoom(const std::shared_ptr<Room>& room, const char* why);
    void closeAll(Loop& loop);
    void sweep(Loop& loop);
    void say(const std::string& line, LogLevel level = LogLevel::info) const;

    RelayOptions options_;
    // The loops the server runs itself, and their threads; declared before the loops' state so
    // that the sockets and timers go before the io_contexts they belong to.
    std::vector<std::unique_ptr<boost::asio::io_context>> ownContexts_;
    std::vector<std::unique_ptr<Loop>> loops_;
    std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>>
        keepAlive_;
    std::vector<std::thread> threads_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer acceptRetry_;
    std::size_t nextLoop_ = 0;
    std::atomic<std::uint64_t> nextRoomId_{1};
    std::atomic<bool> stopped_{false};
    std::atomic<bool> draining_{false};
    // Whether the last accept ran out of descriptors: said once, and once when it is over.
    bool outOfDescriptors_ = false;

    // The book of codes, shared by the loops: waiting rooms and those whose guest came (a third
    // joiner is told the room is full), and the tries of every address.
    struct Listing {
        std::shared_ptr<Room> room;
        bool taken = false;
    };
    struct AddressUse {
        int greeting = 0;
        int waiting = 0;
        int queued = 0;
        bool idle() const { return greeting <= 0 && waiting <= 0 && queued <= 0; }
    };
    mutable std::mutex bookMutex_;
    std::unordered_map<std::string, Listing> book_;
    // Tables that came back and wait for the other of their pair, by code; and the codes of
    // pairs that dropped, kept from new rooms until they expire.
    std::unordered_map<std::string, std::vector<std::shared_ptr<Room>>> rejoins_;
    std::unordered_map<std::string, Clock::time_point> reserved_;
    std::unordered_map<std::string, AddressUse> use_;
    // The public rooms waiting for their guest, by room number (the oldest first), and the
    // quick match's queues by seats and rules, the first come first.
    std::map<std::uint64_t, ListedRoom> public_;
    std::unique_ptr<SharedBook> shared_;
    std::map<std::pair<int, std::string>, std::deque<std::shared_ptr<Side>>> queues_;
    std::unordered_map<std::uint64_t, std::shared_ptr<Side>> tickets_;
    AttemptLimit tries_;
    std::mt19937_64 random_;
};

}  // namespace quiranda::relay
