// quiranda-bot: a computer player with no window. It plays one side of the real game over the
// real connection, or, with --selfplay, plays matches between two of its own tables.
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "bot/driver/bot_session.h"
#include "bot/model_match.h"

namespace {

using namespace quiranda;
using namespace quiranda::bot;

constexpr const char* kUsage =
    "usage: quiranda-bot (--listen PORT | --connect HOST[:PORT]) [options]\n"
    "       quiranda-bot --selfplay N [--level A] [--vs-level B] [--seed S] [--jobs J] [--model]\n"
    "\n"
    "Plays Truco against a person or another program over the game's connection.\n"
    "\n"
    "  --listen PORT        be the server side, listening on PORT (0: any free port, which is\n"
    "                       printed as \"listening on PORT\")\n"
    "  --bind ADDRESS       with --listen: listen on this local address only (default: all)\n"
    "  --connect HOST[:PORT] be the client side (port 5000 when omitted)\n"
    "  --name NAME          player name, at most 10 characters, upper case (default MAQUINA)\n"
    "  --photo 1..4         player photo (default 3)\n"
    "  --level 0|1|2        0 random legal moves, 1 rules of thumb, 2 search (default 2)\n"
    "  --matches N          play N matches, then disconnect and exit (default: until the peer\n"
    "                       leaves)\n"
    "  --seed S             repeat decisions (and, as server, shuffles) exactly\n"
    "  --fast               the bot's own waits take no time (simulations and tests)\n"
    "  --verbose            every frame on standard error, as > *FRAME* and < *FRAME*\n"
    "  --until-stdin-closes end when standard input closes (a parent that started this\n"
    "                       program as its opponent has gone)\n"
    "  --selfplay N         play N matches between two tables of this program over loopback,\n"
    "                       seats swapped every match; prints the win rate of --level against\n"
    "                       --vs-level with a 95% confidence interval, and matches per second\n"
    "  --vs-level B         the opponent's level in selfplay (default 0)\n"
    "  --jobs J             selfplay matches in J threads at once (default 1)\n"
    "  --model              selfplay on the hand model alone, without tables or sockets\n"
    "  --help               this text\n"
    "\n"
    "Exit status: 0 done, or the peer left after a full match; 1 connection refused or lost,\n"
    "or the version refused; 2 bad arguments.\n";

struct Arguments {
    SessionOptions session;
    bool haveListen = false, haveConnect = false;
    int selfplay = 0;
    int vsLevel = 0;
    int jobs = 1;
    bool model = false;
    bool untilStdinCloses = false;
};

[[noreturn]] void badArguments(const std::string& why) {
    std::fprintf(stderr, "quiranda-bot: %s\n(see quiranda-bot --help)\n", why.c_str());
    std::exit(2);
}

long long number(const char* text, const char* option, long long lo, long long hi) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < lo || v > hi)
        badArguments(std::string(option) + " needs a number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not \"" + text + "\"");
    return v;
}

