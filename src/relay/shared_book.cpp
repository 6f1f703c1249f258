// SPDX-License-Identifier: GPL-3.0-or-later
#include "relay/shared_book.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <memory>

namespace quiranda::relay {

namespace {

const std::string kNodePrefix = "quiranda:node:";
const std::string kPublicPrefix = "quiranda:public:";

struct ReplyDeleter {
    void operator()(redisReply* r) const {
        if (r) freeReplyObject(r);
    }
};
using RedisReply = std::unique_ptr<redisReply, ReplyDeleter>;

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

bool failed(const RedisReply& r) {
    return !r || r->type == REDIS_REPLY_ERROR;
}

std::string valueOf(const ListedRoom& r) {
    return std::to_string(r.openedMillis) + ":" + std::to_string(r.room.seats) + ":" +
           r.room.rules + ":" + std::to_string(r.room.photo) + ":" + r.room.name;
}

// A hash entry back into a room; nothing when it does not read as one.
std::optional<ListedRoom> roomOf(const std::string& code, const std::string& value) {
    const std::size_t colon = value.find(':');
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
    if (colon != std::string_view::npos && (rest.front() != '[' || rest[colon - 1] == ']')) {
        const std::string_view port = rest.substr(colon + 1);
        if (port.empty() || port.size() > 5 ||
            port.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        a.port = std::stoi(std::string(port));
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
    thread_ = std::thread([this] { run(); });
}

SharedBook::~SharedBook() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SharedBook::published(const ListedRoom& room) {
    const std::lock_guard<std::mutex> lock(mutex_);
    mine_[room.room.code] = room;
    changes_[room.room.code] = true;
}

void SharedBook::withdrawn(const std::string& code) {
    const std::lock_guard<std::mutex> lock(mutex_);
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

void SharedBook::run() {
    redisContext* context = nullptr;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        if (!context) {
            const timeval timeout{0, 500000};
            context =
                redisConnectWithTimeout(options_.redis.host.c_str(), options_.redis.port, timeout);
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
                resend_ = true;
            }
        }
        const bool ok = context && tick(context);
        if (!ok && context) {
            redisFree(context);
            context = nullptr;
        }
        lock.lock();
        if (ok != up_) {
            up_ = ok;
            if (!ok) {
                ++failures_;
                // What others hold is no longer known: the list is this server's own.
                others_.clear();
                nodes_.clear();
            }
            if (options_.changed) {
                lock.unlock();
                options_.changed(ok, ok ? "reached" : "unreachable");
                lock.lock();
            }
        }
        wake_.wait_for(lock, options_.tick, [this] { return stopping_; });
    }
    lock.unlock();
    if (context) {
        // Gone for good: the others forget this server at once rather than when it expires.
        command(context, {"DEL", kNodePrefix + options_.node, kPublicPrefix + options_.node});
        redisFree(context);
    }
}

bool SharedBook::tick(void* raw) {
    redisContext* c = static_cast<redisContext*>(raw);
    const std::string lifeMs = std::to_string(options_.life.count());
    const std::string myHash = kPublicPrefix + options_.node;
    std::vector<std::vector<std::string>> writes;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (resend_) {
            writes.push_back({"DEL", myHash});
            std::vector<std::string> all{"HSET", myHash};
            for (const auto& [code, r] : mine_) {
                all.push_back(code);
                all.push_back(valueOf(r));
            }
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
        for (std::size_t i = 0; i + 1 < rooms->elements; i += 2) {
            const redisReply* k = rooms->element[i];
            const redisReply* v = rooms->element[i + 1];
            if (k->type != REDIS_REPLY_STRING || v->type != REDIS_REPLY_STRING) continue;
            const std::string code(k->str, k->len);
            if (code.empty() || code.front() != letter) continue;
            if (auto r = roomOf(code, std::string(v->str, v->len))) others.push_back(*r);
        }
    }
    std::stable_sort(others.begin(), others.end(), [](const ListedRoom& a, const ListedRoom& b) {
        return a.openedMillis < b.openedMillis;
    });
    const std::lock_guard<std::mutex> lock(mutex_);
    nodes_ = std::move(nodes);
    others_ = std::move(others);
    return true;
}

}  // namespace quiranda::relay
