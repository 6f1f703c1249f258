// SPDX-License-Identifier: GPL-3.0-or-later
// quiranda-relay: the meeting server. Two tables that cannot reach each other both connect out
// to it; one opens a room and passes its code to the other, who joins with it, and the server
// copies their bytes both ways untouched. Headless, an event loop on each of a few threads, no
// Qt.
#include <sys/resource.h>
#include <systemd/sd-daemon.h>

// Asio 1.74 uses std::exchange without including its header.
#include <utility>

#include <algorithm>
#include <boost/asio.hpp>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/command_line.h"
#include "relay/admin_server.h"
#include "relay/relay_config.h"
#include "relay/relay_server.h"
#include "version.h"

namespace {

using namespace quiranda::relay;
namespace cli = quiranda::cli;
namespace asio = boost::asio;

// The defaults are written out by hand, so a changed default in the code, such as the 20 seconds
// of Arguments::drainLife, has to be changed here as well.
constexpr const char* kUsage =
    "Usage: quiranda-relay --listen PORT [OPTION]...\n"
    "\n"
    "Pairs two QUIRANDA tables by a room code and passes their bytes through, so that players\n"
    "behind routers that forward no port can play.\n"
    "\n"
    "  --listen PORT             the port the tables connect to (0: any free port); the port\n"
    "                            taken is printed as \"listening on PORT\"\n"
    "  --bind ADDRESS            the local address to listen on (default ::, IPv6 and IPv4\n"
    "                            both; 0.0.0.0 where the system has no IPv6)\n"
    "  --threads N               event loops, each on a thread of its own (default: one for\n"
    "                            each processor); a room's bytes are all copied by one of them\n"
    "  --admin [ADDRESS:]PORT    plain HTTP for operators: /health and /metrics (default\n"
    "                            address 127.0.0.1; off unless given)\n"
    "  --proxy-protocol          every connection starts with a PROXY protocol v2 header from\n"
    "                            a load balancer, which names the player's address\n"
    "  --redis URL               share the public rooms with the other servers of one name\n"
    "                            through Redis (redis://HOST[:PORT][/DB]); needs --node and\n"
    "                            --announce. Without it the server keeps its list to itself\n"
    "  --node LETTER             this server's letter among several: every code it gives\n"
    "                            starts with it (one of 23456789ABCDEFGHJKMNPQRSTVWXYZ)\n"
    "  --announce HOST:PORT      where the tables reach this server, for the others to send\n"
    "                            them on to it\n"
    "  --config FILE             read options from FILE, one `name = value` a line; options on\n"
    "                            the command line win\n"
    "  --log-level LEVEL         error, warning, info (default) or debug\n"
    "  --stats SECONDS           print the counters every SECONDS (also on SIGUSR1)\n"
    "  --drain-seconds S         on SIGTERM, how long paired rooms may play on (default 20)\n"
    "\n"
    "Limits (per IPv4 address and per IPv6 /64):\n"
    "  --tries N                 wrong room codes in a minute (default 10)\n"
    "  --rooms-per-address N     rooms waiting for their guest or for a table coming back\n"
    "                            (default 20)\n"
    "  --greeting-per-address N  connections that have not said their first line (default 20)\n"
    "  --queue-per-address N     tables waiting in the quick match's queue (default 4)\n"
    "\n"
    "Lives (seconds, decimals allowed):\n"
    "  --unpaired-seconds S      a room waits this long for its guest (default 600)\n"
    "  --rejoin-seconds S        a pair that dropped may come back within this (default 120)\n"
    "  --idle-seconds S          a pair with no byte either way is closed (default 1800)\n"
    "  --hello-seconds S         a connection must say its first line within this (default 30)\n"
    "  --sweep-seconds S         how often the lives are looked at (default 1)\n"
    "  --send-cap BYTES          bytes that may wait for one slow side before its pair closes\n"
    "                            (default 262144)\n"
    "\n"
    "  --version                 the program's version\n"
    "  --help                    this text\n"
    "\n"
    "SIGTERM drains: no new rooms, every paired table is told the server restarts, and the\n"
    "program ends when the pairs have left or --drain-seconds have passed (a second SIGTERM\n"
    "ends it at once). SIGHUP changes nothing. Log lines go to standard error.\n";

const cli::Program kProgram{"quiranda-relay", std::string(quiranda::kProgramVersion), kUsage};

// Adding 0.5 before the cast, which cuts off the fraction, rounds to the nearest millisecond:
// 1.2346 s gives 1235.1 and so 1235 ms. This holds only for values that are not negative, which
// the ranges in parse guarantee.
std::chrono::milliseconds millis(double seconds) {
    return std::chrono::milliseconds(static_cast<long long>(seconds * 1000.0 + 0.5));
}

// What parse gathers: `options` goes to the RelayServer, while the other fields steer main itself.
struct Arguments {
    RelayOptions options;
    // True only while no --bind was read. Main falls back to IPv4 only then, so an address that
    // was asked for, even `::`, is never quietly replaced by another.
    bool defaultBind = true;
    // Empty means no periodic printing; SIGUSR1 prints the counters either way.
    std::optional<double> statsEvery;
    std::optional<asio::ip::tcp::endpoint> admin;
    LogLevel logLevel = LogLevel::info;
    std::chrono::milliseconds drainLife = std::chrono::seconds(20);
};

// Matches the row of parse's table whose value name is empty. Another option without a value has
// to be entered in both places.
const std::vector<std::string> kFlags{"proxy-protocol"};

// The configuration file named by --config, as arguments that go before the command line's.
std::vector<std::string> configFileArguments(int argc, char** argv) {
    // Finds --config ahead of the real parsing, in both spellings; the last one given wins. Only
    // argv is searched, so a `config` line inside the file does not bring in a second file.
    std::optional<std::string> file;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--config" && i + 1 < argc) file = argv[i + 1];
        if (arg.starts_with("--config=")) file = arg.substr(9);
    }
    if (!file) return {};
    std::ifstream in(*file);
    if (!in) cli::refuse(kProgram, "--config: cannot read \"" + *file + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    ConfigArguments config = configArguments(text.str(), kFlags);
    if (!config.error.empty()) cli::refuse(kProgram, "--config " + *file + ": " + config.error);
    // A member of a local object is not moved by a plain return, so without std::move the whole
    // vector would be copied.
    return std::move(config.arguments);
}

// Joins the program name, the file's arguments and the command line into one argument list and
// runs it through one table. Both sources thus meet the same range checks, and since each callback
// overwrites what an earlier one stored, the command line wins.
Arguments parse(int argc, char** argv) {
    Arguments a;
    RelayOptions& o = a.options;
    // A frame costs the server a few microseconds of the kernel's time, and a loop that falls
    // behind makes every room on it wait: one loop for each processor spreads the rooms widest.
    o.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    bool haveListen = false;
    // Makes the callback for an option given in seconds. It writes straight into the field of `o`
    // it was handed, so it may be used only while `a` lives. The lowest value, 0.001, becomes 1
    // ms, so none of these lives can be set to zero.
    auto seconds = [](std::chrono::milliseconds& target, double highest) {
        return [&target, highest](const std::string& v) {
            target = millis(cli::decimal(v, 0.001, highest));
        };
    };
    const std::vector<cli::Option> table{
        {"listen", "PORT",
         [&](const std::string& v) {
             o.port = static_cast<std::uint16_t>(cli::wholeNumber(v, 0, 65535));
             haveListen = true;
         }},
        {"bind", "ADDRESS",
         [&](const std::string& v) {
             // The address is parsed only to check it, with the error_code overload so that a bad
             // one does not throw Boost's own exception; the text itself is stored.
             boost::system::error_code ec;
             asio::ip::make_address(v, ec);
             if (ec) throw cli::BadValue("needs a numeric local address");
             o.bind = v;
             a.defaultBind = false;
         }},
        {"threads", "N", cli::storeNumber(o.threads, 1, 64)},
        {"admin", "ADDRESS:PORT",
         [&](const std::string& v) {
             try {
                 a.admin = adminEndpoint(v);
             } catch (const std::invalid_argument& e) {
                 // Turned into BadValue so that a bad admin address is reported in the same way as
                 // any other bad option value.
                 throw cli::BadValue(e.what());
             }
         }},
        {"proxy-protocol", "", cli::set(o.proxyProtocol)},
        {"redis", "URL",
         [&](const std::string& v) {
             if (!parseRedisUrl(v)) throw cli::BadValue("needs redis://HOST[:PORT][/DB]");
             o.redis = v;
         }},
        {"node", "LETTER",
         [&](const std::string& v) {
             if (v.size() != 1 || kCodeAlphabet.find(v.front()) == std::string_view::npos)
                 throw cli::BadValue("needs one letter of the codes' alphabet");
             o.node = v.front();
         }},
        {"announce", "HOST:PORT",
         [&](const std::string& v) {
             // Checked by a round trip: the value is put into a redirect line and read back, so it
             // is accepted only if that line parses as a redirect.
             if (parseReply(redirectLine(v)).answer != Answer::Redirect)
                 throw cli::BadValue("needs HOST:PORT");
             o.announce = v;
         }},
        {"config", "FILE", [](const std::string&) {}},  // read before the rest
        {"log-level", "LEVEL",
         [&](const std::string& v) {
             // The word's place in this list becomes the LogLevel, so the list must keep the
             // enum's order, as must the two arrays in Log.
             a.logLevel =
                 static_cast<LogLevel>(cli::oneOf(v, {"error", "warning", "info", "debug"}));
         }},
        {"stats", "SECONDS",
         [&](const std::string& v) { a.statsEvery = cli::decimal(v, 0.001, 86400); }},
        {"drain-seconds", "S",
         [&](const std::string& v) { a.drainLife = millis(cli::decimal(v, 0, 86400)); }},
        {"tries", "N", cli::storeNumber(o.triesPerWindow, 1, 1000000)},
        {"rooms-per-address", "N", cli::storeNumber(o.roomsPerAddress, 1, 1000000)},
        {"greeting-per-address", "N", cli::storeNumber(o.greetingPerAddress, 1, 1000000)},
        {"queue-per-address", "N", cli::storeNumber(o.queuedPerAddress, 1, 1000000)},
        {"unpaired-seconds", "S", seconds(o.unpairedLife, 86400)},
        {"rejoin-seconds", "S", seconds(o.rejoinLife, 86400)},
        {"idle-seconds", "S", seconds(o.idleLife, 86400 * 7)},
        {"hello-seconds", "S", seconds(o.helloLife, 3600)},
        {"sweep-seconds", "S", seconds(o.sweepEvery, 3600)},
        {"send-cap", "BYTES",
         [&](const std::string& v) {
             o.sendCap = static_cast<std::size_t>(cli::wholeNumber(v, 1, 1 << 30));
         }},
    };
    std::vector<std::string> all{argv[0]};
    for (std::string& c : configFileArguments(argc, argv)) all.push_back(std::move(c));
    for (int i = 1; i < argc; ++i) all.emplace_back(argv[i]);
    // The pointers are taken only once `all` is complete, because a growing vector moves its
    // strings and would leave earlier pointers dangling. The closing nullptr follows argv's
    // convention and is not counted in the size passed on.
    std::vector<char*> pointers;
    for (std::string& s : all) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    cli::parseOrExit(kProgram, table, static_cast<int>(all.size()), pointers.data());
    // Checked after both sources have been read, since the port may come from the configuration
    // file.
    if (!haveListen) cli::refuse(kProgram, "--listen PORT is needed");
    if (!o.redis.empty() && (o.node == 0 || o.announce.empty()))
        cli::refuse(kProgram, "--redis needs --node and --announce");
    return a;
}

// Every loop's thread logs: the reentrant gmtime, not the one with a static result.
std::string stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // The format gives 19 characters and a terminating zero, which fits; the time is UTC.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

// Log lines on standard error. Under systemd the journal stamps them and reads the level from
// a "<N>" prefix; elsewhere each line has its time and level written out.
struct Log {
    LogLevel lowest = LogLevel::info;
    // systemd sets this variable for a service whose output is connected to the journal. It is
    // looked up once, when the Log is made.
    bool journal = std::getenv("JOURNAL_STREAM") != nullptr;

