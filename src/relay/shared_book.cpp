// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay/shared_book.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <memory>

namespace quiranda::relay {

namespace {

// Keeps one server's public rooms and quick-match queue in step with the other servers through
// Redis. Callers leave changes in members under mutex_, and a thread in run() does the talking to
// Redis, so no caller waits for the network. That thread has two rhythms: tick() renews this
// node's keys, writes its list and reads what the others list, while quickTick() sends queue
// entries, empties this node's inbox and pairs tables. Nodes talk to each other through inbox
// lists: H asks a node to host, G gives a guest the code and address of its room. Whatever fails
// drops the connection, and the next turn connects afresh.
const std::string kNodePrefix = "quiranda:node:";
const std::string kPublicPrefix = "quiranda:public:";
const std::string kQueuePrefix = "quiranda:queue:";
const std::string kInboxPrefix = "quiranda:inbox:";
// The first two of a queue, taken at once, or nothing while fewer wait.
const std::string kPairScript =
    "if redis.call('LLEN', KEYS[1]) < 2 then return false end "
    "local a = redis.call('LPOP', KEYS[1]) local b = redis.call('LPOP', KEYS[1]) "
    "return {a, b}";

// Seats and rules make the key, so tables that ask for different games never share a queue: 4
// seats with rules R give "quiranda:queue:4:R". quickTick cuts the prefix off again to get "4:R".
std::string queueKey(int seats, const std::string& rules) {
    return kQueuePrefix + std::to_string(seats) + ":" + rules;
}

// "L:NUMBER" into its letter and number.
bool ticketOf(const std::string& entry, char& node, std::uint64_t& ticket) {
    // The shortest entry is a letter, a colon and one digit. "A:12" gives node A and ticket 12;
    // "A:" and "A:1x" are turned down. The outputs may already be written when it returns false,
    // so callers must not use them then.
    if (entry.size() < 3 || entry[1] != ':') return false;
    node = entry[0];
    ticket = 0;
    for (char c : entry.substr(2)) {
        if (c < '0' || c > '9') return false;
        ticket = ticket * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return true;
}

// Splits at every colon and keeps empty fields: "a::b" gives three, and an empty string gives one
// empty field. A value that may hold colons itself, such as an address, comes out in pieces.
std::vector<std::string> fieldsOf(const std::string& s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t colon = s.find(':', at);
        // With no colon left the count is huge, and substr stops at the end of the string, which
        // yields the last field whole.
        out.push_back(s.substr(at, colon - at));
        if (colon == std::string::npos) return out;
        at = colon + 1;
    }
}

struct ReplyDeleter {
    void operator()(redisReply* r) const {
        if (r) freeReplyObject(r);
    }
};
using RedisReply = std::unique_ptr<redisReply, ReplyDeleter>;

// The arguments go with their lengths, so spaces or odd bytes in a name or rules cannot split the
// command. argv points into `args`, which must not change until the call returns. The reply
// belongs to the caller and is null when the connection broke.
RedisReply command(redisContext* c, const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    std::vector<std::size_t> lengths;
    for (const std::string& a : args) {
        argv.push_back(a.data());
        lengths.push_back(a.size());
    }
    return RedisReply(static_cast<redisReply*>(
        redisCommandArgv(c, static_cast<int>(args.size()), argv.data(), lengths.data())));
}

// A nil reply is no failure: an empty inbox, a missing key or a queue with fewer than two tables
// answers that way, and callers tell it apart by the reply's type.
bool failed(const RedisReply& r) {
    return !r || r->type == REDIS_REPLY_ERROR;
}

// The time comes first because roomOf cuts at the first colon and gives the rest to parseReply;
// the order here and the parsing there must change together, on every server that shares the
// Redis.
std::string valueOf(const ListedRoom& r) {
    return std::to_string(r.openedMillis) + ":" + std::to_string(r.room.seats) + ":" +
           r.room.rules + ":" + std::to_string(r.room.photo) + ":" + r.room.name;
}

// A hash entry back into a room; nothing when it does not read as one.
std::optional<ListedRoom> roomOf(const std::string& code, const std::string& value) {
    const std::size_t colon = value.find(':');
    // One to fifteen digits are taken for the time, so the number built below stays under 10^15
    // and cannot overflow 64 bits.
    if (colon == std::string::npos || colon == 0 || colon > 15) return std::nullopt;
    ListedRoom r;
    for (char c : value.substr(0, colon)) {
        if (c < '0' || c > '9') return std::nullopt;
        r.openedMillis = r.openedMillis * 10 + (c - '0');
    }
    // The rest is what a listed line carries after its code.
    const Reply line = parseReply("*SALA:MESA:" + code + ":" + value.substr(colon + 1) + "*");
    if (line.answer != Answer::Listed) return std::nullopt;
    r.room = line.room;
    return r;
}

}  // namespace

std::optional<RedisAddress> parseRedisUrl(std::string_view url) {
    constexpr std::string_view scheme = "redis://";
    if (!url.starts_with(scheme)) return std::nullopt;
    std::string_view rest = url.substr(scheme.size());
    RedisAddress a;
    if (const std::size_t slash = rest.find('/'); slash != std::string_view::npos) {
        const std::string_view db = rest.substr(slash + 1);
        // The length is checked before stoi, which would throw on a number too large for an int;
        // the port below is guarded the same way.
        if (db.empty() || db.size() > 2 ||
            db.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        a.database = std::stoi(std::string(db));
        rest = rest.substr(0, slash);
    }
    const std::size_t colon = rest.rfind(':');
    if (colon != std::string_view::npos && rest.find(']') == std::string_view::npos &&
        rest.find(':') != colon)
        return std::nullopt;  // a bare IPv6 address needs its brackets
    std::string_view host = rest;
    // In a bracketed address the last colon starts a port only right after the closing bracket. In
    // "[::1]" it is preceded by another colon, so it belongs to the address and the port stays at
    // its default.
    if (colon != std::string_view::npos && (rest.front() != '[' || rest[colon - 1] == ']')) {
        const std::string_view port = rest.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            port.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        a.port = std::stoi(std::string(port));
        // Five digits still allow 70000, so the range needs its own check.
        if (a.port < 1 || a.port > 65535) return std::nullopt;
        host = rest.substr(0, colon);
    }
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    if (host.empty()) return std::nullopt;
    a.host = std::string(host);
    return a;
}

SharedBook::SharedBook(Options options) : options_(std::move(options)) {
    // Started in the body, once the members are built, because run() uses them at once.
    thread_ = std::thread([this] { run(); });
}

SharedBook::~SharedBook() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so that the thread cannot check it, miss the notification and then
        // sleep. The join then waits for the turn in progress, whose Redis calls each have a time
        // limit.
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SharedBook::published(const ListedRoom& room) {
    const std::lock_guard<std::mutex> lock(mutex_);
    mine_[room.room.code] = room;
    // Holds only the last state of each code: a room published and withdrawn between two ticks
    // leaves just a removal, which Redis accepts for a field it does not have. It is written at
    // the next slow tick, without waking the thread.
    changes_[room.room.code] = true;
}

void SharedBook::withdrawn(const std::string& code) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A code that was never published, or is already withdrawn, causes no write.
    if (mine_.erase(code) != 0) changes_[code] = false;
}

std::vector<ListedRoom> SharedBook::others() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return others_;
}

