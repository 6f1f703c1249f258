// SPDX-License-Identifier: GPL-3.0-or-later
#include "bot_selfplay.h"

#include <QEventLoop>
#include <QThread>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bot/decision_times.h"
#include "bot/model_match.h"
#include "bot/opponents.h"
#include "bot/sampling.h"
#include "driver/bot_session.h"
#include "driver/stall_watch.h"
#include "rules/rule_set.h"

namespace quiranda::bot {

namespace {

enum class Outcome { Won, Lost, Stalled };

// How the player under test bets (model selfplay): its calls and raises by trick, those made in
// the third trick when the card across already beats its last one, and the hands it ran from.
struct Bets {
    // lostCalls is a part of calls[2], not an addition to it.
    long long hands = 0, runs = 0, lostCalls = 0;
    std::array<long long, 3> calls{};
    void add(const Bets& o) {
        hands += o.hands, runs += o.runs, lostCalls += o.lostCalls;
        for (std::size_t i = 0; i < 3; ++i) calls[i] += o.calls[i];
    }
};

// Shared by the workers. Each one writes here once, holding the lock, so the matches themselves
// never wait for each other; selfplay() reads it without the lock after waiting for the threads.
struct Tally {
    std::mutex lock;
    int wins = 0;
    int played = 0;
    int stalled = 0;
    DecisionTimes search;  // decisions of level 2
    Bets bets;
    std::vector<std::uint64_t> signatures;  // by match number, when asked for
    long long frames = 0;
};

// FNV-1a, 64 bits: a digest that is the same on every machine and every run.
std::uint64_t digest(std::uint64_t h, std::string_view bytes) {
    // The unsigned char matters: a signed byte from 0x80 up would be widened with ones and change
    // the upper bits of h. The product wraps at 64 bits, as the algorithm expects.
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ULL;
    return h;
}
constexpr std::uint64_t kDigestStart = 0xcbf29ce484222325ULL;
std::uint64_t digest(std::uint64_t h, std::uint64_t word) {
    return digest(h, std::string_view(reinterpret_cast<const char*>(&word), sizeof word));
}

// The frames one match's tables sent, each table's in its own order (the two interleave by
// timing, the order of each side's own frames does not). The choice of the rule set is said
// on every connection, whatever the set: it is left out, so that the digest of a set's
// matches is that of its game alone, and paulista's stays what it was before sets were chosen.
struct FrameDigest {
    std::array<std::uint64_t, 2> sent{kDigestStart, kDigestStart};
    long long frames = 0;
    void add(std::size_t table, std::string_view frame) {
        if (rules::isRuleSetFrame(frame)) return;
        sent[table] = digest(digest(sent[table], frame), std::string_view("\n", 1));
        ++frames;
    }
    std::uint64_t value() const {
        std::uint64_t h = kDigestStart;
        for (std::uint64_t part : sent) h = digest(h, part);
        return h;
    }
};

// One selfplay match: its number, its seed, and who plays what where.
struct Pairing {
    int index;
    std::uint64_t seed;
    int levelA, levelB;
    bool aServes;
    const std::string* outsider;  // plays B when not empty
};

std::mutex reportLock;

std::string framesOf(const StallWatch& watch, std::size_t table) {
    std::string text;
    for (const StallWatch::Frame& f : watch.lastFrames(table))
        text += std::string("    ") + (f.sent ? "> *" : "< *") + cp1252::toUtf8(f.text) + "*\n";
    return text.empty() ? "    (none)\n" : text;
}

// Everything needed to play the stalled match again alone, with two programs, and where it
// stopped. One write, so that the reports of parallel jobs do not mix.
void reportStall(const Pairing& m, const SelfplayOptions& o, const BotSession& server,
                 const BotSession& client, const SessionOptions& so, const SessionOptions& co,
                 const StallWatch& watch) {
    auto side = [&](const char* seat, const SessionOptions& o, const BotSession& s) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "  %s: player %s, level %d, shuffle seed %llu, decision seed %llu\n", seat,
                      o.name.c_str(), o.level, static_cast<unsigned long long>(s.shuffleSeed()),
                      static_cast<unsigned long long>(s.decisionSeed()));
        return std::string(line);
    };
    char head[200];
    std::snprintf(head, sizeof head,
                  "quiranda-bot: match %d of %d stalled: no frame for %.1f s; abandoned\n"
                  "  match seed %llu, level %d (A) %s level %d (B)\n",
                  m.index + 1, o.matches, watch.limitSeconds(),
                  static_cast<unsigned long long>(m.seed), m.levelA,
                  m.aServes ? "serving to" : "joining", m.levelB);
    std::string text = head;
    text += side("server", so, server) + side("client", co, client);
    if (o.idleOpponent) text += "  B sat idle (--idle-opponent): a stall was bound to come\n";
    // Both seeds must be set, since they are dereferenced here; loopbackMatch fills them for each
    // match. The server's command comes first because the client's needs the port it prints in
    // place of PORT.
    text += "  replay: quiranda-bot --listen 0 --fast --verbose --name " + so.name + " --level " +
            std::to_string(so.level) + " --seed " + std::to_string(*so.seed) + "\n" +
            "          quiranda-bot --connect 127.0.0.1:PORT --fast --verbose --matches 1 --name " +
            co.name + " --level " + std::to_string(co.level) + " --seed " +
            std::to_string(*co.seed) + "\n";
    text += "  the server's last frames:\n" + framesOf(watch, 0);
    text += "  the client's last frames:\n" + framesOf(watch, 1);
    std::lock_guard<std::mutex> g(reportLock);
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}

