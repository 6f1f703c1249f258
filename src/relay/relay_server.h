#pragma once
// The meeting server: tables that cannot reach each other connect out to it, one opens a room
// and gets its code, the other joins with it, and from then on the server copies their
// bytes both ways untouched. A room costs two sockets and a couple of kilobytes, and nothing
// waits in a queue for a side that keeps up.
//
// It runs on one or more Boost.Asio event loops, each on a thread of its own. Connections are
// dealt to the loops in turn as they arrive; a room lives on its opener's loop, and a guest
// that arrived on another loop is handed over to that one when it joins, so that every byte of
// a pair is copied by one thread without a lock. Only the book of codes and the count of tries
// are shared, and only opening and joining a room touch them.
// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <array>
#include <atomic>
#include <boost/asio.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "relay/attempt_limit.h"

namespace quiranda::relay {

struct RelayOptions {
    std::string bind = "0.0.0.0";
    std::uint16_t port = 0;  // 0: a free port (see RelayServer::port)
    // Event loops, each on a thread of its own: the caller's io_context is the first.
    int threads = 1;
    // A room nobody joined closes after this long; a pair with no byte either way, after this.
    std::chrono::milliseconds unpairedLife = std::chrono::minutes(10);
    std::chrono::milliseconds idleLife = std::chrono::minutes(30);
    // A connection that has not said what it wants by then is let go.
    std::chrono::milliseconds helloLife = std::chrono::seconds(30);
    // How often the lives above are looked at.
    std::chrono::milliseconds sweepEvery = std::chrono::seconds(1);
    // Bytes that may wait for one slow side; past it the pair is closed.
    std::size_t sendCap = 256 * 1024;
    int triesPerWindow = 10;
    std::chrono::milliseconds tryWindow = std::chrono::minutes(1);
    // One line per room opened, paired and closed (never a code or a game byte). Called from
    // any of the loops' threads.
    std::function<void(const std::string&)> log;
};

struct RelayCounters {
    std::uint64_t connections = 0;                    // open now
    std::uint64_t roomsWaiting = 0, roomsPaired = 0;  // now
    std::uint64_t opened = 0, paired = 0, closed = 0;
    std::uint64_t expired = 0, idleClosed = 0, capClosed = 0;
    std::uint64_t unknownCode = 0, roomFull = 0, tooManyTries = 0, badRequests = 0;
    std::uint64_t bytesRelayed = 0;
};

class RelayServer {
  public:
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
    // Stops accepting and closes every connection; on the thread that runs `io`.
    void stop();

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
    void onOpening(const std::shared_ptr<Side>& side);
    void openRoom(const std::shared_ptr<Side>& side, std::string early);
    void joinRoom(const std::shared_ptr<Side>& side, const std::string& code, std::string early);
    void handOver(const std::shared_ptr<Side>& side, const std::shared_ptr<Room>& room,
                  std::string early);
    void pair(const std::shared_ptr<Room>& room, const std::shared_ptr<Side>& guest,
              std::string early);
    void refuse(const std::shared_ptr<Side>& side, std::string_view reason);
    // Queues bytes for a side; false when they would pass the cap.
    bool send(const std::shared_ptr<Side>& side, std::string_view bytes);
    void flush(const std::shared_ptr<Side>& side);
    void closeSide(const std::shared_ptr<Side>& side);
    void closeRoom(const std::shared_ptr<Room>& room, const char* why);
    void closeAll(Loop& loop);
    void sweep(Loop& loop);
    void say(const std::string& line) const;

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

    // The book of codes, shared by the loops: waiting rooms and those whose guest came (a third
    // joiner is told the room is full), and the tries of every address.
    struct Listing {
        std::shared_ptr<Room> room;
        bool taken = false;
    };
    mutable std::mutex bookMutex_;
    std::unordered_map<std::string, Listing> book_;
    AttemptLimit tries_;
    std::mt19937_64 random_;
};

}  // namespace quiranda::relay