std::size_t SharedBook::othersCount() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return others_.size();
}

std::optional<std::string> SharedBook::addressOf(char letter) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto it = nodes_.find(letter);
    if (it == nodes_.end()) return std::nullopt;
    return it->second;
}

bool SharedBook::up() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return up_;
}

std::uint64_t SharedBook::failures() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

void SharedBook::queued(int seats, const std::string& rules, std::uint64_t ticket) {
    const std::string entry = std::string(1, options_.node) + ":" + std::to_string(ticket);
    const std::lock_guard<std::mutex> lock(mutex_);
    // Counts the tables this node has in each queue; quickTick tries to pair only the queues named
    // here.
    ++myQueues_[queueKey(seats, rules)];
    quickWrites_.push_back({"RPUSH", queueKey(seats, rules), entry});
    // Wakes the thread at once only while Redis is reached; otherwise the entry stays in
    // quickWrites_ until a connection is made.
    wake_.notify_all();
}

void SharedBook::dequeued(int seats, const std::string& rules, std::uint64_t ticket) {
    const std::string entry = std::string(1, options_.node) + ":" + std::to_string(ticket);
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto mine = myQueues_.find(queueKey(seats, rules));
    if (mine != myQueues_.end() && --mine->second <= 0) myQueues_.erase(mine);
    // The count 0 makes LREM remove every match of the entry. There is no wake here, so it goes
    // out with the next quick turn.
    quickWrites_.push_back({"LREM", queueKey(seats, rules), "0", entry});
}

