#include "relay/relay_server.h"

#include <array>
#include <sstream>

#include "relay/room_protocol.h"

namespace quiranda::relay {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr std::size_t kScratchBytes = 64 * 1024;
// What each side reads at once into its own buffer: a few game frames. The many rooms at rest
// hold this much each; bigger arrivals go on in the shared buffer.
constexpr std::size_t kInboxBytes = 512;
// Reads of one socket in a row before the others get their turn.
constexpr int kReadsPerTurn = 16;

bool wouldBlock(const error_code& ec) {
    return ec == asio::error::would_block || ec == asio::error::try_again;
}

std::string addressOf(const tcp::socket& socket) {
    error_code ec;
    const tcp::endpoint peer = socket.remote_endpoint(ec);
    if (ec) return "?";
    asio::ip::address a = peer.address();
    // One address, one count of tries, however a dual-stack socket spells it.
    if (a.is_v6() && a.to_v6().is_v4_mapped())
        a = asio::ip::make_address_v4(asio::ip::v4_mapped, a.to_v6());
    return a.to_string();
}

long long secondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - t)
        .count();
}

}  // namespace

struct RelayServer::Side {
    explicit Side(tcp::socket s) : socket(std::move(s)) {}
    tcp::socket socket;
    std::string address;
    Clock::time_point since;
    std::string hello;  // the opening line, until it is complete
    // Bytes that the network did not take yet; empty for a side that keeps up.
    std::string out;
    std::size_t outStart = 0;
    bool writing = false;
    bool closed = false;
    std::weak_ptr<Room> room;
    std::array<char, kInboxBytes> inbox;
};

struct RelayServer::Room {
    std::uint64_t id = 0;
    std::string code;
    std::shared_ptr<Side> host, guest;
    std::string early;  // what the host sent before its guest came
    Clock::time_point opened, lastByte;
    bool paired = false;
    bool closed = false;
    std::uint64_t bytes = 0;
};

RelayServer::RelayServer(asio::io_context& io, RelayOptions options)
    : io_(io),
      options_(std::move(options)),
      acceptor_(io),
      sweepTimer_(io),
      acceptRetry_(io),
      random_(std::random_device{}()),
      tries_(options_.triesPerWindow, options_.tryWindow),
      scratch_(new char[kScratchBytes]) {
    const tcp::endpoint at(asio::ip::make_address(options_.bind), options_.port);
    acceptor_.open(at.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    if (at.protocol() == tcp::v6()) acceptor_.set_option(asio::ip::v6_only(false));
    acceptor_.bind(at);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    accept();
    sweep();
}

RelayServer::~RelayServer() {
    stop();
}

std::uint16_t RelayServer::port() const {
    error_code ec;
    return acceptor_.local_endpoint(ec).port();
}

void RelayServer::say(const std::string& line) const {
    if (options_.log) options_.log(line);
}

void RelayServer::stop() {
    if (stopped_) return;
    stopped_ = true;
    error_code ec;
    acceptor_.close(ec);
    sweepTimer_.cancel();
    acceptRetry_.cancel();
    std::vector<std::shared_ptr<Room>> rooms;
    for (auto& [code, room] : rooms_) rooms.push_back(room);
    for (auto& room : rooms) closeRoom(room, "the server stopped");
    std::vector<std::shared_ptr<Side>> sides;
    for (auto& [p, side] : greeting_) sides.push_back(side);
    for (auto& side : sides) closeSide(side);
}

void RelayServer::accept() {
    if (stopped_) return;
    acceptor_.async_accept([this](const error_code& ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || stopped_) return;
        if (ec) {
            // Out of descriptors (or a caller that gave up at once): try again shortly rather
            // than spinning on a listening socket that stays readable.
            if (ec == asio::error::no_descriptors) say("accept: out of file descriptors");
            acceptRetry_.expires_after(std::chrono::milliseconds(100));
            acceptRetry_.async_wait([this](const error_code& e) {
                if (!e) accept();
            });
            return;
        }
        auto side = std::make_shared<Side>(std::move(socket));
        error_code ignored;
        side->socket.non_blocking(true, ignored);
        // The game's frames are a few bytes each and someone waits for every one.
        side->socket.set_option(tcp::no_delay(true), ignored);
        side->address = addressOf(side->socket);
        side->since = Clock::now();
        greeting_.emplace(side.get(), side);
        ++counters_.connections;
        readNext(side);
        accept();
    });
}

void RelayServer::readNext(const std::shared_ptr<Side>& side) {
    // A read into the side's own small inbox: the reactor reads as it learns of an arrival, so
    // a game frame costs one read and one write, and no change of what the reactor watches.
    side->socket.async_read_some(asio::buffer(side->inbox.data(), side->inbox.size()),
                                 [this, side](const error_code& ec, std::size_t n) {
                                     if (side->closed) return;
                                     if (ec || n == 0) {
                                         closeSide(side);
                                         return;
                                     }
                                     if (!take(side, std::string_view(side->inbox.data(), n)))
                                         return;
                                     // A short read emptied the socket: what comes later is a new
                                     // arrival.
                                     if (n < side->inbox.size())
                                         readNext(side);
                                     else
                                         drain(side);
                                 });
}

