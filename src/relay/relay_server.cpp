#include "relay/relay_server.h"

#include <unistd.h>

#include <array>
#include <sstream>

#include "relay/protocol/room_protocol.h"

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

// The counters, kept per loop and summed when shown.
enum class Count : std::size_t {
    connections,
    roomsWaiting,
    roomsPaired,
    opened,
    paired,
    closed,
    expired,
    idleClosed,
    capClosed,
    unknownCode,
    roomFull,
    tooManyTries,
    badRequests,
    bytesRelayed,
    size
};

constexpr std::size_t kCounts = static_cast<std::size_t>(Count::size);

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

// One event loop and what lives on it; touched only by the thread that runs it (the counters
// are read by any).
struct RelayServer::Loop {
    explicit Loop(asio::io_context& context)
        : io(context), sweepTimer(context), scratch(new char[kScratchBytes]) {}
    asio::io_context& io;
    asio::steady_timer sweepTimer;
    std::unordered_map<Side*, std::shared_ptr<Side>> greeting;  // not yet in a room
    std::unordered_map<Room*, std::shared_ptr<Room>> rooms;
    std::array<std::atomic<std::uint64_t>, kCounts> counts{};
    // One buffer for every long read: the loop reads one socket at a time.
    std::unique_ptr<char[]> scratch;

    void count(Count c, std::uint64_t n = 1) {
        counts[static_cast<std::size_t>(c)].fetch_add(n, std::memory_order_relaxed);
    }
    void uncount(Count c) {
        counts[static_cast<std::size_t>(c)].fetch_sub(1, std::memory_order_relaxed);
    }
    // The connections that live here now.
    std::uint64_t load() const {
        return counts[static_cast<std::size_t>(Count::connections)].load(std::memory_order_relaxed);
    }
};