void SharedBook::tellGuest(char guestNode, std::uint64_t guestTicket, const std::string& code) {
    const std::lock_guard<std::mutex> lock(mutex_);
    // For ticket 7 of node B, a room CODE on node A reached at host:port puts
    // "G:7:CODE:A:host:port" in B's inbox. The address goes last because it holds colons itself.
    quickWrites_.push_back({"RPUSH", kInboxPrefix + guestNode,
                            "G:" + std::to_string(guestTicket) + ":" + code + ":" +
                                std::string(1, options_.node) + ":" + options_.announce});
}

// Runs the fast part in a fixed order: own writes first, then the inbox, then pairing. False means
// the connection is to be dropped. The mutex is held only to copy state, never across a Redis call
// or a callback.
bool SharedBook::quickTick(void* raw) {
    redisContext* c = static_cast<redisContext*>(raw);
    std::vector<std::vector<std::string>> writes;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        writes.swap(quickWrites_);
    }
    for (const auto& w : writes)
        if (failed(command(c, w))) return false;
    // What this node is told.
    for (int n = 0; n < 64; ++n) {
        // At most 64 messages are taken in one turn, so a full inbox cannot keep the slow tick
        // from renewing this node's keys.
        const RedisReply told = command(c, {"LPOP", kInboxPrefix + options_.node});
        if (failed(told)) return false;
        if (told->type != REDIS_REPLY_STRING) break;
        const std::vector<std::string> f = fieldsOf(std::string(told->str, told->len));
        // "H:12:B:7:4:R" asks that ticket 12 here host ticket 7 of node B, for 4 seats and rules
        // R. The seats and rules serve only to rebuild the queue's key if the host is gone.
        if (f.size() == 6 && f[0] == "H" && f[2].size() == 1) {
            char guestNode = f[2][0];
            std::uint64_t ticket = 0, guestTicket = 0;
            // The first call puts this node's own letter in guestNode and the second overwrites it
            // with the guest's, so their order matters.
            if (!ticketOf(std::string(1, options_.node) + ":" + f[1], guestNode, ticket) ||
                !ticketOf(f[2] + ":" + f[3], guestNode, guestTicket))
                continue;
            // Called without the mutex, so the callback may call tellGuest or dequeued, which take
            // it.
            const bool hosted =
                options_.hostFor && options_.hostFor(ticket, guestNode, guestTicket);
            if (!hosted) {
                // The one who waited here is gone: the other goes back to the head of its queue.
                const std::string key = kQueuePrefix + f[4] + ":" + f[5];
                if (failed(command(c, {"LPUSH", key, f[2] + ":" + f[3]}))) return false;
            }
        } else if (f.size() >= 6 && f[0] == "G" && f[3].size() == 1) {
            // The host's address comes with the news, which may be older than the node list.
            char node = 0;
            std::uint64_t ticket = 0;
            if (!ticketOf(std::string(1, options_.node) + ":" + f[1], node, ticket)) continue;
            const std::string line(told->str, told->len);
            std::size_t at = 0;
            // Steps past four colons to where the address begins, and takes the rest of the line
            // whole: the split fields would have broken "host:port", or an IPv6 address, apart.
            for (int k = 0; k < 4; ++k) at = line.find(':', at) + 1;
            if (options_.joinAt) options_.joinAt(ticket, f[2], f[3][0], line.substr(at));
        }
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // run() does not sleep while quickWrites_ holds something, so the next turn follows at
        // once and sends it before any new pairing.
        if (!quickWrites_.empty()) return true;  // told a guest: said at the next turn
    }
    // Pairs of the queues this node has a table in (a pair has one on its node or the other's,
    // which pairs it then): the first waited longer and hosts.
    std::vector<std::string> keys;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const auto& [key, n] : myQueues_) keys.push_back(key);
    }
    for (const std::string& key : keys) {
        const RedisReply two = command(c, {"EVAL", kPairScript, "1", key});
        if (failed(two)) return false;
        // The script's false arrives as nil, not as an array: fewer than two tables wait.
        if (two->type != REDIS_REPLY_ARRAY || two->elements != 2) continue;
        // The script has already taken both entries out of the queue, so from here on they exist
        // only in these two strings.
        const std::string first(two->element[0]->str, two->element[0]->len);
        const std::string second(two->element[1]->str, two->element[1]->len);
        char hostNode = 0, guestNode = 0;
        std::uint64_t ignored = 0;
        if (!ticketOf(first, hostNode, ignored) || !ticketOf(second, guestNode, ignored)) continue;
        // A node that died leaves its tables in the queue: they are dropped, and a live one
        // goes back to the head.
        const RedisReply alive =
            command(c, {"MGET", kNodePrefix + hostNode, kNodePrefix + guestNode});
        // A node's key expires unless tick() renews it, so a string here means the node was heard
        // from within options_.life.
        if (failed(alive) || alive->type != REDIS_REPLY_ARRAY || alive->elements != 2) return false;
        const bool hostAlive = alive->element[0]->type == REDIS_REPLY_STRING;
        const bool guestAlive = alive->element[1]->type == REDIS_REPLY_STRING;
        if (!hostAlive || !guestAlive) {
            // At least one of the two is dead here, so at most one of these pushes happens.
            if (guestAlive && failed(command(c, {"LPUSH", key, second}))) return false;
            if (hostAlive && failed(command(c, {"LPUSH", key, first}))) return false;
            continue;
        }
        const std::string kind = key.substr(kQueuePrefix.size());  // "S:RULES"
        // With first "A:12", second "B:7" and kind "4:R", A's inbox gets "H:12:B:7:4:R". The
        // host's letter is cut off since the inbox already names it. The host may be this very
        // node, which then reads the message on a later turn.
        if (failed(command(c, {"RPUSH", kInboxPrefix + hostNode,
                               "H:" + first.substr(2) + ":" + second + ":" + kind})))
            return false;
    }
    return true;
}

