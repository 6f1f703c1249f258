// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay/relay_server.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "relay/address_key.h"
#include "relay/protocol/room_protocol.h"
#include "relay/proxy_header.h"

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
// Tables that may wait under one code for the other of their pair: the two of the pair, and a
// few strangers who know the code but not the key and will never be paired.
constexpr std::size_t kRejoinWaitersPerCode = 8;
// The upper bounds, in seconds, of the histogram of the time from a read to its write.
constexpr std::array<double, 11> kDelayBounds = {0.00005, 0.0001, 0.00025, 0.0005, 0.001, 0.0025,
                                                 0.005,   0.01,   0.025,   0.1,    1.0};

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
    addressLimit,
    draining,
    bytesRelayed,
    framesRelayed,
    greeting,
    rejoinWaiting,
    rejoined,
    outOfDescriptors,
    queued,  // bytes waiting for sides that did not take them yet
    listings,
    quickPaired,
    redirected,
    size
};

constexpr std::size_t kCounts = static_cast<std::size_t>(Count::size);

bool wouldBlock(const error_code& ec) {
    return ec == asio::error::would_block || ec == asio::error::try_again;
}

// One address, one count of tries, however a dual-stack socket spells it.
asio::ip::address addressOf(const tcp::socket& socket) {
    error_code ec;
    const tcp::endpoint peer = socket.remote_endpoint(ec);
    if (ec) return asio::ip::address_v4::any();
    return plainAddress(peer.address());
}

long long nanosOf(std::chrono::steady_clock::duration d) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

std::int64_t wallMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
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
    // The time from a read to its write: counts per bound of kDelayBounds (the last for more),
    // and their sum.
    std::array<std::atomic<std::uint64_t>, kDelayBounds.size() + 1> delays{};
    std::atomic<std::uint64_t> delayNanos{0};
    // When the loop last swept, and how late its timer found it: a loop that falls behind or
    // stops shows here.
    std::atomic<long long> lastSweep{nanosOf(std::chrono::steady_clock::now().time_since_epoch())};
    std::atomic<long long> lagNanos{0};
    // One buffer for every long read: the loop reads one socket at a time.
    std::unique_ptr<char[]> scratch;

    void count(Count c, std::uint64_t n = 1) {
        counts[static_cast<std::size_t>(c)].fetch_add(n, std::memory_order_relaxed);
    }
    void uncount(Count c, std::uint64_t n = 1) {
        counts[static_cast<std::size_t>(c)].fetch_sub(n, std::memory_order_relaxed);
    }
    // The connections that live here now.
    std::uint64_t load() const { return get(Count::connections); }
    std::uint64_t get(Count c) const {
        return counts[static_cast<std::size_t>(c)].load(std::memory_order_relaxed);
    }
    void listGreeting(const std::shared_ptr<Side>& side) {
        if (greeting.emplace(side.get(), side).second) count(Count::greeting);
    }
    void unlistGreeting(Side* side) {
        if (greeting.erase(side) != 0) uncount(Count::greeting);
    }
};

struct RelayServer::Side {
    Side(Loop& l, tcp::socket s) : loop(l), socket(std::move(s)) {}
    Loop& loop;
    tcp::socket socket;
    std::string address;  // for the log
    std::string key;      // its share of the limits (see limitKey)
    Clock::time_point since;
    std::string hello;  // the opening line (and a balancer's header), until it is complete
    // Bytes that the network did not take yet; empty for a side that keeps up.
    Outbox out;
    bool writing = false;
    bool closed = false;
    bool proxyRead = false;        // its balancer's header, when one is expected, is read
    bool countedGreeting = false;  // it holds one of its address's greeting places
    // The bytes towards this side stand inside a frame of the game (an asterisk opened it and
    // none closed it yet): the server's own restart line waits for the frame's end.
    bool midFrame = false;
    bool restartOwed = false;
    // In the quick match's queue under `wanted`, since `since`.
    std::atomic<bool> queued{false};
    std::uint64_t ticket = 0;  // in the shared queue
    PublicRoom wanted;
    Clock::time_point lastList{};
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
    // A table that came back to its pair: it waits under `code` for the one with the same key.
    bool rejoin = false;
    std::string key;
    bool claimed = false;  // a rejoin's other came and is on its way to it
    // The host's address holds one of its waiting places until the room is paired or closed.
    std::string hostKey;
    bool countsWaiting = false;
    // A public room: shown in the list until its guest comes or it closes.
    std::optional<PublicRoom> listing;
    // A room of four: each guest gets a line of its own to the host, paired by a key.
    int seats = 2;
    int guests = 0;
    std::int64_t openedMillis = 0;
    std::uint64_t bytes = 0;
};

RelayServer::RelayServer(asio::io_context& io, RelayOptions options)
    : options_(std::move(options)),
      acceptor_(io),
      acceptRetry_(io),
      tries_(options_.triesPerWindow, options_.tryWindow),
      random_(std::random_device{}()) {
    if (!options_.redis.empty()) {
        const auto redis = parseRedisUrl(options_.redis);
        if (!redis || options_.node == 0 || options_.announce.empty())
            throw std::invalid_argument(
                "--redis needs redis://HOST[:PORT][/DB], --node and --announce");
        SharedBook::Options shared;
        shared.redis = *redis;
        shared.node = options_.node;
        shared.announce = options_.announce;
        shared.hostFor = [this](std::uint64_t ticket, char node, std::uint64_t guest) {
            return hostForOther(ticket, node, guest);
        };
        shared.joinAt = [this](std::uint64_t ticket, const std::string& code, char node,
                               const std::string& address) {
            joinForOther(ticket, code, node, address);
        };
        shared.changed = [this](bool up, const std::string&) {
            say(up ? "redis: reached; the public rooms and the servers are shared"
                   : "redis: lost; serving this server's own rooms alone until it is back",
                up ? LogLevel::info : LogLevel::warning);
        };
        shared_ = std::make_unique<SharedBook>(std::move(shared));
    }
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
    // The shared book's thread calls into the queues: it ends before they go.
    shared_.reset();
    // What the loops still hold goes before the loops' own io_contexts.
    loops_.clear();
}