struct RelayServer::Side {
    Side(Loop& l, tcp::socket s) : loop(l), socket(std::move(s)) {}
    Loop& loop;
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
    explicit Room(Loop& l) : loop(l) {}
    Loop& loop;  // the opener's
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
    : options_(std::move(options)),
      acceptor_(io),
      acceptRetry_(io),
      tries_(options_.triesPerWindow, options_.tryWindow),
      random_(std::random_device{}()) {
    loops_.push_back(std::make_unique<Loop>(io));
    for (int i = 1; i < options_.threads; ++i) {
        ownContexts_.push_back(std::make_unique<asio::io_context>(1));
        loops_.push_back(std::make_unique<Loop>(*ownContexts_.back()));
        keepAlive_.push_back(asio::make_work_guard(*ownContexts_.back()));
    }
    const tcp::endpoint at(asio::ip::make_address(options_.bind), options_.port);
    acceptor_.open(at.protocol());
    acceptor_.set_option(tcp::acceptor::reuse_address(true));
    if (at.protocol() == tcp::v6()) acceptor_.set_option(asio::ip::v6_only(false));
    acceptor_.bind(at);
    acceptor_.listen(asio::socket_base::max_listen_connections);
    accept();
    for (auto& loop : loops_) asio::post(loop->io, [this, &l = *loop] { sweep(l); });
    for (auto& context : ownContexts_) threads_.emplace_back([&c = *context] { c.run(); });
}

RelayServer::~RelayServer() {
    stop();
    for (std::thread& t : threads_) t.join();
    // What the loops still hold goes before the loops' own io_contexts.
    loops_.clear();
}

std::uint16_t RelayServer::port() const {
    error_code ec;
    return acceptor_.local_endpoint(ec).port();
}

void RelayServer::say(const std::string& line) const {
    if (options_.log) options_.log(line);
}

void RelayServer::stop() {
    if (stopped_.exchange(true)) return;
    error_code ec;
    acceptor_.close(ec);
    acceptRetry_.cancel();
    // This thread runs the first loop; every other loop closes its own and then ends.
    closeAll(*loops_.front());
    for (std::size_t i = 1; i < loops_.size(); ++i) {
        Loop& loop = *loops_[i];
        asio::post(loop.io, [this, &loop] {
            closeAll(loop);
            loop.io.stop();
        });
    }
    for (auto& guard : keepAlive_) guard.reset();
}

void RelayServer::closeAll(Loop& loop) {
    loop.sweepTimer.cancel();
    std::vector<std::shared_ptr<Room>> rooms;
    for (auto& [p, room] : loop.rooms) rooms.push_back(room);
    for (auto& room : rooms) closeRoom(room, "the server stopped");
    std::vector<std::shared_ptr<Side>> sides;
    for (auto& [p, side] : loop.greeting) sides.push_back(side);
    for (auto& side : sides) closeSide(side);
}

void RelayServer::accept() {
    if (stopped_) return;
    // Each connection goes to the loop that holds the fewest, so that rooms spread evenly
    // however openers and guests take turns (dealing in turn would put every opener of a
    // server that sees opener, guest, opener... on the same loop). Its socket belongs to that
    // loop from the start.
    const std::size_t first = nextLoop_++ % loops_.size();
    Loop* loop = loops_[first].get();
    for (std::size_t k = 1; k < loops_.size(); ++k) {
        Loop* other = loops_[(first + k) % loops_.size()].get();
        if (other->load() < loop->load()) loop = other;
    }
    Loop& target = *loop;
    acceptor_.async_accept(target.io, [this, &target](const error_code& ec, tcp::socket socket) {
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
        if (&target == loops_.front().get())
            greet(target, std::move(socket));
        else
            asio::post(target.io, [this, &target, s = std::move(socket)]() mutable {
                greet(target, std::move(s));
            });
        accept();
    });
}

void RelayServer::greet(Loop& loop, tcp::socket socket) {
    if (stopped_) return;
    auto side = std::make_shared<Side>(loop, std::move(socket));
    error_code ignored;
    side->socket.non_blocking(true, ignored);
    // The game's frames are a few bytes each and someone waits for every one.
    side->socket.set_option(tcp::no_delay(true), ignored);
    side->address = addressOf(side->socket);
    side->since = Clock::now();
    loop.greeting.emplace(side.get(), side);
    loop.count(Count::connections);
    readNext(side);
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
    char* const scratch = side->loop.scratch.get();
    for (int reads = 0; reads < kReadsPerTurn; ++reads) {
        error_code ec;
        const std::size_t n = side->socket.read_some(asio::buffer(scratch, kScratchBytes), ec);
        if (wouldBlock(ec)) {
            readNext(side);
            return;
        }
        if (ec || n == 0) {
            closeSide(side);
            return;
        }
        if (!take(side, std::string_view(scratch, n))) return;
        if (n < kScratchBytes) {
            readNext(side);
            return;
        }
    }
    asio::post(side->loop.io, [this, side] {
        if (!side->closed) drain(side);
    });
}

bool RelayServer::take(const std::shared_ptr<Side>& side, std::string_view bytes) {
    const std::shared_ptr<Room> room = side->room.lock();
    if (!room) {
        side->hello.append(bytes);
        onOpening(side);
        // Closed, or handed over to the room's loop, which reads it from now on.
        return !side->closed;
    }
    room->lastByte = Clock::now();
    if (!room->paired) {
        room->early.append(bytes);
        if (room->early.size() > options_.sendCap) {
            room->loop.count(Count::capClosed);
            closeRoom(room, "the host sent too much before its guest came");
            return false;
        }
        return true;
    }
    const std::shared_ptr<Side>& peer = side == room->host ? room->guest : room->host;
    room->loop.count(Count::bytesRelayed, bytes.size());
    room->bytes += bytes.size();
    if (!send(peer, bytes)) {
        room->loop.count(Count::capClosed);
        closeRoom(room, "a side stopped reading (send cap)");
        return false;
    }
    return true;
}

void RelayServer::onOpening(const std::shared_ptr<Side>& side) {
    const Opening o = parseOpening(side->hello);
    if (o.request == Request::Incomplete) return;
    if (o.request == Request::Bad || o.request == Request::Rejoin) {
        side->loop.count(Count::badRequests);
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

void RelayServer::openRoom(const std::shared_ptr<Side>& side, std::string early) {
    Loop& loop = side->loop;
    auto room = std::make_shared<Room>(loop);
    room->id = nextRoomId_.fetch_add(1, std::memory_order_relaxed);
    room->host = side;
    room->early = std::move(early);
    room->opened = room->lastByte = Clock::now();
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        std::uniform_int_distribution<std::size_t> pick(0, kCodeAlphabet.size() - 1);
        do {
            room->code.assign(kCodeLength, ' ');
            for (char& c : room->code) c = kCodeAlphabet[pick(random_)];
        } while (book_.contains(room->code));
        book_.emplace(room->code, Listing{room, false});
    }
    side->room = room;
    loop.greeting.erase(side.get());
    loop.rooms.emplace(room.get(), room);
    loop.count(Count::opened);
    loop.count(Count::roomsWaiting);
    // The code is the key to the room: it goes to the host only, never to the log.
    say("room " + std::to_string(room->id) + " opened by " + side->address);
    send(side, codeLine(room->code));
}

void RelayServer::joinRoom(const std::shared_ptr<Side>& side, const std::string& code,
                           std::string early) {
    std::shared_ptr<Room> room;
    std::string_view refusal;
    Count refused = Count::size;
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto it = book_.find(code);
        if (!tries_.allow(side->address, Clock::now())) {
            refusal = kTooManyTries;
            refused = Count::tooManyTries;
        } else if (it == book_.end()) {
            refusal = kNoSuchRoom;
            refused = Count::unknownCode;
        } else if (it->second.taken) {
            refusal = kRoomFull;
            refused = Count::roomFull;
        } else {
            // From here a third joiner finds the room full, even while this guest is still on
            // its way to the room's loop.
            it->second.taken = true;
            room = it->second.room;
        }
    }
    if (!room) {
        side->loop.count(refused);
        refuse(side, refusal);
        return;
    }
    if (&room->loop == &side->loop)
        pair(room, side, std::move(early));
    else
        handOver(side, room, std::move(early));
}

void RelayServer::handOver(const std::shared_ptr<Side>& side, const std::shared_ptr<Room>& room,
                           std::string early) {
    // The guest's connection moves to the room's loop: the same descriptor, given to a socket
    // of that loop. Nothing is pending on it here, since the server never writes to a side
    // that is still greeting; this loop forgets it.
    Loop& from = side->loop;
    from.greeting.erase(side.get());
    from.uncount(Count::connections);
    side->closed = true;
    error_code ec;
    const tcp::endpoint local = side->socket.local_endpoint(ec);
    tcp::socket moved(room->loop.io);
    if (!ec) {
        const int fd = side->socket.release(ec);
        if (!ec) moved.assign(local.protocol(), fd, ec);
        // A new socket object writes as a blocking one until told otherwise: a write to a guest
        // that does not read would then stop the whole loop instead of filling its queue.
        if (!ec) moved.non_blocking(true, ec);
        if (ec) ::close(fd);
    }
    if (ec) {
        // The guest is lost on the way; the room waits for another.
        side->socket.close(ec);
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto it = book_.find(room->code);
        if (it != book_.end() && it->second.room == room) it->second.taken = false;
        return;
    }
    asio::post(room->loop.io, [this, room, address = side->address, since = side->since,
                               s = std::move(moved), early = std::move(early)]() mutable {
        if (stopped_) return;
        auto guest = std::make_shared<Side>(room->loop, std::move(s));
        guest->address = std::move(address);
        guest->since = since;
        room->loop.count(Count::connections);
        if (room->closed) {
            // The room went while the guest was on its way (it expired, its host left).
            room->loop.count(Count::unknownCode);
            refuse(guest, kNoSuchRoom);
            return;
        }
        pair(room, guest, std::move(early));
        if (!guest->closed) readNext(guest);
    });
}

void RelayServer::pair(const std::shared_ptr<Room>& room, const std::shared_ptr<Side>& guest,
                       std::string early) {
    Loop& loop = room->loop;
    loop.greeting.erase(guest.get());
    room->guest = guest;
    guest->room = room;
    room->paired = true;
    room->lastByte = Clock::now();
    loop.uncount(Count::roomsWaiting);
    loop.count(Count::roomsPaired);
    loop.count(Count::paired);
    say("room " + std::to_string(room->id) + " paired with " + guest->address + " after " +
        std::to_string(secondsSince(room->opened)) + " s");
    std::string hostEarly;
    hostEarly.swap(room->early);
    room->bytes += hostEarly.size() + early.size();
    loop.count(Count::bytesRelayed, hostEarly.size() + early.size());
    const bool fits =
        send(room->host, pairedLine() + early) && send(guest, pairedLine() + hostEarly);
    if (!fits) {
        loop.count(Count::capClosed);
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
    side->loop.uncount(Count::connections);
    side->loop.greeting.erase(side.get());
}

void RelayServer::closeRoom(const std::shared_ptr<Room>& room, const char* why) {
    if (room->closed) return;
    room->closed = true;
    Loop& loop = room->loop;
    loop.uncount(room->paired ? Count::roomsPaired : Count::roomsWaiting);
    loop.count(Count::closed);
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto it = book_.find(room->code);
        if (it != book_.end() && it->second.room == room) book_.erase(it);
    }
    loop.rooms.erase(room.get());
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

void RelayServer::sweep(Loop& loop) {
    if (stopped_) return;
    const Clock::time_point now = Clock::now();
    std::vector<std::shared_ptr<Side>> silent;
    for (auto& [p, side] : loop.greeting)
        if (now - side->since >= options_.helloLife) silent.push_back(side);
    for (auto& side : silent) {
        loop.count(Count::badRequests);
        refuse(side, kBadRequest);
    }
    std::vector<std::shared_ptr<Room>> expired, idle;
    for (auto& [p, room] : loop.rooms) {
        if (!room->paired && now - room->opened >= options_.unpairedLife) expired.push_back(room);
        if (room->paired && now - room->lastByte >= options_.idleLife) idle.push_back(room);
    }
    for (auto& room : expired) {
        loop.count(Count::expired);
        if (room->host) send(room->host, errorLine(kExpired));
        closeRoom(room, "nobody came in time");
    }
    for (auto& room : idle) {
        loop.count(Count::idleClosed);
        closeRoom(room, "no byte either way for too long");
    }
    if (&loop == loops_.front().get()) {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        tries_.prune(now);
    }
    loop.sweepTimer.expires_after(options_.sweepEvery);
    loop.sweepTimer.async_wait([this, &loop](const error_code& ec) {
        if (!ec) sweep(loop);
    });
}

RelayCounters RelayServer::counters() const {
    std::array<std::uint64_t, kCounts> sum{};
    for (const auto& loop : loops_)
        for (std::size_t i = 0; i < kCounts; ++i)
            sum[i] += loop->counts[i].load(std::memory_order_relaxed);
    RelayCounters c;
    c.connections = sum[static_cast<std::size_t>(Count::connections)];
    c.roomsWaiting = sum[static_cast<std::size_t>(Count::roomsWaiting)];
    c.roomsPaired = sum[static_cast<std::size_t>(Count::roomsPaired)];
    c.opened = sum[static_cast<std::size_t>(Count::opened)];
    c.paired = sum[static_cast<std::size_t>(Count::paired)];
    c.closed = sum[static_cast<std::size_t>(Count::closed)];
    c.expired = sum[static_cast<std::size_t>(Count::expired)];
    c.idleClosed = sum[static_cast<std::size_t>(Count::idleClosed)];
    c.capClosed = sum[static_cast<std::size_t>(Count::capClosed)];
    c.unknownCode = sum[static_cast<std::size_t>(Count::unknownCode)];
    c.roomFull = sum[static_cast<std::size_t>(Count::roomFull)];
    c.tooManyTries = sum[static_cast<std::size_t>(Count::tooManyTries)];
    c.badRequests = sum[static_cast<std::size_t>(Count::badRequests)];
    c.bytesRelayed = sum[static_cast<std::size_t>(Count::bytesRelayed)];
    return c;
}

std::string RelayServer::countersLine() const {
    const RelayCounters c = counters();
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