void SharedBook::run() {
    redisContext* context = nullptr;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        // The mutex is free during all network work, so the event loops calling in never wait for
        // Redis.
        lock.unlock();
        if (!context) {
            // Half a second, for connecting and then for each command, which bounds how long a
            // silent Redis can hold the thread.
            const timeval timeout{0, 500000};
            context =
                redisConnectWithTimeout(options_.redis.host.c_str(), options_.redis.port, timeout);
            // hiredis can return a context that carries an error; it must be freed all the same.
            if (context && !context->err) {
                redisSetTimeout(context, timeout);
                if (options_.redis.database != 0 &&
                    failed(command(context, {"SELECT", std::to_string(options_.redis.database)}))) {
                    redisFree(context);
                    context = nullptr;
                }
            } else if (context) {
                redisFree(context);
                context = nullptr;
            }
            if (context) {
                const std::lock_guard<std::mutex> again(mutex_);
                // Redis may have lost this node's keys or still hold old ones, so the first tick
                // writes the whole list again. Clearing lastSlowTick_ makes that tick due without
                // waiting out the interval.
                resend_ = true;
                lastSlowTick_ = {};
            }
        }
        const auto now = std::chrono::steady_clock::now();
        bool ok = context != nullptr;
        if (ok && now - lastSlowTick_ >= options_.tick) {
            lastSlowTick_ = now;
            ok = tick(context);
        }
        if (ok) ok = quickTick(context);
        if (!ok && context) {
            redisFree(context);
            context = nullptr;
        }
        lock.lock();
        // Acts on a change of state only, so a long outage counts as one failure and is reported
        // once, however many attempts fail meanwhile.
        if (ok != up_) {
            up_ = ok;
            if (!ok) {
                ++failures_;
                // What others hold is no longer known: the list is this server's own.
                others_.clear();
                nodes_.clear();
            }
            if (options_.changed) {
                // The callback runs unlocked, so it may ask this book for up() or failures()
                // without deadlock.
                lock.unlock();
                options_.changed(ok, ok ? "reached" : "unreachable");
                lock.lock();
            }
        }
        // A table that joins the queue is written at once: the order of the queue is the order
        // the tables came in.
        wake_.wait_for(lock, up_ ? options_.quickTick : options_.tick,
                       [this] { return stopping_ || (up_ && !quickWrites_.empty()); });
    }
    lock.unlock();
    // After a failed last turn there is no connection to say goodbye on, and the keys go when
    // their life runs out.
    if (context) {
        // Gone for good: the others forget this server at once rather than when it expires.
        command(context, {"DEL", kNodePrefix + options_.node, kPublicPrefix + options_.node});
        redisFree(context);
    }
}