std::uint16_t RelayServer::port() const {
    error_code ec;
    return acceptor_.local_endpoint(ec).port();
}

void RelayServer::say(const std::string& line, LogLevel level) const {
    if (options_.log) options_.log(level, line);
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
            // than spinning on a listening socket that stays readable. Said once, not at every
            // try: the log would fill while the rooms that hold the descriptors play on.
            if ((ec == asio::error::no_descriptors || ec.value() == ENFILE) && !outOfDescriptors_) {
                outOfDescriptors_ = true;
                loops_.front()->count(Count::outOfDescriptors);
                say("accept: out of file descriptors", LogLevel::warning);
            }
            acceptRetry_.expires_after(std::chrono::milliseconds(100));
            acceptRetry_.async_wait([this](const error_code& e) {
                if (!e) accept();
            });
            return;
        }
        if (outOfDescriptors_) {
            outOfDescriptors_ = false;
            say("accept: file descriptors available again", LogLevel::warning);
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

namespace {

// A table whose network vanishes without a word (a cut cable, a router gone) would otherwise
// hold its room for as long as the system keeps resending, a quarter of an hour, and the other
// table would wait on a connection that seems alive. As the tables do on their own sockets: an
// idle connection is probed after 10 s and given up after three unanswered probes 5 s apart,
// and sent bytes unacknowledged for 30 s end it. The pair then closes as when a side leaves, and
// both tables may come back to the room.
void noticeSilentLoss(tcp::socket& socket) {
    const int fd = socket.native_handle();
    const int on = 1, idle = 10, interval = 5, probes = 3;
    const unsigned int unanswered = 30000;
    ::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
    ::setsockopt(fd, IPPROTO_TCP, TCP_USER_TIMEOUT, &unanswered, sizeof unanswered);
}

}  // namespace

void RelayServer::greet(Loop& loop, tcp::socket socket) {
    if (stopped_) return;
    auto side = std::make_shared<Side>(loop, std::move(socket));
    error_code ignored;
    side->socket.non_blocking(true, ignored);
    // The game's frames are a few bytes each and someone waits for every one.
    side->socket.set_option(tcp::no_delay(true), ignored);
    noticeSilentLoss(side->socket);
    const asio::ip::address address = addressOf(side->socket);
    side->address = address.to_string();
    side->key = limitKey(address);
    side->since = Clock::now();
    loop.listGreeting(side);
    loop.count(Count::connections);
    // Behind a balancer the address is the balancer's until its header names the player's.
    if (!options_.proxyProtocol && !mayGreet(side->key)) {
        loop.count(Count::addressLimit);
        refuse(side, kTooManyTries);
        return;
    }
    side->countedGreeting = !options_.proxyProtocol;
    readNext(side);
}

bool RelayServer::mayGreet(const std::string& key) {
    const std::lock_guard<std::mutex> lock(bookMutex_);
    AddressUse& use = use_[key];
    if (use.greeting >= options_.greetingPerAddress) return false;
    ++use.greeting;
    return true;
}

void RelayServer::leaveGreeting(Side& side) {
    if (!side.countedGreeting) return;
    side.countedGreeting = false;
    const std::lock_guard<std::mutex> lock(bookMutex_);
    const auto it = use_.find(side.key);
    if (it == use_.end()) return;
    --it->second.greeting;
    if (it->second.idle()) use_.erase(it);
}

// Under the book's lock.
void RelayServer::releaseWaiting(Room& room) {
    if (!room.countsWaiting) return;
    room.countsWaiting = false;
    const auto it = use_.find(room.hostKey);
    if (it == use_.end()) return;
    --it->second.waiting;
    if (it->second.idle()) use_.erase(it);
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
        if (side->queued) {
            // Bytes for the partner not found yet: they wait with the table, as a host's do.
            side->hello.append(bytes);
            if (side->hello.size() > options_.sendCap) {
                closeSide(side);
                return false;
            }
            return true;
        }
        side->hello.append(bytes);
        if (options_.proxyProtocol && !side->proxyRead && !takeProxyHeader(side))
            return !side->closed;
        onOpening(side);
        // Closed, or handed over to the room's loop, which reads it from now on.
        return !side->closed;
    }
    const Clock::time_point now = Clock::now();
    room->lastByte = now;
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
    if (!relay(peer, bytes, now)) {
        room->loop.count(Count::capClosed);
        closeRoom(room, "a side stopped reading (send cap)");
        return false;
    }
    return true;
}

bool RelayServer::takeProxyHeader(const std::shared_ptr<Side>& side) {
    const ProxySource source = parseProxyHeader(side->hello);
    if (source.state == ProxyState::Incomplete) return false;
    if (source.state == ProxyState::Bad) {
        side->loop.count(Count::badRequests);
        refuse(side, kBadRequest);
        return false;
    }
    side->hello.erase(0, source.consumed);
    side->proxyRead = true;
    if (source.addressBytes == 4) {
        asio::ip::address_v4::bytes_type b;
        std::copy_n(source.address.begin(), 4, b.begin());
        side->address = asio::ip::address_v4(b).to_string();
        side->key = limitKey(asio::ip::address_v4(b));
    } else if (source.addressBytes == 16) {
        asio::ip::address_v6::bytes_type b;
        std::copy_n(source.address.begin(), 16, b.begin());
        const asio::ip::address a = plainAddress(asio::ip::address_v6(b));
        side->address = a.to_string();
        side->key = limitKey(a);
    }
    if (!mayGreet(side->key)) {
        side->loop.count(Count::addressLimit);
        refuse(side, kTooManyTries);
        return false;
    }
    side->countedGreeting = true;
    return true;
}