Arguments parse(int argc, char** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string opt = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) badArguments(opt + " needs a value");
            return argv[++i];
        };
        if (opt == "--help" || opt == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (opt == "--listen") {
            a.haveListen = true;
            a.session.server = true;
            a.session.port = static_cast<int>(number(value(), "--listen", 0, 65535));
        } else if (opt == "--bind") {
            a.session.bind = value();
        } else if (opt == "--connect") {
            a.haveConnect = true;
            a.session.server = false;
            const std::string target = value();
            const auto colon = target.rfind(':');
            a.session.host = target.substr(0, colon);
            if (colon != std::string::npos)
                a.session.port =
                    static_cast<int>(number(target.c_str() + colon + 1, "--connect", 1, 65535));
            if (a.session.host.empty()) badArguments("--connect needs a host");
        } else if (opt == "--name") {
            std::string name = value();
            if (name.empty() || name.size() > 10)
                badArguments("--name needs 1 to 10 characters, not \"" + name + "\"");
            for (char c : name)
                if (c == '*' || static_cast<unsigned char>(c) < 0x20 ||
                    static_cast<unsigned char>(c) >= 0x80)
                    badArguments("--name takes plain letters, digits and spaces");
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
            a.session.name = name;
        } else if (opt == "--photo") {
            a.session.photo = static_cast<int>(number(value(), "--photo", 1, 4));
        } else if (opt == "--level") {
            a.session.level = static_cast<int>(number(value(), "--level", 0, 2));
        } else if (opt == "--vs-level") {
            a.vsLevel = static_cast<int>(number(value(), "--vs-level", 0, 2));
        } else if (opt == "--matches") {
            a.session.matches = static_cast<int>(number(value(), "--matches", 1, 1000000000));
        } else if (opt == "--seed") {
            a.session.seed =
                static_cast<std::uint64_t>(number(value(), "--seed", 0, 0x7FFFFFFFFFFFFFFFll));
        } else if (opt == "--fast") {
            a.session.fast = true;
        } else if (opt == "--verbose") {
            a.session.verbose = true;
        } else if (opt == "--selfplay") {
            a.selfplay = static_cast<int>(number(value(), "--selfplay", 1, 100000000));
        } else if (opt == "--jobs") {
            a.jobs = static_cast<int>(number(value(), "--jobs", 1, 256));
        } else if (opt == "--model") {
            a.model = true;
        } else if (opt == "--until-stdin-closes") {
            a.untilStdinCloses = true;
        } else {
            badArguments("unknown option \"" + opt + "\"");
        }
    }
    if (a.selfplay > 0) {
        if (a.haveListen || a.haveConnect)
            badArguments("--selfplay plays without --listen or --connect");
        return a;
    }
    if (a.haveListen == a.haveConnect) badArguments("give exactly one of --listen and --connect");
    return a;
}

// ---- Selfplay ----

struct Tally {
    std::mutex lock;
    int wins = 0;
    int played = 0;
    std::vector<float> searchMs;  // decisions of level 2
};

// One match between two sessions over loopback: `a` plays at level `levelA`, on the server side
// when `aServes`. Returns whether a won.
bool loopbackMatch(int levelA, int levelB, bool aServes, std::optional<std::uint64_t> seed,
                   std::vector<float>& searchMs) {
    SessionOptions server, client;
    server.server = true;
    server.port = 0;
    server.name = aServes ? "A" : "B";
    server.level = aServes ? levelA : levelB;
    server.fast = true;
    client = server;
    client.server = false;
    client.name = aServes ? "B" : "A";
    client.level = aServes ? levelB : levelA;
    client.matches = 1;
    if (seed) {
        server.seed = *seed * 2;
        client.seed = *seed * 2 + 1;
    }
    BotSession s(server);
    if (!s.start()) return false;
    client.port = s.listeningPort();
    BotSession c(client);
    QEventLoop loop;
    std::optional<MatchLine> line;
    c.onMatch = [&](const MatchLine& l) { line = l; };
    c.onFinished = [&](int, const std::string&) { loop.quit(); };
    s.onFinished = [&](int, const std::string&) {};
    c.start();
    loop.exec();
    for (const BotSession* session : {&s, &c}) {
        const bool isA = (session == &s) == aServes;
        if ((isA ? levelA : levelB) == 2)
            searchMs.insert(searchMs.end(), session->player().decisionMs.begin(),
                            session->player().decisionMs.end());
    }
    if (!line) return false;
    const int aPoints = aServes ? line->serverPoints : line->clientPoints;
    const int bPoints = aServes ? line->clientPoints : line->serverPoints;
    return aPoints > bPoints;
}

bool modelMatch(int levelA, int levelB, bool aServes, std::uint64_t seed,
                std::vector<float>& searchMs) {
    Rng deals(seed * 2 + 1), decisions(seed * 2 + 2);
    auto player = [&](int level) -> Decider {
        return [level, &searchMs](const Observation& o, Rng& r) {
            const auto start = std::chrono::steady_clock::now();
            const Action a = decide(level, o, r);
            const std::chrono::duration<float, std::milli> spent =
                std::chrono::steady_clock::now() - start;
            if (level == 2) searchMs.push_back(spent.count());
            return a;
        };
    };
    std::array<Decider, 2> players;
    players[aServes ? 1 : 0] = player(levelA);
    players[aServes ? 0 : 1] = player(levelB);
    return playModelMatch(players, deals, decisions).winner ==
           (aServes ? Side::Server : Side::Client);
}

