#pragma once
// The meeting server: tables that cannot reach each other connect out to it, one opens a room
// and gets its code, the other joins with the code, and from then on the server copies their
// bytes both ways untouched. It runs on one Boost.Asio event loop: a room costs two sockets
// and a couple of kilobytes, and nothing waits in a queue for a side that keeps up.
// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <boost/asio.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>

#include "relay/attempt_limit.h"

namespace quiranda::relay {

struct RelayOptions {
    std::string bind = "0.0.0.0";
    std::uint16_t port = 0;  // 0: a free port (see RelayServer::port)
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
    // One line per room opened, paired and closed (never a code or a game byte).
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
    RelayServer(boost::asio::io_context& io, RelayOptions options);
    ~RelayServer();
    RelayServer(const RelayServer&) = delete;
    RelayServer& operator=(const RelayServer&) = delete;

    std::uint16_t port() const;
    const RelayCounters& counters() const { return counters_; }
    std::string countersLine() const;
    // Stops accepting and closes every connection.
    void stop();

    struct Side;
    struct Room;

  private:
    using Clock = std::chrono::steady_clock;

    void accept();
    void readNext(const std::shared_ptr<Side>& side);
    void drain(const std::shared_ptr<Side>& side);
    // What a side sent: its opening line, or bytes for its peer. False when the side is closed.
    bool take(const std::shared_ptr<Side>& side, std::string_view bytes);
    void onOpening(const std::shared_ptr<Side>& side);
    void openRoom(const std::shared_ptr<Side>& side, std::string early);
    void joinRoom(const std::shared_ptr<Side>& side, const std::string& code, std::string early);
    void refuse(const std::shared_ptr<Side>& side, std::string_view reason);
    // Queues bytes for a side; false when they would pass the cap.
    bool send(const std::shared_ptr<Side>& side, std::string_view bytes);
    void flush(const std::shared_ptr<Side>& side);
    void closeSide(const std::shared_ptr<Side>& side);
    void closeRoom(const std::shared_ptr<Room>& room, const char* why);
    void sweep();
    std::string freshCode();
    void say(const std::string& line) const;

    boost::asio::io_context& io_;
    RelayOptions options_;
    boost::asio::ip::tcp::acceptor acceptor_;
    boost::asio::steady_timer sweepTimer_;
    boost::asio::steady_timer acceptRetry_;
    std::mt19937_64 random_;
    AttemptLimit tries_;
    std::unordered_map<std::string, std::shared_ptr<Room>> rooms_;  // by code
    std::unordered_map<Side*, std::shared_ptr<Side>> greeting_;     // not yet in a room
    RelayCounters counters_;
    std::uint64_t nextRoomId_ = 1;
    bool stopped_ = false;
    // One buffer for every read: the loop reads one socket at a time.
    std::unique_ptr<char[]> scratch_;
};

}  // namespace quiranda::relay