void RelayServer::drain(const std::shared_ptr<Side>& side) {
    // More than the inbox holds came at once (a burst, a photo): read on into the big buffer
    // until a read comes back short, a few reads before the other sockets get their turn.
    for (int reads = 0; reads < kReadsPerTurn; ++reads) {
        error_code ec;
        const std::size_t n =
            side->socket.read_some(asio::buffer(scratch_.get(), kScratchBytes), ec);
        if (wouldBlock(ec)) {
            readNext(side);
            return;
        }
        if (ec || n == 0) {
            closeSide(side);
            return;
        }
        if (!take(side, std::string_view(scratch_.get(), n))) return;
        if (n < kScratchBytes) {
            readNext(side);
            return;
        }
    }
    asio::post(io_, [this, side] {
        if (!side->closed) drain(side);
    });
}

bool RelayServer::take(const std::shared_ptr<Side>& side, std::string_view bytes) {
    const std::shared_ptr<Room> room = side->room.lock();
    if (!room) {
        side->hello.append(bytes);
        onOpening(side);
        return !side->closed;
    }
    room->lastByte = Clock::now();
    if (!room->paired) {
        room->early.append(bytes);
        if (room->early.size() > options_.sendCap) {
            ++counters_.capClosed;
            closeRoom(room, "the host sent too much before its guest came");
            return false;
        }
        return true;
    }
    const std::shared_ptr<Side>& peer = side == room->host ? room->guest : room->host;
    counters_.bytesRelayed += bytes.size();
    room->bytes += bytes.size();
    if (!send(peer, bytes)) {
        ++counters_.capClosed;
        closeRoom(room, "a side stopped reading (send cap)");
        return false;
    }
    return true;
}

void RelayServer::onOpening(const std::shared_ptr<Side>& side) {
    const Opening o = parseOpening(side->hello);
    if (o.request == Request::Incomplete) return;
    if (o.request == Request::Bad) {
        ++counters_.badRequests;
        refuse(side, kBadRequest);
        return;
    }
    std::string early = side->hello.substr(o.consumed);
    std::string().swap(side->hello);
    if (o.request == Request::Open)
        openRoom(side, std::move(early));
    else
        joinRoom(side, o.code, std::move(early));
}

std::string RelayServer::freshCode() {
    std::uniform_int_distribution<std::size_t> pick(0, kCodeAlphabet.size() - 1);
    for (;;) {
        std::string code(kCodeLength, ' ');
        for (char& c : code) c = kCodeAlphabet[pick(random_)];
        if (!rooms_.contains(code)) return code;
    }
}

void RelayServer::openRoom(const std::shared_ptr<Side>& side, std::string early) {
    auto room = std::make_shared<Room>();
    room->id = nextRoomId_++;
    room->code = freshCode();
    room->host = side;
    room->early = std::move(early);
    room->opened = room->lastByte = Clock::now();
    side->room = room;
    greeting_.erase(side.get());
    rooms_.emplace(room->code, room);
    ++counters_.opened;
    ++counters_.roomsWaiting;
    // The code is the key to the room: it goes to the host only, never to the log.
    say("room " + std::to_string(room->id) + " opened by " + side->address);
    send(side, codeLine(room->code));
}

void RelayServer::joinRoom(const std::shared_ptr<Side>& side, const std::string& code,
                           std::string early) {
    if (!tries_.allow(side->address, Clock::now())) {
        ++counters_.tooManyTries;
        refuse(side, kTooManyTries);
        return;
    }
    const auto it = rooms_.find(code);
    if (it == rooms_.end()) {
        ++counters_.unknownCode;
        refuse(side, kNoSuchRoom);
        return;
    }
    const std::shared_ptr<Room> room = it->second;
    if (room->paired) {
        ++counters_.roomFull;
        refuse(side, kRoomFull);
        return;
    }
    greeting_.erase(side.get());
    room->guest = side;
    side->room = room;
    room->paired = true;
    room->lastByte = Clock::now();
    --counters_.roomsWaiting;
    ++counters_.roomsPaired;
    ++counters_.paired;
    say("room " + std::to_string(room->id) + " paired with " + side->address + " after " +
        std::to_string(secondsSince(room->opened)) + " s");
    std::string hostEarly;
    hostEarly.swap(room->early);
    room->bytes += hostEarly.size() + early.size();
    counters_.bytesRelayed += hostEarly.size() + early.size();
    const bool fits =
        send(room->host, pairedLine() + early) && send(side, pairedLine() + hostEarly);
    if (!fits) {
        ++counters_.capClosed;
        closeRoom(room, "a side stopped reading (send cap)");
    }
}

void RelayServer::refuse(const std::shared_ptr<Side>& side, std::string_view reason) {
    // One short line into an empty socket buffer: it leaves before the close.
    error_code ec;
    const std::string line = errorLine(reason);
    side->socket.write_some(asio::buffer(line), ec);
    closeSide(side);
}