void RelayServer::onOpening(const std::shared_ptr<Side>& side) {
    const Opening o = parseOpening(side->hello);
    if (o.request == Request::Incomplete) return;
    if (o.request == Request::List) {
        // A listing keeps the connection greeting, holding its place among its address's
        // silent ones: it may list again, or say what it wants.
        const Clock::time_point now = Clock::now();
        if (side->lastList != Clock::time_point{} && now - side->lastList < options_.listEvery) {
            leaveGreeting(*side);
            side->loop.count(Count::addressLimit);
            refuse(side, kTooManyTries);
            return;
        }
        side->lastList = side->since = now;
        side->hello.erase(0, o.consumed);
        listRooms(side, o.listMax);
        if (!side->closed && !side->hello.empty()) onOpening(side);
        return;
    }
    leaveGreeting(*side);
    if (o.request == Request::Bad) {
        side->loop.count(Count::badRequests);
        refuse(side, kBadRequest);
        return;
    }
    // A connection moves to another loop only with nothing left to write to it: a long list
    // not yet read keeps it where it is.
    if (side->writing && o.request != Request::Open && o.request != Request::OpenPublic) {
        side->loop.count(Count::badRequests);
        refuse(side, kBadRequest);
        return;
    }
    // While it drains, the server lets waiting rooms take their guests, and nothing new in.
    if (draining_ && o.request != Request::Join) {
        side->loop.count(Count::draining);
        refuse(side, kRestartingSoon);
        return;
    }
    std::string early = side->hello.substr(o.consumed);
    std::string().swap(side->hello);
    if (o.request == Request::Join || o.request == Request::Rejoin) {
        if (const auto there = elsewhere(o.code)) {
            // Another server holds the room: the table is sent on, to say its line there.
            side->loop.count(Count::redirected);
            error_code ec;
            side->socket.write_some(asio::buffer(redirectLine(*there)), ec);
            closeSide(side);
            return;
        }
    }
    if (o.request == Request::Open || o.request == Request::OpenFour)
        openRoom(side, std::move(early), nullptr, o.request == Request::OpenFour ? 4 : 2);
    else if (o.request == Request::OpenPublic)
        openRoom(side, std::move(early), &o.room, o.room.seats);
    else if (o.request == Request::Quick)
        quickMatch(side, o.room, std::move(early));
    else if (o.request == Request::Join)
        joinRoom(side, o.code, std::move(early));
    else
        rejoinRoom(side, o.code, o.key, std::move(early));
}

// Under the book's lock: a code no room, no pair coming back and no pair that dropped holds.
std::string RelayServer::freshCode() {
    std::uniform_int_distribution<std::size_t> pick(0, kCodeAlphabet.size() - 1);
    std::string code(kCodeLength, ' ');
    do {
        for (char& c : code) c = kCodeAlphabet[pick(random_)];
        // A server among several gives codes that name it.
        if (options_.node != 0) code.front() = options_.node;
    } while (book_.contains(code) || rejoins_.contains(code) || reserved_.contains(code));
    return code;
}

void RelayServer::openRoom(const std::shared_ptr<Side>& side, std::string early,
                           const PublicRoom* listed, int seats) {
    Loop& loop = side->loop;
    auto room = std::make_shared<Room>(loop);
    room->id = nextRoomId_.fetch_add(1, std::memory_order_relaxed);
    room->host = side;
    room->early = std::move(early);
    room->opened = room->lastByte = Clock::now();
    room->hostKey = side->key;
    room->seats = seats;
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        AddressUse& use = use_[side->key];
        if (use.waiting < options_.roomsPerAddress) {
            ++use.waiting;
            room->countsWaiting = true;
            room->code = freshCode();
            book_.emplace(room->code, Listing{room, false});
            if (listed) {
                room->listing = *listed;
                room->listing->code = room->code;
                room->openedMillis = wallMillis();
                const ListedRoom entry{room->openedMillis, *room->listing};
                public_.emplace(room->id, entry);
                if (shared_) shared_->published(entry);
            }
        }
    }
    if (!room->countsWaiting) {
        loop.count(Count::addressLimit);
        refuse(side, kTooManyTries);
        return;
    }
    side->room = room;
    loop.unlistGreeting(side.get());
    loop.rooms.emplace(room.get(), room);
    loop.count(Count::opened);
    loop.count(Count::roomsWaiting);
    // The code is the key to the room: it goes to the host only, never to the log.
    say("room " + std::to_string(room->id) + (listed ? " opened in public by " : " opened by ") +
        side->address);
    send(side, codeLine(room->code));
}

void RelayServer::listRooms(const std::shared_ptr<Side>& side, std::size_t most) {
    std::string answer;
    // The other servers' rooms as last heard, merged with this one's by the time they opened.
    const std::vector<ListedRoom> others = shared_ ? shared_->others() : std::vector<ListedRoom>{};
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const std::size_t total = public_.size() + others.size();
        const std::size_t shown = std::min(most, total);
        answer.reserve(24 + shown * 48);
        answer += listHeadLine(total, shown);
        auto mine = public_.begin();
        auto theirs = others.begin();
        for (std::size_t n = 0; n < shown; ++n) {
            const bool takeMine =
                theirs == others.end() ||
                (mine != public_.end() && mine->second.openedMillis <= theirs->openedMillis);
            answer += listedLine(takeMine ? (mine++)->second.room : (theirs++)->room);
        }
    }
    side->loop.count(Count::listings);
    if (!send(side, answer)) closeSide(side);
}

void RelayServer::unlist(const Room& room) {
    if (public_.erase(room.id) != 0 && shared_) shared_->withdrawn(room.code);
}

std::optional<std::string> RelayServer::elsewhere(const std::string& code) const {
    if (!shared_ || options_.node == 0 || code.empty() || code.front() == options_.node)
        return std::nullopt;
    return shared_->addressOf(code.front());
}