int selfplay(const Arguments& a) {
    Tally tally;
    std::atomic<int> next{0};
    std::random_device device;
    const std::uint64_t base = a.session.seed ? *a.session.seed : device();
    const auto start = std::chrono::steady_clock::now();
    auto work = [&] {
        std::vector<float> searchMs;
        int wins = 0, played = 0;
        for (int i = next++; i < a.selfplay; i = next++) {
            const bool aServes = i % 2 == 0;
            const std::uint64_t seed = base + static_cast<std::uint64_t>(i);
            const bool won =
                a.model ? modelMatch(a.session.level, a.vsLevel, aServes, seed, searchMs)
                        : loopbackMatch(a.session.level, a.vsLevel, aServes, seed, searchMs);
            wins += won ? 1 : 0;
            ++played;
        }
        std::lock_guard<std::mutex> g(tally.lock);
        tally.wins += wins;
        tally.played += played;
        tally.searchMs.insert(tally.searchMs.end(), searchMs.begin(), searchMs.end());
    };
    std::vector<QThread*> threads;
    for (int j = 0; j < a.jobs; ++j) threads.push_back(QThread::create(work));
    for (QThread* t : threads) t->start();
    for (QThread* t : threads) {
        t->wait();
        delete t;
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

    // Wilson's interval: sound also near 0% and 100%.
    const double n = tally.played, p = n > 0 ? tally.wins / n : 0, z = 1.96;
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    std::printf(
        "level %d vs level %d: %d matches%s, level %d won %d (%.1f%%), 95%% CI %.1f%%..%.1f%%\n",
        a.session.level, a.vsLevel, tally.played, a.model ? " (model)" : "", a.session.level,
        tally.wins, 100 * p, 100 * (centre - half), 100 * (centre + half));
    std::printf("%.2f matches/s with %d job%s (%.1f s)\n", n / spent.count(), a.jobs,
                a.jobs == 1 ? "" : "s", spent.count());
    if (!tally.searchMs.empty()) {
        std::vector<float>& ms = tally.searchMs;
        std::sort(ms.begin(), ms.end());
        std::printf(
            "level 2 decisions: %zu, median %.2f ms, 99th percentile %.2f ms, max %.2f ms\n",
            ms.size(), static_cast<double>(ms[ms.size() / 2]),
            static_cast<double>(ms[ms.size() * 99 / 100]), static_cast<double>(ms.back()));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Arguments args = parse(argc, argv);
    QCoreApplication app(argc, argv);
    if (args.selfplay > 0) return selfplay(args);

    BotSession session(args.session);
    if (args.session.verbose)
        session.onFrame = [](std::string_view f, bool sent) {
            std::fprintf(stderr, "%s *%s*\n", sent ? ">" : "<", cp1252::toUtf8(f).c_str());
        };
    session.onMatch = [](const MatchLine& l) {
        std::printf("match %d: %s %d x %d %s\n", l.number, cp1252::toUtf8(l.clientName).c_str(),
                    l.clientPoints, l.serverPoints, cp1252::toUtf8(l.serverName).c_str());
        std::fflush(stdout);
    };
    session.onFinished = [&](int s, const std::string& why) {
        if (s != 0) std::fprintf(stderr, "quiranda-bot: %s\n", why.c_str());
        // Queued, so that an end reported before the loop runs still ends it.
        QTimer::singleShot(0, [s] { QCoreApplication::exit(s); });
    };
    // A parent that started this program holds the other end of standard input; when the
    // parent goes, even without a word, the end of input says so.
    QSocketNotifier stdinWatch(STDIN_FILENO, QSocketNotifier::Read);
    stdinWatch.setEnabled(args.untilStdinCloses);
    QObject::connect(&stdinWatch, &QSocketNotifier::activated, [&] {
        char buffer[256];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) return;
        stdinWatch.setEnabled(false);
        QCoreApplication::exit(session.matchesPlayed() > 0 ? 0 : 1);
    });
    if (!session.start()) {
        std::fprintf(stderr, "quiranda-bot: cannot listen on port %d\n", args.session.port);
        return 1;
    }
    if (args.session.server) {
        std::printf("listening on %u\n", static_cast<unsigned>(session.listeningPort()));
        std::fflush(stdout);
    }
    return app.exec();
}