// One match between two sessions over loopback, A on the server side when `aServes`. A match
// that stalls is reported and its tables torn down.
Outcome loopbackMatch(const Pairing& m, const SelfplayOptions& o, DecisionTimes& search,
                      FrameDigest& frames) {
    SessionOptions server, client;
    server.server = true;
    server.port = 0;
    server.name = m.aServes ? "A" : "B";
    server.level = m.aServes ? m.levelA : m.levelB;
    server.idle = o.idleOpponent && !m.aServes;
    server.fast = true;
    server.seed = m.seed * 2;
    server.rules = o.rules;
    client = server;
    client.server = false;
    client.name = m.aServes ? "B" : "A";
    client.level = m.aServes ? m.levelB : m.levelA;
    client.idle = o.idleOpponent && m.aServes;
    client.matches = 1;
    client.seed = m.seed * 2 + 1;
    if (!m.outsider->empty())
        (m.aServes ? client : server).decider = *outsiderNamed(*m.outsider, m.levelA);

    // The loop outlives the sessions, whose ends may still be reported as they are torn down.
    QEventLoop loop;
    std::optional<MatchLine> line;
    bool stalled = false;
    BotSession s(server);
    if (!s.start()) return Outcome::Lost;
    client.port = s.listeningPort();
    BotSession c(client);
    StallWatch watch(o.stallSeconds, [&] {
        stalled = true;
        loop.quit();
    });
    s.onFrame = [&](std::string_view f, bool sent) {
        watch.frame(0, f, sent);
        if (sent) frames.add(0, f);
    };
    c.onFrame = [&](std::string_view f, bool sent) {
        watch.frame(1, f, sent);
        if (sent) frames.add(1, f);
    };
    c.onMatch = [&](const MatchLine& l) { line = l; };
    c.onFinished = [&](int, const std::string&) { loop.quit(); };
    s.onFinished = [&](int, const std::string&) {};
    c.start();
    loop.exec();
    s.onFrame = c.onFrame = nullptr;
    if (stalled) {
        reportStall(m, o, s, c, server, client, watch);
        return Outcome::Stalled;
    }
    // Only the levels' decisions are timed, not an outside opponent's.
    if (server.level == 2 && !server.decider) search.merge(s.player().decisionMs);
    if (client.level == 2 && !client.decider) search.merge(c.player().decisionMs);
    if (!line) return Outcome::Lost;
    const int aPoints = m.aServes ? line->serverPoints : line->clientPoints;
    const int bPoints = m.aServes ? line->clientPoints : line->serverPoints;
    return aPoints > bPoints ? Outcome::Won : Outcome::Lost;
}