std::size_t RelayServer::publicRoomCount() const {
    const std::lock_guard<std::mutex> lock(bookMutex_);
    return public_.size();
}

// Under the book's lock.
void RelayServer::leaveQueue(Side& side) {
    if (!side.queued) return;
    side.queued = false;
    tickets_.erase(side.ticket);
    if (shared_) shared_->dequeued(side.wanted.seats, side.wanted.rules, side.ticket);
    const auto q = queues_.find({side.wanted.seats, side.wanted.rules});
    if (q != queues_.end()) {
        std::erase_if(q->second, [&](const auto& s) { return s.get() == &side; });
        if (q->second.empty()) queues_.erase(q);
    }
    const auto it = use_.find(side.key);
    if (it == use_.end()) return;
    --it->second.queued;
    if (it->second.idle()) use_.erase(it);
}

void RelayServer::quickMatch(const std::shared_ptr<Side>& side, const PublicRoom& wanted,
                             std::string early) {
    // The first in the queue for the same seats and rules becomes the opener of a room made
    // for the two, and the newcomer its guest; a newcomer who finds nobody waits in the queue.
    Loop& loop = side->loop;
    std::shared_ptr<Side> waiter;
    std::shared_ptr<Room> room;
    bool refused = false;
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto q = queues_.find({wanted.seats, wanted.rules});
        if (q != queues_.end() && !q->second.empty()) {
            waiter = q->second.front();
            leaveQueue(*waiter);
            room = std::make_shared<Room>(waiter->loop);
            room->id = nextRoomId_.fetch_add(1, std::memory_order_relaxed);
            room->code = freshCode();
            room->hostKey = waiter->key;
            // Taken from the start: the room is the newcomer's to join, no third's.
            book_.emplace(room->code, Listing{room, true});
        } else if (use_[side->key].queued >= options_.queuedPerAddress) {
            refused = true;
            if (use_[side->key].idle()) use_.erase(side->key);
        } else {
            ++use_[side->key].queued;
            side->queued = true;
            side->wanted = wanted;
            side->wanted.code.clear();
            queues_[{wanted.seats, wanted.rules}].push_back(side);
            // Shared, the other servers' newcomers may find it too.
            side->ticket = nextRoomId_.fetch_add(1, std::memory_order_relaxed);
            tickets_[side->ticket] = side;
            if (shared_) shared_->queued(wanted.seats, wanted.rules, side->ticket);
        }
    }
    if (refused) {
        loop.count(Count::addressLimit);
        refuse(side, kTooManyTries);
        return;
    }
    if (!room) {
        // The queue's wait is a room's: it ends after as long, and the early bytes wait too.
        side->since = Clock::now();
        side->hello = std::move(early);
        send(side, queuedLine());
        return;
    }
    loop.count(Count::quickPaired);
    say("quick match: " + side->address + " goes to the room " + std::to_string(room->id) + " of " +
        waiter->address);
    send(side, goToLine(room->code));
    if (&room->loop == &loop) {
        hostQuickRoom(waiter, room);
        if (room->closed) {
            loop.count(Count::unknownCode);
            refuse(side, kNoSuchRoom);
            return;
        }
        pair(room, side, std::move(early));
        return;
    }
    // The room's loop makes the waiter its opener first, and then takes the guest: one queue.
    asio::post(room->loop.io, [this, waiter, room] { hostQuickRoom(waiter, room); });
    handOver(side, room, std::move(early));
}

bool RelayServer::hostForOther(std::uint64_t ticket, char guestNode, std::uint64_t guestTicket) {
    std::shared_ptr<Side> waiter;
    std::shared_ptr<Room> room;
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto it = tickets_.find(ticket);
        if (it == tickets_.end()) return false;
        waiter = it->second;
        leaveQueue(*waiter);
        room = std::make_shared<Room>(waiter->loop);
        room->id = nextRoomId_.fetch_add(1, std::memory_order_relaxed);
        room->code = freshCode();
        room->hostKey = waiter->key;
        // Not taken: the guest comes by its code, from wherever it waited.
        book_.emplace(room->code, Listing{room, false});
    }
    waiter->loop.count(Count::quickPaired);
    asio::post(waiter->loop.io, [this, waiter, room, guestNode, guestTicket] {
        hostQuickRoom(waiter, room);
        // The room is there before its guest is told of it.
        if (!room->closed && shared_) shared_->tellGuest(guestNode, guestTicket, room->code);
    });
    return true;
}

void RelayServer::joinForOther(std::uint64_t ticket, const std::string& code, char hostNode,
                               const std::string& hostAddress) {
    std::shared_ptr<Side> side;
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto it = tickets_.find(ticket);
        if (it == tickets_.end()) return;
        side = it->second;
        leaveQueue(*side);
    }
    asio::post(side->loop.io, [this, side, code, hostNode, hostAddress] {
        if (side->closed) return;
        std::string early = std::move(side->hello);
        std::string().swap(side->hello);
        send(side, goToLine(code));
        if (hostNode != options_.node) {
            // Its room is on the other server: the table is sent on to it.
            error_code ec;
            side->socket.write_some(asio::buffer(redirectLine(hostAddress)), ec);
            side->loop.count(Count::redirected);
            closeSide(side);
            return;
        }
        std::shared_ptr<Room> room;
        {
            const std::lock_guard<std::mutex> lock(bookMutex_);
            const auto it = book_.find(code);
            if (it != book_.end() && !it->second.taken) {
                it->second.taken = true;
                room = it->second.room;
            }
        }
        if (!room) {
            refuse(side, kNoSuchRoom);
            return;
        }
        if (&room->loop == &side->loop)
            pair(room, side, std::move(early));
        else
            handOver(side, room, std::move(early));
    });
}