// Writes first, then reads. The changes are copied out under the mutex and sent without it; any
// failed write sets resend_, since the changes it carried are already cleared.
bool SharedBook::tick(void* raw) {
    redisContext* c = static_cast<redisContext*>(raw);
    const std::string lifeMs = std::to_string(options_.life.count());
    const std::string myHash = kPublicPrefix + options_.node;
    std::vector<std::vector<std::string>> writes;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (resend_) {
            // Deleting the hash first removes rooms that were withdrawn while Redis was away,
            // which a plain HSET would leave listed.
            writes.push_back({"DEL", myHash});
            std::vector<std::string> all{"HSET", myHash};
            for (const auto& [code, r] : mine_) {
                all.push_back(code);
                all.push_back(valueOf(r));
            }
            // The command and the key alone make two words, and HSET without a field is an error
            // to Redis, which would drop the connection; hence the size checks here and below.
            if (all.size() > 2) writes.push_back(std::move(all));
        } else {
            std::vector<std::string> add{"HSET", myHash}, remove{"HDEL", myHash};
            for (const auto& [code, listed] : changes_) {
                if (listed) {
                    const auto it = mine_.find(code);
                    if (it == mine_.end()) continue;
                    add.push_back(code);
                    add.push_back(valueOf(it->second));
                } else {
                    remove.push_back(code);
                }
            }
            if (remove.size() > 2) writes.push_back(std::move(remove));
            if (add.size() > 2) writes.push_back(std::move(add));
        }
        changes_.clear();
        resend_ = false;
    }
    writes.push_back({"SET", kNodePrefix + options_.node, options_.announce, "PX", lifeMs});
    // Comes after the writes because a hash made anew by HSET has no expiry. With no public rooms
    // there is no hash, and Redis answers 0, which is not a failure.
    writes.push_back({"PEXPIRE", myHash, lifeMs});
    for (const auto& w : writes)
        if (failed(command(c, w))) {
            const std::lock_guard<std::mutex> lock(mutex_);
            resend_ = true;
            return false;
        }
    // Who is there, and what they list.
    std::map<char, std::string> nodes;
    std::vector<ListedRoom> others;
    std::vector<std::string> ask{"MGET"};
    for (char letter : kCodeAlphabet) ask.push_back(kNodePrefix + letter);
    const RedisReply at = command(c, ask);
    // MGET answers one element per key in the order asked, so element n belongs to letter n of the
    // alphabet; an absent node is nil.
    if (failed(at) || at->type != REDIS_REPLY_ARRAY || at->elements != kCodeAlphabet.size())
        return false;
    for (std::size_t n = 0; n < kCodeAlphabet.size(); ++n) {
        const char letter = kCodeAlphabet[n];
        const redisReply* address = at->element[n];
        if (letter == options_.node || address->type != REDIS_REPLY_STRING) continue;
        nodes[letter] = std::string(address->str, address->len);
        const RedisReply rooms = command(c, {"HGETALL", kPublicPrefix + letter});
        if (failed(rooms)) return false;
        if (rooms->type != REDIS_REPLY_ARRAY) continue;
        // HGETALL answers field and value in turn: codes at even places, rooms at odd ones.
        for (std::size_t i = 0; i + 1 < rooms->elements; i += 2) {
            const redisReply* k = rooms->element[i];
            const redisReply* v = rooms->element[i + 1];
            if (k->type != REDIS_REPLY_STRING || v->type != REDIS_REPLY_STRING) continue;
            const std::string code(k->str, k->len);
            // A code starts with the letter of the server that gave it, so an entry under another
            // node's hash is skipped.
            if (code.empty() || code.front() != letter) continue;
            if (auto r = roomOf(code, std::string(v->str, v->len))) others.push_back(*r);
        }
    }
    // Oldest first across all servers; rooms opened in the same millisecond keep the order they
    // were read in.
    std::stable_sort(others.begin(), others.end(), [](const ListedRoom& a, const ListedRoom& b) {
        return a.openedMillis < b.openedMillis;
    });
    // Both are replaced under one lock and only after every read succeeded, so a reader never sees
    // a half-built list or nodes from a different tick.
    const std::lock_guard<std::mutex> lock(mutex_);
    nodes_ = std::move(nodes);
    others_ = std::move(others);
    return true;
}

}  // namespace quiranda::relay