Outcome modelMatch(const Pairing& m, DecisionTimes& search, Bets& bets, const RuleSet& rules) {
    Rng deals(m.seed * 2 + 1), decisions(m.seed * 2 + 2);
    auto player = [&](int level) -> Decider {
        return [level, &search](const Observation& o, Rng& r) {
            const auto start = std::chrono::steady_clock::now();
            const Action a = decide(level, o, r);
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            if (level == 2) search.add(spent.count());
            return a;
        };
    };
    std::array<Decider, 2> players;
    players[m.aServes ? 1 : 0] = player(m.levelA);
    players[m.aServes ? 0 : 1] =
        m.outsider->empty() ? player(m.levelB) : *outsiderNamed(*m.outsider, m.levelA);
    const Side aSide = m.aServes ? Side::Server : Side::Client;
    auto watch = [&](const HandState& s, Action a) {
        if (actor(s) != aSide) return;
        if (a.kind == ActionKind::Run) ++bets.runs;
        if (a.kind != ActionKind::Truco && a.kind != ActionKind::Raise) return;
        ++bets.calls[static_cast<std::size_t>(s.trick - 1)];
        const Card across = s.played[static_cast<std::size_t>(seat(opponentOf(aSide)))][2];
        if (s.trick == 3 && across != kNoCard && !takesPlayedOut(s, aSide)) ++bets.lostCalls;
    };
    const ModelMatch r = playModelMatch(players, deals, decisions, Side::Server, watch, rules);
    bets.hands += r.hands;
    return r.winner == aSide ? Outcome::Won : Outcome::Lost;
}

// A match of the cards alone: each hand is dealt as if twelve had already been called, so that
// the engine itself allows no further call anywhere (not in the searches' playouts either), and
// nobody is offered a run. A hand then settles the match in every equity the players work
// out, which leaves them to play the cards for the hand alone.
void cardsOnlyMatch(const Pairing& m, int hands, DecisionTimes& search, int& won,
                    const RuleSet& rules) {
    Rng deals(m.seed * 2 + 1), decisions(m.seed * 2 + 2);
    const Side aSide = m.aServes ? Side::Server : Side::Client;
    const bool outsiderPlays = !m.outsider->empty();
    const Decider outsider = outsiderPlays ? *outsiderNamed(*m.outsider, m.levelA) : Decider{};
    Side leader = Side::Server;
    for (int h = 0; h < hands; ++h, leader = opponentOf(leader)) {
        HandState s = randomHand(deals, {0, 0}, leader, rules);
        s.level = 4;
        while (s.phase != Phase::Over) {
            const Side who = actor(s);
            Observation o = observe(s, who);
            o.mayCall = o.mayRun = o.mayRaise = false;
            const int level = who == aSide ? m.levelA : m.levelB;
            const auto start = std::chrono::steady_clock::now();
            const bool outside = who != aSide && outsiderPlays;
            const Action a = outside ? outsider(o, decisions) : decide(level, o, decisions);
            const std::chrono::duration<double, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            if (level == 2 && !outside) search.add(spent.count());
            apply(s, a);
        }
        won += s.taker == aSide ? 1 : 0;
    }
}

}  // namespace