void RelayServer::hostQuickRoom(const std::shared_ptr<Side>& waiter,
                                const std::shared_ptr<Room>& room) {
    Loop& loop = room->loop;
    room->opened = room->lastByte = Clock::now();
    if (waiter->closed || stopped_) {
        // The waiter left as it was found: its guest finds no room, as after any opener's exit.
        room->closed = true;
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto it = book_.find(room->code);
        if (it != book_.end() && it->second.room == room) book_.erase(it);
        return;
    }
    room->host = waiter;
    room->early = std::move(waiter->hello);
    std::string().swap(waiter->hello);
    waiter->room = room;
    loop.unlistGreeting(waiter.get());
    loop.rooms.emplace(room.get(), room);
    loop.count(Count::opened);
    loop.count(Count::roomsWaiting);
    say("room " + std::to_string(room->id) + " opened by the quick match for " + waiter->address);
    send(waiter, codeLine(room->code));
}

void RelayServer::joinRoom(const std::shared_ptr<Side>& side, const std::string& code,
                           std::string early) {
    std::shared_ptr<Room> room;
    std::string_view refusal;
    Count refused = Count::size;
    std::string lineKey;
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto it = book_.find(code);
        const Clock::time_point now = Clock::now();
        if (tries_.exhausted(side->key, now)) {
            refusal = kTooManyTries;
            refused = Count::tooManyTries;
        } else if (it == book_.end()) {
            // Only a wrong code is a guess: players who share an address join as often as
            // they like.
            tries_.miss(side->key, now);
            refusal = kNoSuchRoom;
            refused = Count::unknownCode;
        } else if (it->second.taken) {
            refusal = kRoomFull;
            refused = Count::roomFull;
        } else if (it->second.room->seats == 4) {
            // A guest of four waits for its own line from the host, under the room's code and
            // a key the host is told; the fourth seat taken, the room is full.
            room = it->second.room;
            if (++room->guests == 3) {
                it->second.taken = true;
                unlist(*room);
            }
            lineKey.resize(kKeyLength);
            std::uniform_int_distribution<int> digit(0, 15);
            for (char& c : lineKey) c = "0123456789abcdef"[digit(random_)];
        } else {
            // From here a third joiner finds the room full, even while this guest is still on
            // its way to the room's loop.
            it->second.taken = true;
            room = it->second.room;
            unlist(*room);
        }
    }
    if (room && !lineKey.empty()) {
        rejoinRoom(side, code, lineKey, std::move(early));
        asio::post(room->loop.io, [this, room, lineKey] {
            if (!room->closed && room->host) send(room->host, lineLine(lineKey));
        });
        return;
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

void RelayServer::rejoinRoom(const std::shared_ptr<Side>& side, const std::string& code,
                             const std::string& key, std::string early) {
    // The code alone opens nothing: a table waits here until the one with the same key comes,
    // and a stranger who knows the code waits until its time is up. The answer is the same
    // whether the code exists or not, so coming back tells a guesser nothing.
    Loop& loop = side->loop;
    std::shared_ptr<Room> room;
    std::string_view refusal;
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        std::vector<std::shared_ptr<Room>>& waiting = rejoins_[code];
        const auto other = std::find_if(waiting.begin(), waiting.end(), [&](const auto& r) {
            return r->key == key && !r->claimed && !r->closed;
        });
        if (other != waiting.end()) {
            room = *other;
            room->claimed = true;
            waiting.erase(other);
        } else if (const auto use = use_.find(side->key);
                   use != use_.end() && use->second.waiting >= options_.roomsPerAddress) {
            refusal = kTooManyTries;
        } else if (waiting.size() >= kRejoinWaitersPerCode) {
            refusal = kRoomFull;
        } else {
            auto wait = std::make_shared<Room>(loop);
            wait->id = nextRoomId_.fetch_add(1, std::memory_order_relaxed);
            wait->code = code;
            wait->key = key;
            wait->rejoin = true;
            wait->hostKey = side->key;
            wait->countsWaiting = true;
            ++use_[side->key].waiting;
            waiting.push_back(wait);
            room = std::move(wait);
        }
        if (waiting.empty()) rejoins_.erase(code);
    }
    if (!refusal.empty()) {
        loop.count(refusal == kRoomFull ? Count::roomFull : Count::addressLimit);
        refuse(side, refusal);
        return;
    }
    if (room->claimed) {
        if (&room->loop == &side->loop)
            pair(room, side, std::move(early));
        else
            handOver(side, room, std::move(early));
        return;
    }
    room->host = side;
    room->early = std::move(early);
    room->opened = room->lastByte = Clock::now();
    side->room = room;
    loop.unlistGreeting(side.get());
    loop.rooms.emplace(room.get(), room);
    loop.count(Count::rejoinWaiting);
    say("room " + std::to_string(room->id) + ": " + side->address +
        " came back and waits for its other");
}

void RelayServer::handOver(const std::shared_ptr<Side>& side, const std::shared_ptr<Room>& room,
                           std::string early) {
    // The guest's connection moves to the room's loop: the same descriptor, given to a socket
    // of that loop. Nothing is pending on it here, since the server never writes to a side
    // that is still greeting; this loop forgets it.
    Loop& from = side->loop;
    from.unlistGreeting(side.get());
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
        if (room->rejoin) {
            room->claimed = false;
            if (!room->closed) rejoins_[room->code].push_back(room);
            return;
        }
        const auto it = book_.find(room->code);
        if (it != book_.end() && it->second.room == room) {
            it->second.taken = false;
            if (room->listing && !room->closed) {
                const ListedRoom entry{room->openedMillis, *room->listing};
                public_.emplace(room->id, entry);
                if (shared_) shared_->published(entry);
            }
        }
        return;
    }
    asio::post(room->loop.io,
               [this, room, address = side->address, key = side->key, since = side->since,
                s = std::move(moved), early = std::move(early)]() mutable {
                   if (stopped_) return;
                   auto guest = std::make_shared<Side>(room->loop, std::move(s));
                   guest->address = std::move(address);
                   guest->key = std::move(key);
                   guest->proxyRead = true;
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
    loop.unlistGreeting(guest.get());
    room->guest = guest;
    guest->room = room;
    room->paired = true;
    room->lastByte = Clock::now();
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        releaseWaiting(*room);
    }
    loop.uncount(room->rejoin ? Count::rejoinWaiting : Count::roomsWaiting);
    loop.count(Count::roomsPaired);
    loop.count(room->rejoin ? Count::rejoined : Count::paired);
    say("room " + std::to_string(room->id) +
        (room->rejoin ? " paired again with " : " paired with ") + guest->address + " after " +
        std::to_string(secondsSince(room->opened)) + " s");
    std::string hostEarly;
    hostEarly.swap(room->early);
    room->bytes += hostEarly.size() + early.size();
    loop.count(Count::bytesRelayed, hostEarly.size() + early.size());
    const Clock::time_point now = Clock::now();
    const bool fits = send(room->host, pairedLine()) && relay(room->host, early, now) &&
                      send(guest, pairedLine()) && relay(guest, hostEarly, now);
    if (!fits) {
        loop.count(Count::capClosed);
        closeRoom(room, "a side stopped reading (send cap)");
        return;
    }
    // A waiting room may still take its guest while the server drains: told at once.
    if (draining_) {
        sayRestarting(room->host);
        sayRestarting(room->guest);
    }
}