    void operator()(LogLevel level, const std::string& line) const {
        // A higher number means less severe: with `lowest` at info (2), debug (3) is dropped and
        // warning (1) passes.
        if (static_cast<int>(level) > static_cast<int>(lowest)) return;
        static constexpr const char* kNames[] = {"error", "warning", "info", "debug"};
        // Syslog priorities, indexed by LogLevel like kNames. A new level needs an entry in both
        // arrays.
        static constexpr int kPriorities[] = {3, 4, 6, 7};
        const auto i = static_cast<std::size_t>(level);
        // Each line goes out in a single fprintf, which holds the stream's lock for the call, so
        // lines from different threads do not get mixed.
        if (journal)
            std::fprintf(stderr, "<%d>%s\n", kPriorities[i], line.c_str());
        else
            std::fprintf(stderr, "%s %s: %s\n", stamp().c_str(), kNames[i], line.c_str());
    }
};

// As many sockets as the system lets this process have: every room takes two.
void raiseOpenFileLimit() {
    // Raises the soft limit to the hard one, which needs no privilege. Failure is ignored: the
    // server then runs with the limit it already had.
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = parse(argc, argv);
    RelayOptions& options = args.options;
    // Done before the server exists, so that its sockets already fall under the raised limit.
    raiseOpenFileLimit();
    const Log log{args.logLevel};
    options.log = log;

    // The 1 tells Asio to expect a single thread running this context. The signals and timers
    // below all belong to it, so their handlers run one after another and share main's locals
    // without locks.
    asio::io_context io(1);
    // Optional, so that construction can be tried a second time with another bind address.
    std::optional<RelayServer> server;
    try {
        try {
            server.emplace(io, options);
        } catch (const boost::system::system_error& e) {
            // A system without IPv6 still serves IPv4 when no address was asked for.
            if (!args.defaultBind || e.code() != asio::error::address_family_not_supported) throw;
            // Stored in the options so that later log lines name the address really tried. If this
            // attempt fails too, or the handler rethrows, the outer catch reports it.
            options.bind = "0.0.0.0";
            server.emplace(io, options);
        }
    } catch (const boost::system::system_error& e) {
        log(LogLevel::error, "cannot listen on " + options.bind + " port " +
                                 std::to_string(options.port) + ": " + e.what());
        return 1;
    }
    std::optional<AdminServer> admin;
    if (args.admin) {
        try {
            // Draining is asked first and answers 503, which tells whoever checks the server's
            // health to send no more tables. An unreachable Redis still answers 200, because this
            // server's own rooms go on working. Other paths get a default AdminAnswer.
            admin.emplace(io, *args.admin, [&](const std::string& path) {
                if (path == "/health")
                    return server->draining()
                               ? AdminAnswer{503, "text/plain; charset=utf-8", "draining\n"}
                           : server->shared() && !server->sharedUp()
                               ? AdminAnswer{200, "text/plain; charset=utf-8",
                                             "ok, redis unreachable: serving this server's rooms\n"}
                               : AdminAnswer{200, "text/plain; charset=utf-8", "ok\n"};
                if (path == "/metrics")
                    return AdminAnswer{200, "text/plain; version=0.0.4; charset=utf-8",
                                       server->metricsText()};
                return AdminAnswer{};
            });
        } catch (const boost::system::system_error& e) {
            log(LogLevel::error, "cannot serve --admin on " + args.admin->address().to_string() +
                                     " port " + std::to_string(args.admin->port()) + ": " +
                                     e.what());
            return 1;
        }
    }
    // Asks the server for its port rather than repeating the option, because --listen 0 leaves the
    // choice to the system.
    std::printf("listening on %u\n", static_cast<unsigned>(server->port()));
    if (admin) std::printf("admin on %u\n", static_cast<unsigned>(admin->port()));
    // Standard output is fully buffered when it is a pipe, so without the flush a program waiting
    // for the port would not see it yet.
    std::fflush(stdout);
    log(LogLevel::info, "quiranda-relay " + std::string(quiranda::kProgramVersion) +
                            " listening on " + options.bind + " port " +
                            std::to_string(server->port()));
    // Sent only now that the server and the admin port are listening, so that units ordered after
    // this one can connect. The 0 leaves the notify socket in the environment for the later calls;
    // without systemd the call does nothing.
    sd_notify(0, "READY=1");

    auto printCounters = [&] {
        std::printf("%s %s\n", stamp().c_str(), server->countersLine().c_str());
        std::fflush(stdout);
    };
    asio::signal_set counters(io, SIGUSR1);
    // An async_wait reports one signal only, so the handler has to wait anew each time. It is a
    // std::function because the lambda must name itself; the references it holds stay valid
    // because main does not return before io.run does. A cancelled wait arrives with an error and
    // ends the chain.
    std::function<void()> waitForCounters = [&] {
        counters.async_wait([&](const boost::system::error_code& ec, int) {
            if (ec) return;
            printCounters();
            waitForCounters();
        });
    };
    waitForCounters();
    // The log goes to standard error, so there is no file to reopen: a hangup changes nothing.
    asio::signal_set hangup(io, SIGHUP);
    std::function<void()> waitForHangup = [&] {
        hangup.async_wait([&](const boost::system::error_code& ec, int) {
            if (ec) return;
            log(LogLevel::info, "SIGHUP: nothing to reopen, the log goes to standard error");
            waitForHangup();
        });
    };
    waitForHangup();

    asio::steady_timer statsTimer(io), drainTimer(io), watchdogTimer(io);
    // The cancels alone would not end io.run, because the wait on `ending` may still be pending;
    // io.stop makes it return regardless.
    auto end = [&] {
        server->stop();
        if (admin) admin->stop();
        counters.cancel();
        hangup.cancel();
        statsTimer.cancel();
        drainTimer.cancel();
        watchdogTimer.cancel();
        io.stop();
    };
    // Holds no useful time until the first ending signal sets it, which must happen before
    // checkDrain reads it.
    const auto drainStarted = std::make_shared<std::chrono::steady_clock::time_point>();
    // Looks every 100 ms whether the drain is over, so the end comes up to about 100 ms after the
    // last pair leaves or the time runs out. Only paired rooms hold it up: a server with none ends
    // on the first look.
    std::function<void()> checkDrain = [&] {
        const bool over = server->counters().roomsPaired == 0 ||
                          std::chrono::steady_clock::now() - *drainStarted >= args.drainLife;
        if (over) {
            end();
            return;
        }
        drainTimer.expires_after(std::chrono::milliseconds(100));
        drainTimer.async_wait([&](const boost::system::error_code& ec) {
            if (!ec) checkDrain();
        });
    };
    asio::signal_set ending(io, SIGINT, SIGTERM);
    // The first SIGINT or SIGTERM starts the drain, a further one ends the program at once. The
    // wait is therefore renewed before checkDrain, so that the second signal is heard during the
    // drain.
    std::function<void()> waitForEnd = [&] {
        ending.async_wait([&](const boost::system::error_code& ec, int) {
            if (ec) return;
            if (server->draining()) {
                end();
                return;
            }
            sd_notify(0, "STOPPING=1");
            *drainStarted = std::chrono::steady_clock::now();
            server->drain();
            waitForEnd();
            checkDrain();
        });
    };
    waitForEnd();

    // The next interval starts only after the counters are printed. It dereferences statsEvery, so
    // it may be called only when --stats was given.
    std::function<void()> nextStats = [&] {
        statsTimer.expires_after(millis(*args.statsEvery));
        statsTimer.async_wait([&](const boost::system::error_code& ec) {
            if (ec) return;
            printCounters();
            nextStats();
        });
    };
    if (args.statsEvery) nextStats();

    // The watchdog hears from the program only while every event loop still sweeps.
    std::uint64_t watchdogMicros = 0;
    std::function<void()> nextPing;
    if (sd_watchdog_enabled(0, &watchdogMicros) > 0 && watchdogMicros > 0) {
        // A third of the systemd limit, so a late ping or two does no harm: a limit of 30 s gives
        // a ping every 10 s.
        const auto every = std::chrono::microseconds(watchdogMicros / 3);
        const auto within = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::microseconds(watchdogMicros));
        // `every` and `within` are copied because they end with this block while the function goes
        // on being called; the same reason puts nextPing itself outside the block.
        nextPing = [&, every, within] {
            // A loop sweeps only once per sweepEvery, so that time is added to the allowance. With
            // a 30 s limit and --sweep-seconds 60, a loop is given 90 s before it counts as stuck.
            // The timer is set again even when no ping is sent, so a loop that recovers in time is
            // reported once more.
            if (server->loopsAlive(within + options.sweepEvery)) sd_notify(0, "WATCHDOG=1");
            watchdogTimer.expires_after(every);
            watchdogTimer.async_wait([&](const boost::system::error_code& ec) {
                if (!ec) nextPing();
            });
        };
        nextPing();
    }
    // Blocks until end() stops the context; the counters are then printed a last time.
    io.run();
    printCounters();
    return 0;
}