bool RelayServer::send(const std::shared_ptr<Side>& side, std::string_view bytes) {
    if (side->closed || bytes.empty()) return true;
    if (side->writing) {
        if (side->out.size() - side->outStart + bytes.size() > options_.sendCap) return false;
        side->out.append(bytes);
        return true;
    }
    error_code ec;
    const std::size_t n = side->socket.write_some(asio::buffer(bytes.data(), bytes.size()), ec);
    if (ec && !wouldBlock(ec)) {
        // The side is gone; its own read reports it and closes the room.
        return true;
    }
    const std::string_view rest = bytes.substr(ec ? 0 : n);
    if (rest.empty()) return true;
    if (rest.size() > options_.sendCap) return false;
    side->out.assign(rest);
    side->outStart = 0;
    side->writing = true;
    side->socket.async_wait(tcp::socket::wait_write, [this, side](const error_code& e) {
        if (e || side->closed) return;
        flush(side);
    });
    return true;
}

void RelayServer::flush(const std::shared_ptr<Side>& side) {
    while (side->outStart < side->out.size()) {
        error_code ec;
        const std::size_t n = side->socket.write_some(
            asio::buffer(side->out.data() + side->outStart, side->out.size() - side->outStart), ec);
        if (wouldBlock(ec)) break;
        if (ec) {
            closeSide(side);
            return;
        }
        side->outStart += n;
    }
    if (side->outStart == side->out.size()) {
        // A side at rest holds no buffer.
        std::string().swap(side->out);
        side->outStart = 0;
        side->writing = false;
        return;
    }
    side->socket.async_wait(tcp::socket::wait_write, [this, side](const error_code& e) {
        if (e || side->closed) return;
        flush(side);
    });
}

void RelayServer::closeSide(const std::shared_ptr<Side>& side) {
    if (side->closed) return;
    if (const std::shared_ptr<Room> room = side->room.lock()) {
        closeRoom(room, side == room->host ? "the host left" : "the guest left");
        return;
    }
    side->closed = true;
    error_code ec;
    side->socket.shutdown(tcp::socket::shutdown_both, ec);
    side->socket.close(ec);
    --counters_.connections;
    greeting_.erase(side.get());
}

void RelayServer::closeRoom(const std::shared_ptr<Room>& room, const char* why) {
    if (room->closed) return;
    room->closed = true;
    if (room->paired)
        --counters_.roomsPaired;
    else
        --counters_.roomsWaiting;
    ++counters_.closed;
    const auto it = rooms_.find(room->code);
    if (it != rooms_.end() && it->second == room) rooms_.erase(it);
    for (const std::shared_ptr<Side>& side : {room->host, room->guest}) {
        if (!side || side->closed) continue;
        side->room.reset();
        // What waits for this side is its last chance: one more write, then the close.
        if (side->writing) flush(side);
        closeSide(side);
    }
    say("room " + std::to_string(room->id) + " closed: " + why + ", after " +
        std::to_string(secondsSince(room->opened)) + " s and " + std::to_string(room->bytes) +
        " bytes");
    room->host.reset();
    room->guest.reset();
}

void RelayServer::sweep() {
    if (stopped_) return;
    const Clock::time_point now = Clock::now();
    std::vector<std::shared_ptr<Side>> silent;
    for (auto& [p, side] : greeting_)
        if (now - side->since >= options_.helloLife) silent.push_back(side);
    for (auto& side : silent) {
        ++counters_.badRequests;
        refuse(side, kBadRequest);
    }
    std::vector<std::shared_ptr<Room>> expired, idle;
    for (auto& [code, room] : rooms_) {
        if (!room->paired && now - room->opened >= options_.unpairedLife) expired.push_back(room);
        if (room->paired && now - room->lastByte >= options_.idleLife) idle.push_back(room);
    }
    for (auto& room : expired) {
        ++counters_.expired;
        if (room->host) send(room->host, errorLine(kExpired));
        closeRoom(room, "nobody came in time");
    }
    for (auto& room : idle) {
        ++counters_.idleClosed;
        closeRoom(room, "no byte either way for too long");
    }
    tries_.prune(now);
    sweepTimer_.expires_after(options_.sweepEvery);
    sweepTimer_.async_wait([this](const error_code& ec) {
        if (!ec) sweep();
    });
}

std::string RelayServer::countersLine() const {
    const RelayCounters& c = counters_;
    std::ostringstream out;
    out << "connections " << c.connections << ", rooms waiting " << c.roomsWaiting << ", paired "
        << c.roomsPaired << "; since start: opened " << c.opened << ", paired " << c.paired
        << ", closed " << c.closed << " (expired " << c.expired << ", idle " << c.idleClosed
        << ", send cap " << c.capClosed << "); refused: unknown code " << c.unknownCode
        << ", room full " << c.roomFull << ", too many tries " << c.tooManyTries << ", bad request "
        << c.badRequests << "; bytes relayed " << c.bytesRelayed;
    return out.str();
}

}  // namespace quiranda::relay