void RelayServer::refuse(const std::shared_ptr<Side>& side, std::string_view reason) {
    // One short line into an empty socket buffer: it leaves before the close.
    error_code ec;
    const std::string line = errorLine(reason);
    side->socket.write_some(asio::buffer(line), ec);
    closeSide(side);
    say("refused " + side->address + ": " + std::string(reason), LogLevel::debug);
}

bool RelayServer::relay(const std::shared_ptr<Side>& to, std::string_view bytes,
                        Clock::time_point readAt) {
    if (bytes.empty()) return true;
    if (to->restartOwed) {
        // The frame this side is in the middle of ends at the next asterisk: the restart line
        // goes right after it, never inside it.
        const std::size_t close = bytes.find('*');
        if (close != std::string_view::npos) {
            to->restartOwed = false;
            to->midFrame = false;
            to->loop.count(Count::framesRelayed);
            if (!send(to, bytes.substr(0, close + 1), readAt) || !send(to, restartingLine()))
                return false;
            bytes.remove_prefix(close + 1);
        }
    }
    // Every asterisk opens or closes a frame, over the whole stream. memchr skips the long runs
    // without one (a photo) at the speed of a copy.
    std::uint64_t stars = 0;
    for (const char* at = bytes.data();
         const void* star =
             std::memchr(at, '*', static_cast<std::size_t>(bytes.data() + bytes.size() - at));) {
        ++stars;
        at = static_cast<const char*>(star) + 1;
    }
    to->loop.count(Count::framesRelayed, (stars + (to->midFrame ? 1 : 0)) / 2);
    if (stars % 2 == 1) to->midFrame = !to->midFrame;
    return send(to, bytes, readAt);
}

void RelayServer::sayRestarting(const std::shared_ptr<Side>& side) {
    if (!side || side->closed) return;
    if (side->midFrame)
        side->restartOwed = true;
    else
        send(side, restartingLine());
}

void RelayServer::timeFrame(Loop& loop, Clock::time_point readAt) {
    const long long nanos = nanosOf(Clock::now() - readAt);
    const double seconds = static_cast<double>(nanos) * 1e-9;
    const std::size_t bucket = static_cast<std::size_t>(
        std::lower_bound(kDelayBounds.begin(), kDelayBounds.end(), seconds) - kDelayBounds.begin());
    loop.delays[bucket].fetch_add(1, std::memory_order_relaxed);
    loop.delayNanos.fetch_add(static_cast<std::uint64_t>(std::max(nanos, 0LL)),
                              std::memory_order_relaxed);
}

bool RelayServer::send(const std::shared_ptr<Side>& side, std::string_view bytes,
                       Clock::time_point readAt) {
    if (side->closed || bytes.empty()) return true;
    if (side->writing) {
        if (side->out.waiting() + bytes.size() > options_.sendCap) return false;
        side->out.append(bytes, readAt);
        side->loop.count(Count::queued, bytes.size());
        return true;
    }
    error_code ec;
    const std::size_t n = side->socket.write_some(asio::buffer(bytes.data(), bytes.size()), ec);
    if (ec && !wouldBlock(ec)) {
        // The side is gone; its own read reports it and closes the room.
        return true;
    }
    const std::string_view rest = bytes.substr(ec ? 0 : n);
    if (rest.empty()) {
        timeFrame(side->loop, readAt);
        return true;
    }
    if (rest.size() > options_.sendCap) return false;
    side->out.append(rest, readAt);
    side->loop.count(Count::queued, rest.size());
    side->writing = true;
    side->socket.async_wait(tcp::socket::wait_write, [this, side](const error_code& e) {
        if (e || side->closed) return;
        flush(side);
    });
    return true;
}