int selfplay(const SelfplayOptions& o) {
    Tally tally;
    tally.signatures.resize(static_cast<std::size_t>(o.matches));
    std::atomic<int> next{0};
    std::random_device device;
    const std::uint64_t base = o.seed ? *o.seed : device();
    const auto start = std::chrono::steady_clock::now();
    auto work = [&] {
        DecisionTimes search;
        Bets bets;
        int wins = 0, played = 0, stalled = 0;
        std::vector<std::pair<int, FrameDigest>> digests;
        for (int i = next++; i < o.matches; i = next++) {
            const std::uint64_t seed = base + static_cast<std::uint64_t>(o.cardsOnly ? i / 2 : i);
            const Pairing m{i, seed, o.level, o.vsLevel, i % 2 == 0, &o.outsider};
            if (o.cardsOnly) {
                cardsOnlyMatch(m, o.cardsOnlyHands, search, wins, *o.rules);
                played += o.cardsOnlyHands;
                continue;
            }
            FrameDigest frames;
            const Outcome r = o.model ? modelMatch(m, search, bets, *o.rules)
                                      : loopbackMatch(m, o, search, frames);
            digests.emplace_back(i, frames);
            wins += r == Outcome::Won ? 1 : 0;
            played += r == Outcome::Stalled ? 0 : 1;
            stalled += r == Outcome::Stalled ? 1 : 0;
        }
        std::lock_guard<std::mutex> g(tally.lock);
        tally.wins += wins;
        tally.played += played;
        tally.stalled += stalled;
        tally.search.merge(search);
        tally.bets.add(bets);
        for (const auto& [i, d] : digests) {
            tally.signatures[static_cast<std::size_t>(i)] = d.value();
            tally.frames += d.frames;
        }
    };
    std::vector<QThread*> threads;
    for (int j = 0; j < o.jobs; ++j) threads.push_back(QThread::create(work));
    for (QThread* t : threads) t->start();
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

    const std::string against =
        o.outsider.empty() ? "level " + std::to_string(o.vsLevel) : "the " + o.outsider;
    if (o.rules->id != rules::RuleSetId::Paulista)
        std::printf("rules: %s\n", std::string(o.rules->key).c_str());
    if (o.cardsOnly)
        std::printf("level %d vs %s, the cards alone: %d hands in %d matches", o.level,
                    against.c_str(), tally.played, o.matches);
    else
        std::printf("level %d vs %s: %d matches%s", o.level, against.c_str(), tally.played,
                    o.model ? " (model)" : "");
    if (tally.played > 0) {
        // Wilson's interval: sound also near 0% and 100%.
        const double n = tally.played, p = tally.wins / n, z = 1.96;
        const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
        const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
        std::printf(", level %d won %d (%.1f%%), 95%% CI %.1f%%..%.1f%%", o.level, tally.wins,
                    100 * p, 100 * (centre - half), 100 * (centre + half));
    }
    std::printf("\n%.2f %s/s with %d job%s (%.1f s)\nstalled: %d\n", tally.played / spent.count(),
                o.cardsOnly ? "hands" : "matches", o.jobs, o.jobs == 1 ? "" : "s", spent.count(),
                tally.stalled);
    if (o.model && !o.cardsOnly) {
        const Bets& b = tally.bets;
        std::printf(
            "level %d bets: %lld calls and raises in %lld hands (trick 1: %lld, 2: %lld, 3: "
            "%lld), %lld of them in trick 3 against a card that already beat its last; ran "
            "%lld times\n",
            o.level, b.calls[0] + b.calls[1] + b.calls[2], b.hands, b.calls[0], b.calls[1],
            b.calls[2], b.lostCalls, b.runs);
    }
    if (o.signature && !o.model) {
        std::uint64_t all = kDigestStart;
        for (std::uint64_t one : tally.signatures) all = digest(all, one);
        std::printf("frames signature: %016llx (%lld frames)\n",
                    static_cast<unsigned long long>(all), tally.frames);
    }
    const DecisionTimes& ms = tally.search;
    if (ms.count() > 0)
        std::printf(
            "level 2 decisions: %llu, median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n",
            static_cast<unsigned long long>(ms.count()), ms.quantile(0.5), ms.quantile(0.99),
            ms.max());
    return tally.stalled > 0 ? 1 : 0;
}

}  // namespace quiranda::bot