void RelayServer::flush(const std::shared_ptr<Side>& side) {
    while (!side->out.empty()) {
        error_code ec;
        const std::string_view next = side->out.front();
        const std::size_t n = side->socket.write_some(asio::buffer(next.data(), next.size()), ec);
        if (wouldBlock(ec)) break;
        if (ec) {
            closeSide(side);
            return;
        }
        const Clock::time_point readAt = side->out.frontReadAt();
        side->loop.uncount(Count::queued, n);
        if (side->out.written(n)) timeFrame(side->loop, readAt);
    }
    if (side->out.empty()) {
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
    leaveGreeting(*side);
    if (side->queued) {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        leaveQueue(*side);
    }
    side->loop.uncount(Count::queued, side->out.waiting());
    side->out = Outbox();
    error_code ec;
    side->socket.shutdown(tcp::socket::shutdown_both, ec);
    side->socket.close(ec);
    side->loop.uncount(Count::connections);
    side->loop.unlistGreeting(side.get());
}

void RelayServer::closeRoom(const std::shared_ptr<Room>& room, const char* why) {
    if (room->closed) return;
    room->closed = true;
    Loop& loop = room->loop;
    loop.uncount(room->paired   ? Count::roomsPaired
                 : room->rejoin ? Count::rejoinWaiting
                                : Count::roomsWaiting);
    loop.count(Count::closed);
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        const auto it = book_.find(room->code);
        if (it != book_.end() && it->second.room == room) book_.erase(it);
        unlist(*room);
        if (room->rejoin && !room->paired) {
            const auto w = rejoins_.find(room->code);
            if (w != rejoins_.end()) {
                std::erase(w->second, room);
                if (w->second.empty()) rejoins_.erase(w);
            }
        }
        releaseWaiting(*room);
        // Both tables of a pair that dropped may call again: their code stays theirs.
        if (room->paired && !stopped_) reserved_[room->code] = Clock::now() + options_.rejoinLife;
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
    loop.lagNanos.store(std::max(0LL, nanosOf(now - loop.sweepTimer.expiry())),
                        std::memory_order_relaxed);
    loop.lastSweep.store(nanosOf(now.time_since_epoch()), std::memory_order_relaxed);
    std::vector<std::shared_ptr<Side>> silent, unmatched;
    for (auto& [p, side] : loop.greeting) {
        if (side->queued) {
            if (now - side->since >= options_.unpairedLife) unmatched.push_back(side);
        } else if (now - side->since >= options_.helloLife) {
            silent.push_back(side);
        }
    }
    for (auto& side : unmatched) {
        loop.count(Count::expired);
        refuse(side, kExpired);
    }
    for (auto& side : silent) {
        loop.count(Count::badRequests);
        refuse(side, kBadRequest);
    }
    std::vector<std::shared_ptr<Room>> expired, idle;
    for (auto& [p, room] : loop.rooms) {
        const auto life = room->rejoin ? options_.rejoinLife : options_.unpairedLife;
        if (!room->paired && now - room->opened >= life) expired.push_back(room);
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
        std::erase_if(reserved_, [&](const auto& r) { return r.second <= now; });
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
    auto at = [&](Count c) { return sum[static_cast<std::size_t>(c)]; };
    RelayCounters c;
    c.connections = at(Count::connections);
    c.roomsWaiting = at(Count::roomsWaiting);
    c.roomsPaired = at(Count::roomsPaired);
    c.opened = at(Count::opened);
    c.paired = at(Count::paired);
    c.closed = at(Count::closed);
    c.expired = at(Count::expired);
    c.idleClosed = at(Count::idleClosed);
    c.capClosed = at(Count::capClosed);
    c.unknownCode = at(Count::unknownCode);
    c.roomFull = at(Count::roomFull);
    c.tooManyTries = at(Count::tooManyTries);
    c.badRequests = at(Count::badRequests);
    c.addressLimit = at(Count::addressLimit);
    c.draining = at(Count::draining);
    c.bytesRelayed = at(Count::bytesRelayed);
    c.framesRelayed = at(Count::framesRelayed);
    c.greeting = at(Count::greeting);
    c.rejoinWaiting = at(Count::rejoinWaiting);
    c.rejoined = at(Count::rejoined);
    c.outOfDescriptors = at(Count::outOfDescriptors);
    c.queued = at(Count::queued);
    c.listings = at(Count::listings);
    c.quickPaired = at(Count::quickPaired);
    c.redirected = at(Count::redirected);
    c.shared = shared_ != nullptr;
    c.redisUp = shared_ && shared_->up();
    c.redisLost = shared_ ? shared_->failures() : 0;
    {
        const std::lock_guard<std::mutex> lock(bookMutex_);
        c.publicRooms = public_.size();
        for (const auto& [k, q] : queues_) c.inQueue += q.size();
    }
    return c;
}

std::uint64_t RelayServer::roomsOpen() const {
    const RelayCounters c = counters();
    return c.roomsWaiting + c.roomsPaired + c.rejoinWaiting;
}

bool RelayServer::loopsAlive(std::chrono::milliseconds within) const {
    const long long now = nanosOf(Clock::now().time_since_epoch());
    const long long limit = nanosOf(within);
    return std::all_of(loops_.begin(), loops_.end(), [&](const auto& loop) {
        return now - loop->lastSweep.load(std::memory_order_relaxed) <= limit;
    });
}

void RelayServer::drain() {
    if (draining_.exchange(true)) return;
    say("draining: no new rooms; the paired tables are told the server restarts",
        LogLevel::warning);
    for (auto& loop : loops_) {
        asio::post(loop->io, [this, &l = *loop] {
            for (auto& [p, room] : l.rooms) {
                if (!room->paired) continue;
                sayRestarting(room->host);
                sayRestarting(room->guest);
            }
        });
    }
}

std::string RelayServer::countersLine() const {
    const RelayCounters c = counters();
    std::ostringstream out;
    out << "connections " << c.connections << ", rooms waiting " << c.roomsWaiting << ", paired "
        << c.roomsPaired << "; since start: opened " << c.opened << ", paired " << c.paired
        << ", closed " << c.closed << " (expired " << c.expired << ", idle " << c.idleClosed
        << ", send cap " << c.capClosed << "); refused: unknown code " << c.unknownCode
        << ", room full " << c.roomFull << ", too many tries " << c.tooManyTries << ", bad request "
        << c.badRequests << ", address limit " << c.addressLimit << ", draining " << c.draining
        << "; bytes relayed " << c.bytesRelayed << "; waiting to come back " << c.rejoinWaiting
        << ", came back " << c.rejoined << "; public rooms " << c.publicRooms
        << ", in the quick queue " << c.inQueue << ", quick pairs " << c.quickPaired;
    return out.str();
}

std::string RelayServer::metricsText() const {
    const RelayCounters c = counters();
    std::ostringstream out;
    auto family = [&](const char* name, const char* type, const char* help) {
        out << "# HELP quiranda_relay_" << name << ' ' << help << "\n# TYPE quiranda_relay_" << name
            << ' ' << type << '\n';
    };
    auto value = [&](const char* name, const std::string& labels, auto v) {
        out << "quiranda_relay_" << name << labels << ' ' << v << '\n';
    };
    auto label = [](const char* key, const std::string& v) {
        return std::string("{") + key + "=\"" + v + "\"}";
    };
    family("rooms", "gauge", "Rooms now, by state.");
    value("rooms", label("state", "waiting"), c.roomsWaiting);
    value("rooms", label("state", "paired"), c.roomsPaired);
    value("rooms", label("state", "rejoining"), c.rejoinWaiting);
    family("connections", "gauge", "Connections now, by state.");
    value("connections", label("state", "greeting"), c.greeting);
    value("connections", label("state", "waiting"), c.roomsWaiting);
    value("connections", label("state", "paired"), 2 * c.roomsPaired);
    value("connections", label("state", "rejoining"), c.rejoinWaiting);
    family("rooms_opened_total", "counter", "Rooms opened.");
    value("rooms_opened_total", "", c.opened);
    family("rooms_paired_total", "counter", "Rooms that got their guest.");
    value("rooms_paired_total", "", c.paired);
    family("rooms_rejoined_total", "counter", "Pairs that came back after a drop or a restart.");
    value("rooms_rejoined_total", "", c.rejoined);
    family("rooms_closed_total", "counter", "Rooms closed, by why.");
    const std::uint64_t left =
        c.closed - std::min(c.closed, c.expired + c.idleClosed + c.capClosed);
    value("rooms_closed_total", label("reason", "expired"), c.expired);
    value("rooms_closed_total", label("reason", "idle"), c.idleClosed);
    value("rooms_closed_total", label("reason", "send_cap"), c.capClosed);
    value("rooms_closed_total", label("reason", "left"), left);
    family("bytes_relayed_total", "counter", "Bytes copied from one table to the other.");
    value("bytes_relayed_total", "", c.bytesRelayed);
    family("frames_relayed_total", "counter", "Game frames copied from one table to the other.");
    value("frames_relayed_total", "", c.framesRelayed);
    family("refusals_total", "counter", "Opening lines refused, by reason.");
    value("refusals_total", label("reason", "unknown_code"), c.unknownCode);
    value("refusals_total", label("reason", "room_full"), c.roomFull);
    value("refusals_total", label("reason", "too_many_tries"), c.tooManyTries);
    value("refusals_total", label("reason", "bad_request"), c.badRequests);
    value("refusals_total", label("reason", "address_limit"), c.addressLimit);
    value("refusals_total", label("reason", "draining"), c.draining);
    family("public_rooms", "gauge", "Public rooms waiting for their guest.");
    value("public_rooms", "", c.publicRooms);
    family("quick_queue", "gauge", "Tables waiting in the quick match's queues.");
    value("quick_queue", "", c.inQueue);
    family("listings_total", "counter", "Lists of the public rooms sent.");
    value("listings_total", "", c.listings);
    family("quick_paired_total", "counter", "Pairs the quick match made.");
    value("quick_paired_total", "", c.quickPaired);
    family("redirected_total", "counter", "Tables sent on to the server that holds their room.");
    value("redirected_total", "", c.redirected);
    if (c.shared) {
        family("redis_up", "gauge", "1 while the Redis shared with the other servers answers.");
        value("redis_up", "", c.redisUp ? 1 : 0);
        family("redis_lost_total", "counter", "Times the shared Redis stopped answering.");
        value("redis_lost_total", "", c.redisLost);
        family("public_rooms_elsewhere", "gauge",
               "Public rooms of the other servers, as last read.");
        value("public_rooms_elsewhere", "", shared_->othersCount());
    }
    family("queued_bytes", "gauge", "Bytes waiting for tables that did not take them yet.");
    value("queued_bytes", "", c.queued);
    family("accept_out_of_descriptors_total", "counter",
           "Times accepting stopped for want of file descriptors.");
    value("accept_out_of_descriptors_total", "", c.outOfDescriptors);
    family("draining", "gauge", "1 while the server drains for a restart.");
    value("draining", "", draining_ ? 1 : 0);
    family("loop_connections", "gauge", "Connections on each event loop.");
    for (std::size_t i = 0; i < loops_.size(); ++i)
        value("loop_connections", label("loop", std::to_string(i)), loops_[i]->load());
    family("loop_lag_seconds", "gauge", "How late each event loop's last sweep timer ran.");
    for (std::size_t i = 0; i < loops_.size(); ++i)
        value("loop_lag_seconds", label("loop", std::to_string(i)),
              static_cast<double>(loops_[i]->lagNanos.load(std::memory_order_relaxed)) * 1e-9);
    family("frame_delay_seconds", "histogram",
           "Time from a read of a table's bytes to their write.");
    std::array<std::uint64_t, kDelayBounds.size() + 1> buckets{};
    std::uint64_t nanos = 0;
    for (const auto& loop : loops_) {
        for (std::size_t i = 0; i < buckets.size(); ++i)
            buckets[i] += loop->delays[i].load(std::memory_order_relaxed);
        nanos += loop->delayNanos.load(std::memory_order_relaxed);
    }
    std::uint64_t below = 0;
    for (std::size_t i = 0; i < kDelayBounds.size(); ++i) {
        below += buckets[i];
        std::ostringstream bound;
        bound << kDelayBounds[i];
        value("frame_delay_seconds_bucket", label("le", bound.str()), below);
    }
    below += buckets.back();
    value("frame_delay_seconds_bucket", label("le", "+Inf"), below);
    value("frame_delay_seconds_sum", "", static_cast<double>(nanos) * 1e-9);
    value("frame_delay_seconds_count", "", below);
    return out.str();
}

}  // namespace quiranda::relay
